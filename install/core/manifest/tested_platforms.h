#pragma once

#include <QString>
#include <QStringList>

namespace install {

enum class PlatformVerdict { NotListed, Supported, Unsupported };

// The [Tested] section as the window lists it, and what it says about the running system.
struct TestedPlatforms {
    QStringList lines;
    PlatformVerdict verdict = PlatformVerdict::NotListed;
};

// "Supported" and "Unsupported" (exact case) list a platform as "PASS: " or "FAIL: "; other
// values are ignored. A platform name that contains the detected name matches; the last match
// decides.
TestedPlatforms testedPlatforms(const QStringList& entryTexts, const QString& detectedName);

// The message about the running system in install mode, or nothing when it is supported.
QString verdictMessage(PlatformVerdict verdict, const QString& detectedName);

}  // namespace install
