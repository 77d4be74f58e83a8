#pragma once

#include "kit/control/access/access_code.h"
#include "kit/files/whole_file.h"

#include <QString>

namespace kit {

// The keys of the kept access code in the program's settings file, in the section
// AccessCodeSection: salt and digest in hexadecimal, the iteration count in decimal (absent for
// a code kept in the older form).
inline const char* const AccessCodeSection = "AccessCode";
inline const char* const AccessCodeSaltKey = "Salt";
inline const char* const AccessCodeDigestKey = "Digest";
inline const char* const AccessCodeIterationsKey = "Iterations";

// The access code kept in the settings file, and why it cannot be used when it cannot.
struct KeptAccessCode {
    AccessCode code;
    QString problem;  // empty when the code can be used
};

// The access code kept in the settings file. Only a file without any of the three keys (or no
// file) keeps the default. A file that cannot be read (a device, a FIFO, a folder, a file too
// large or not readable) or a key that cannot be used (salt or digest empty or not hexadecimal,
// one of them alone, a digest of the wrong size, an iteration count that is not a whole number
// from 1 to ACCESS_CODE_MAX_ITERATIONS) gives a code that nothing matches, and a problem that
// names the file and says why.
KeptAccessCode loadAccessCode(const QString& settingsFile);

// Keeps the code in the settings file, leaving every other line as it was, in a file that only
// its owner may read or write (mode 0600), through the writer's rules for private files. When
// it cannot, the result says why: the file cannot be read, is no regular file, or cannot be
// written. Only a derived code (one with an iteration count) is ever written.
SaveResult saveAccessCode(const QString& settingsFile, const AccessCode& code);

}  // namespace kit
