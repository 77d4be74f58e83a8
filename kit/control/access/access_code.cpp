#include "access_code.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace kit {

namespace {
const char* const defaultSalt = "9e4c1a7f3b2d58e06c914fa2d7b3058e";
const char* const defaultDigest = "c912eec82911cb77de257caa78e9932d25e5508cc23dd9aa97769c4b0ae93895";
}  // namespace

QByteArray AccessCodeDigest(const QByteArray& salt, const QString& code)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt);
    hash.addData(code.toUtf8());
    return hash.result();
}

bool AccessCodeMatches(const AccessCode& kept, const QString& candidate)
{
    if (kept.digest.size() != ACCESS_CODE_DIGEST_SIZE)
        return false;
    const QByteArray digest = AccessCodeDigest(kept.salt, candidate);
    unsigned difference = 0;
    for (int i = 0; i < ACCESS_CODE_DIGEST_SIZE; ++i)
        difference |= static_cast<unsigned char>(digest[i] ^ kept.digest[i]);
    return difference == 0;
}

AccessCode DefaultAccessCode()
{
    return {QByteArray::fromHex(defaultSalt), QByteArray::fromHex(defaultDigest)};
}

AccessCode NewAccessCode(const QString& code)
{
    QByteArray salt(ACCESS_CODE_SALT_SIZE, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()),
                                          ACCESS_CODE_SALT_SIZE / sizeof(quint32));
    return {salt, AccessCodeDigest(salt, code)};
}

}  // namespace kit
