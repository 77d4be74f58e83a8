#pragma once

#include "access_code.h"

#include <QString>

namespace kit {

// The keys of the kept access code in the program's settings file, both in hexadecimal.
inline const char* const AccessCodeSaltKey = "AccessCode/Salt";
inline const char* const AccessCodeDigestKey = "AccessCode/Digest";

// The access code kept in the settings file. Without either key (or with both empty) it is the
// default; keys that are not hexadecimal, or a digest of the wrong size, give a code that
// nothing matches.
AccessCode LoadAccessCode(const QString& settingsFile);

// Keeps the code in the settings file, leaving its other settings as they are; false when the
// file cannot be written.
bool SaveAccessCode(const QString& settingsFile, const AccessCode& code);

}  // namespace kit
