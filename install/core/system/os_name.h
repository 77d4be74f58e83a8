#pragma once

#include <QString>

namespace install {

// The version facts that name the running operating system.
struct OsFacts {
    bool versionRead = false;
    int major = 0;
    int minor = 0;
    int build = 0;
    int platformId = -1;
    QString servicePack;
    // Product type and suite mask come with the extended version information only.
    bool extendedRead = false;
    int productType = 0;
    unsigned suiteMask = 0;
    int processorArchitecture = 0;
    // The distribution's own name, for the Linux platform.
    QString systemName;
};

namespace platform {
constexpr int win32s = 0;
constexpr int windows = 1;
constexpr int windowsNt = 2;
constexpr int linuxSystem = 100;
}  // namespace platform

constexpr int workstationProductType = 1;
constexpr unsigned personalSuiteBit = 0x0200;
constexpr int amd64Architecture = 9;

// The system's name from the facts, or "unknown".
QString detectedOsName(const OsFacts& facts);

// The window's operating-system line for the facts and the detected name.
QString operatingSystemLine(const OsFacts& facts, const QString& osName);

}  // namespace install
