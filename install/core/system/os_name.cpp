/*
 * Turns the facts about a system into a name and a diagnostic line. detectedOsName picks the
 * naming rule by platform, and the two Windows helpers then go by version number. Their tests run
 * in order, so each one relies on the earlier ones having failed.
 */
#include "install/core/system/os_name.h"

#include <QCoreApplication>

namespace install {

namespace {

QString windowsNtName(const OsFacts& facts)
{
    if (facts.major == 6) {
        if (facts.productType != workstationProductType)
            return QStringLiteral("Windows Server \"Longhorn\"");
        // The suite mask decides between the two editions below only when the extended facts were
        // read and the processor is not amd64.
        if (!facts.extendedRead || facts.processorArchitecture == amd64Architecture)
            return QStringLiteral("Windows Vista");
        return (facts.suiteMask & personalSuiteBit) ? QStringLiteral("Windows Vista Home Edition")
                                                    : QStringLiteral("Windows Vista Business");
    }
    if (facts.major == 5)
        return facts.minor == 0 ? QStringLiteral("Windows 2000") : QStringLiteral("Windows XP");
    // Reached by every major version other than 5 and 6, higher ones included.
    return QStringLiteral("Windows NT");
}

QString windowsName(const OsFacts& facts)
{
    if (facts.major < 4)
        return QStringLiteral("Windows 95?");
    // From major 4 up only the minor number counts: 0 gives Windows 95, 10 gives Windows 98 and 90
    // gives Windows ME.
    if (facts.minor < 10)
        return QStringLiteral("Windows 95");
    if (facts.minor < 20)
        return QStringLiteral("Windows 98");
    return QStringLiteral("Windows ME");
}

}  // namespace

QString detectedOsName(const OsFacts& facts)
{
    switch (facts.platformId) {
    case platform::win32s:
        return QStringLiteral("Windows 3.1 with Win32s");
    case platform::windows:
        return windowsName(facts);
    case platform::windowsNt:
        return windowsNtName(facts);
    case platform::linuxSystem:
        return facts.systemName.isEmpty() ? QStringLiteral("Linux") : facts.systemName;
    default:
        return QCoreApplication::translate("install::System", "unknown");
    }
}

QString operatingSystemLine(const OsFacts& facts, const QString& osName)
{
    // Without this test the line would show numbers that were never read.
    if (!facts.versionRead)
        return QCoreApplication::translate("install::System", "Operating System: unknown. GetVersionEx failed.");
    // Only the low 16 bits are the build number, as Windows 95 and its successors keep the version
    // in the high ones: 0x040A07CE prints as 1998. On Linux the line may read "6.1 build 0 Debian
    // 12 x86_64".
    return QCoreApplication::translate("install::System", "Operating System: %1.%2 build %3 %4 %5")
        .arg(QString::number(facts.major), QString::number(facts.minor), QString::number(facts.build & 0xFFFF), osName,
             facts.servicePack);
}

}  // namespace install
