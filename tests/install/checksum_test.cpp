/*
 * Checks the 32-bit checksum of files written for each test: it starts at -1, subtracts every byte
 * as an unsigned value and gives 0 when the file cannot be opened.
 */
#include "install/core/manifest/file_checksum.h"
#include "tests/install/redirected_locations.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using install::fileChecksum;
using install::test::RedirectedLocations;
using install::test::writeFile;

TEST(InstallChecksum, SubtractsEveryByteFromMinusOne)
{
    RedirectedLocations dir;
    const struct {
        const char* what;
        QByteArray contents;
        // For "abc" the bytes 97, 98 and 99 add up to 294, and -1 - 294 is -295. In the last row
        // 16843010 times 255 is 2^32 + 254, so only the 254 counts.
        std::int32_t expected;
    } cases[] = {
        {"abc", "abc", -295},
        {"empty file", "", -1},
        {"bytes above 127 count unsigned", QByteArray("\xFF\x80", 2), -1 - 255 - 128},
        {"a zero byte", QByteArray(1, '\0'), -1},
        {"more than one block", QByteArray(1025, '\x01'), -1 - 1025},
        {"wraps around 2^32", QByteArray(16843010, '\xFF'), -1 - 254},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileChecksum(writeFile(dir.path("f"), c.contents)), c.expected) << c.what;
}

TEST(InstallChecksum, FileThatCannotBeOpenedGivesZero)
{
    RedirectedLocations dir;
    QDir().mkpath(dir.path("folder"));
    // An empty file gives -1, so 0 tells a failed opening from it.
    EXPECT_EQ(fileChecksum(dir.path("missing")), 0);
    EXPECT_EQ(fileChecksum(dir.path("folder")), 0);
}

TEST(InstallChecksum, UnreadableFileGivesZero)
{
    if (install::test::runningAsRoot())
        GTEST_SKIP() << "root reads a file without read permission";
    RedirectedLocations dir;
    const QString path = writeFile(dir.path("locked"), "abc");
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    EXPECT_EQ(fileChecksum(path), 0);
}

}  // namespace
