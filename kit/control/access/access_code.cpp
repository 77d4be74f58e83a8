/*
 * Turns access codes into salted digests and checks a typed code against the kept one. Setting and
 * checking both go through accessCodeDigest, which chooses the method by the iteration count: 0
 * takes the older single hash, any other PBKDF2 from libcrypto, resolved at run time. A digest
 * that cannot be made comes back empty, so its size must be checked before use.
 */
#include "kit/control/access/access_code.h"

#include <QCryptographicHash>
#include <QLibrary>
#include <QRandomGenerator>

#include <openssl/evp.h>
#include <openssl/opensslv.h>

namespace kit {

namespace {
const char* const defaultSalt = "3f8a61d20c7e94b5a1e6530d78c2f49b";
const char* const defaultDigest = "596c4b995ee8c2314e86c660a27def446ea12ecda90ea1f22bd0d571174315ca";

QByteArray olderFormDigest(const QByteArray& salt, const QByteArray& code)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt);
    hash.addData(code);
    return hash.result();
}

// The two functions of libcrypto the digest needs. The library is loaded when a code is first
// checked or set rather than with the program, which seldom needs it.
struct Pbkdf2Functions {
    decltype(&PKCS5_PBKDF2_HMAC) pbkdf2 = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
};

const Pbkdf2Functions& pbkdf2Functions()
{
    // This runs once, and a failed load is remembered too: libcrypto added later is found only
    // after a restart.
    static const Pbkdf2Functions functions = [] {
        // The major version is that of the headers the function types come from, so the resolved
        // functions fit them.
        QLibrary crypto("crypto", OPENSSL_VERSION_MAJOR);
        // The resolved pointers are used long after this object is gone, so the library must stay
        // loaded.
        crypto.setLoadHints(QLibrary::PreventUnloadHint);
        return Pbkdf2Functions{reinterpret_cast<decltype(&PKCS5_PBKDF2_HMAC)>(crypto.resolve("PKCS5_PBKDF2_HMAC")),
                               reinterpret_cast<decltype(&EVP_sha256)>(crypto.resolve("EVP_sha256"))};
    }();
    return functions;
}

QByteArray derivedDigest(const QByteArray& salt, const QByteArray& code, int iterations)
{
    const Pbkdf2Functions& functions = pbkdf2Functions();
    if (!functions.pbkdf2 || !functions.sha256)
        return {};
    QByteArray digest(ACCESS_CODE_DIGEST_SIZE, '\0');
    const bool derived =
        functions.pbkdf2(code.constData(), code.size(), reinterpret_cast<const unsigned char*>(salt.constData()),
                         salt.size(), iterations, functions.sha256(), digest.size(),
                         reinterpret_cast<unsigned char*>(digest.data())) == 1;
    return derived ? digest : QByteArray();
}

}  // namespace

QByteArray accessCodeDigest(const QByteArray& salt, const QString& code, int iterations)
{
    if (iterations == 0)
        return olderFormDigest(salt, code.toUtf8());
    return derivedDigest(salt, code.toUtf8(), iterations);
}

bool accessCodeMatches(const AccessCode& kept, const QString& candidate)
{
    // These checks come before the costly derivation, and the size check also keeps the indexing
    // of the kept digest below within bounds.
    if (kept.digest.size() != ACCESS_CODE_DIGEST_SIZE || kept.iterations < 0 ||
        kept.iterations > ACCESS_CODE_MAX_ITERATIONS)
        return false;
    const QByteArray digest = accessCodeDigest(kept.salt, candidate, kept.iterations);
    // An empty digest means the derivation failed; the loop would read past its end.
    if (digest.size() != ACCESS_CODE_DIGEST_SIZE)
        return false;
    unsigned difference = 0;
    // Differing bits are gathered without leaving the loop early, so all 32 bytes are visited
    // whatever the first one shows.
    for (int i = 0; i < ACCESS_CODE_DIGEST_SIZE; ++i)
        difference |= static_cast<unsigned char>(digest[i] ^ kept.digest[i]);
    return difference == 0;
}

AccessCode defaultAccessCode()
{
    // The fixed digest belongs to this salt and iteration count; a change of
    // ACCESS_CODE_ITERATIONS needs a new digest here.
    return {QByteArray::fromHex(defaultSalt), QByteArray::fromHex(defaultDigest), ACCESS_CODE_ITERATIONS};
}

AccessCode newAccessCode(const QString& code)
{
    QByteArray salt(ACCESS_CODE_SALT_SIZE, '\0');
    // The salt is filled in 32-bit words, 16 / 4 = 4 of them, so its size must stay a multiple of
    // 4 or the last bytes stay zero.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()),
                                          ACCESS_CODE_SALT_SIZE / sizeof(quint32));
    // The digest may be empty here; saveAccessCode refuses such a code.
    return {salt, accessCodeDigest(salt, code, ACCESS_CODE_ITERATIONS), ACCESS_CODE_ITERATIONS};
}

}  // namespace kit
