/*
 * Checks how version facts become a system name and a report line. Most facts are built by hand
 * through one helper, so systems other than the host can be covered; Linux names come from
 * os-release text parsed here. Just the last test reads the machine it runs on.
 */
#include "install/core/system/os_facts.h"
#include "install/core/system/os_name.h"

#include <gtest/gtest.h>

namespace {

using namespace install;

// Defaults describe a workstation whose extended facts were read, so a row spells out only what
// differs.
OsFacts facts(int platformId, int major, int minor, int productType = workstationProductType, unsigned suite = 0,
              int architecture = 0, bool extended = true)
{
    OsFacts f;
    f.versionRead = true;
    f.platformId = platformId;
    f.major = major;
    f.minor = minor;
    f.productType = productType;
    f.suiteMask = suite;
    f.processorArchitecture = architecture;
    f.extendedRead = extended;
    return f;
}

// Rows sit on both sides of each minor version limit: 4.9 is still Windows 95, 4.10 to 4.19 are
// Windows 98 and 4.20 is Windows ME. For 6.0 the edition is named only when the extended facts
// were read and the architecture is not amd64; otherwise the name is plain "Windows Vista". An
// unlisted version such as 7.0 falls back to "Windows NT", an unlisted platform to "unknown".
TEST(InstallOsName, NameTable)
{
    const struct {
        OsFacts facts;
        QString name;
    } cases[] = {
        {facts(0, 3, 10), "Windows 3.1 with Win32s"},
        {facts(1, 3, 95), "Windows 95?"},
        {facts(1, 4, 0), "Windows 95"},
        {facts(1, 4, 9), "Windows 95"},
        {facts(1, 4, 10), "Windows 98"},
        {facts(1, 4, 19), "Windows 98"},
        {facts(1, 4, 20), "Windows ME"},
        {facts(1, 4, 90), "Windows ME"},
        {facts(2, 4, 0), "Windows NT"},
        {facts(2, 5, 0), "Windows 2000"},
        {facts(2, 5, 1), "Windows XP"},
        {facts(2, 5, 2), "Windows XP"},
        {facts(2, 6, 0, 3), "Windows Server \"Longhorn\""},
        {facts(2, 6, 0, 1, 0x0200), "Windows Vista Home Edition"},
        {facts(2, 6, 0, 1, 0x0000), "Windows Vista Business"},
        {facts(2, 6, 0, 1, 0x0200, amd64Architecture), "Windows Vista"},
        {facts(2, 6, 0, 1, 0x0200, 0, false), "Windows Vista"},
        {facts(2, 7, 0), "Windows NT"},
        {facts(3, 5, 0), "unknown"},
        {facts(platform::linuxSystem, 6, 1), "Linux"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(detectedOsName(c.facts), c.name)
            << c.facts.platformId << " " << c.facts.major << "." << c.facts.minor;
}

TEST(InstallOsName, OperatingSystemLine)
{
    OsFacts f = facts(2, 5, 1);
    // Only the low 16 bits are printed as the build: 0x0A28 is 2600, whereas the whole value would
    // be 68136.
    f.build = 0x10A28;
    f.servicePack = "Service Pack 2";
    EXPECT_EQ(operatingSystemLine(f, "Windows XP"), "Operating System: 5.1 build 2600 Windows XP Service Pack 2");
    EXPECT_EQ(operatingSystemLine(OsFacts{}, "unknown"), "Operating System: unknown. GetVersionEx failed.");
}

TEST(InstallOsName, LinuxNameFromOsRelease)
{
    // Covers a comment line, both quote styles and escaped quotes inside a value. PRETTY_NAME wins
    // when present; without it, NAME and VERSION_ID are joined, as in "Alpine 3.19".
    const auto fields = parseOsRelease("# comment\nNAME=\"Debian GNU/Linux\"\nVERSION_ID='12'\n"
                                       "PRETTY_NAME=\"Debian \\\"GNU\\\"/Linux 12\"\n");
    EXPECT_EQ(fields.value("VERSION_ID"), "12");
    EXPECT_EQ(osReleaseName(fields), "Debian \"GNU\"/Linux 12");
    EXPECT_EQ(osReleaseName(parseOsRelease("NAME=Alpine\nVERSION_ID=3.19\n")), "Alpine 3.19");

    // A filled systemName replaces the plain "Linux" expected in the table above.
    OsFacts f = facts(platform::linuxSystem, 6, 1);
    f.systemName = "Debian GNU/Linux 12 (bookworm)";
    EXPECT_EQ(detectedOsName(f), "Debian GNU/Linux 12 (bookworm)");
}

// The result depends on the host, so no exact name can be expected.
TEST(InstallOsName, RunningSystemIsNamed)
{
    const OsFacts running = readOsFacts();
    EXPECT_TRUE(running.versionRead);
    EXPECT_NE(detectedOsName(running), "unknown");
}

}  // namespace
