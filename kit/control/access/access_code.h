#pragma once

#include <QByteArray>
#include <QString>

namespace kit {

// The access code of the test menus as it is kept: a salt and the SHA-256 digest of the salt
// followed by the code in UTF-8. The code itself is never kept.
struct AccessCode {
    QByteArray salt;
    QByteArray digest;
};

constexpr int ACCESS_CODE_DIGEST_SIZE = 32;
constexpr int ACCESS_CODE_SALT_SIZE = 16;

// The digest of the code with the salt.
QByteArray AccessCodeDigest(const QByteArray& salt, const QString& code);

// Whether the candidate is the kept code: whole text, letter case and blanks count. The digests
// are compared in a time that does not depend on where they differ. A kept code whose digest is
// not a SHA-256 digest matches nothing.
bool AccessCodeMatches(const AccessCode& kept, const QString& candidate);

// The code that holds until an owner sets another, with its fixed salt.
AccessCode DefaultAccessCode();

// The code kept with a new random salt.
AccessCode NewAccessCode(const QString& code);

}  // namespace kit
