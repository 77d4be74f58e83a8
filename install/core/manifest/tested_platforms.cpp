#include "install/core/manifest/tested_platforms.h"

#include "install/core/manifest/manifest.h"

#include <QCoreApplication>

namespace install {

TestedPlatforms testedPlatforms(const QStringList& entryTexts, const QString& detectedName)
{
    TestedPlatforms tested;
    for (const QString& entry : entryTexts) {
        const QString platform = entryKey(entry);
        const QString value = entryValue(entry);
        // The listed name may be the longer one: "Debian 12" matches a detected "Debian", not the
        // other way round. Case counts, and an empty detected name matches every entry.
        const bool matches = platform.contains(detectedName);
        if (value == QLatin1String("Supported")) {
            tested.lines << QStringLiteral("PASS: ") + platform;
            if (matches)
                tested.verdict = PlatformVerdict::Supported;
        } else if (value == QLatin1String("Unsupported")) {
            tested.lines << QStringLiteral("FAIL: ") + platform;
            if (matches)
                tested.verdict = PlatformVerdict::Unsupported;
        }
    }
    return tested;
}

QString verdictMessage(PlatformVerdict verdict, const QString& detectedName)
{
    switch (verdict) {
    case PlatformVerdict::NotListed:
        return QCoreApplication::translate("install::Manifest", "This software has not been tested on %1.")
            .arg(detectedName);
    case PlatformVerdict::Unsupported:
        return QCoreApplication::translate("install::Manifest", "This software does not support %1.").arg(detectedName);
    case PlatformVerdict::Supported:
        return {};
    }
    return {};
}

}  // namespace install
