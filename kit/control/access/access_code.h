#pragma once

#include <QByteArray>
#include <QString>

namespace kit {

// The access code of the test menus as it is kept: a salt and the PBKDF2-HMAC-SHA256 digest of
// the code in UTF-8 with that salt and iteration count. The code itself is never kept. A code
// kept in the older form has no iteration count (0): its digest is one SHA-256 of the salt
// followed by the code; it holds until the code is next set.
struct AccessCode {
    QByteArray salt;
    QByteArray digest;
    int iterations = 0;
};

constexpr int ACCESS_CODE_DIGEST_SIZE = 32;
constexpr int ACCESS_CODE_SALT_SIZE = 16;
// The iteration count of every code set from now on.
constexpr int ACCESS_CODE_ITERATIONS = 200000;
// A kept count above this is taken as damage: checking it would freeze the program.
constexpr int ACCESS_CODE_MAX_ITERATIONS = 10000000;

// The digest of the code with the salt: PBKDF2-HMAC-SHA256 with the given iteration count, or
// for a count of 0 the older form. Empty when it cannot be made (libcrypto, loaded on the first
// call, missing).
QByteArray accessCodeDigest(const QByteArray& salt, const QString& code, int iterations);

// Whether the candidate is the kept code: whole text, letter case and blanks count. The digests
// are compared in a time that does not depend on where they differ. A kept code whose digest is
// not a SHA-256 digest, or whose iteration count is out of range, matches nothing.
bool accessCodeMatches(const AccessCode& kept, const QString& candidate);

// The code that holds until an owner sets another, with its fixed salt.
AccessCode defaultAccessCode();

// The code kept with a new random salt and ACCESS_CODE_ITERATIONS.
AccessCode newAccessCode(const QString& code);

}  // namespace kit
