#pragma once

#include "access_code.h"

#include <QString>

namespace kit {

// The keys of the kept access code in the program's settings file: salt and digest in
// hexadecimal, the iteration count in decimal (absent for a code kept in the older form).
inline const char* const AccessCodeSaltKey = "AccessCode/Salt";
inline const char* const AccessCodeDigestKey = "AccessCode/Digest";
inline const char* const AccessCodeIterationsKey = "AccessCode/Iterations";

// The access code kept in the settings file. Without salt and digest (or with both empty) it is
// the default; keys that are not hexadecimal, a digest of the wrong size, or an iteration count
// that is not a whole number from 1 to ACCESS_CODE_MAX_ITERATIONS give a code that nothing
// matches.
AccessCode LoadAccessCode(const QString& settingsFile);

// Keeps the code in the settings file, leaving its other settings as they are, in a file that
// only its owner may read or write (mode 0600); false when the file cannot be written. Only a
// derived code (one with an iteration count) is ever written.
bool SaveAccessCode(const QString& settingsFile, const AccessCode& code);

}  // namespace kit
