/*
 * Runs the disk check on small folders written for each test and compares its result and the
 * statuses it shows. A DiskCase supplies manifest text, the parameterised test builds the same
 * disk folder around it, and checkDisk reads the manifest, looks at the listed files and reports
 * to a RecordingView. The cases cover presence, size and checksum, and which failure is reported
 * when several apply. Two separate tests follow a passing file step by step and try a listed
 * checksum of 0.
 */
#include "install/core/runs/disk_check.h"
#include "tests/install/recording_view.h"
#include "tests/install/redirected_locations.h"

#include <QDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using install::checkDisk;
using install::IniFile;
using install::test::RecordingView;
using install::test::RedirectedLocations;
using install::test::writeFile;

// abc: 3 bytes, checksum -295.
struct DiskCase {
    const char* what;
    // Appended inside [Main], after Group, so FILE entries have to come first and sections such as
    // [Size] after them.
    QByteArray manifest;
    bool failed;
    // One failure is worded in three ways: for a corrupt a.txt this is "corrupt file", failureText
    // adds the checksum found, and lastStatus starts with "Verification Failed!". On success this
    // and failureText are empty.
    QString reason;
    QString failureText;
    QString lastStatus;
};

// A case is named, in test names and failures, by its description.
void PrintTo(const DiskCase& c, std::ostream* out)
{
    *out << c.what;
}

class InstallDiskCheck : public ::testing::TestWithParam<DiskCase> {};

TEST_P(InstallDiskCheck, ComparesPresenceSizeAndChecksum)
{
    RedirectedLocations dir;
    const DiskCase& c = GetParam();
    const QString disk = dir.path("disk");
    writeFile(disk + "/a.txt", "abc");
    writeFile(disk + "/b.txt", "abcd");
    // Exists under a listed name, yet the check must report it missing because it is a folder.
    QDir().mkpath(disk + "/folder");
    IniFile manifest(writeFile(disk + "/UNINST.INI", "[Main]\nPath=/p\nGroup=G\n" + c.manifest));
    RecordingView view;
    const install::DiskCheckResult result = checkDisk(manifest, disk, view);
    EXPECT_EQ(result.failed, c.failed) << c.what;
    EXPECT_EQ(result.reason, c.reason) << c.what;
    EXPECT_EQ(result.failureText, c.failureText) << c.what;
    // first() and last() need a list that is not empty, so the test stops here otherwise.
    ASSERT_FALSE(view.verifyStatuses.isEmpty());
    EXPECT_EQ(view.verifyStatuses.first(), "Reading list of files from UNINST.INI file...");
    EXPECT_EQ(view.verifyStatuses.last(), c.lastStatus) << c.what;
    EXPECT_TRUE(view.finished);
}

const QString passed = QStringLiteral("Successfully verified all installation files.");

// The size text "3 bytes" counts as 0 and so fails against the 3 bytes of a.txt. A checksum must
// match as written: -0295 equals -295 as a number, yet the file is reported corrupt. Within one
// file a later test replaces an earlier failure, so a wrong size with a wrong checksum ends as
// "corrupt file". Between files the first failure ends the check: b.txt has 4 bytes instead of 3,
// and missing.txt after it is not reported. INSTALL.EXE passes though the disk folder does not
// hold it.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstallDiskCheck,
    ::testing::Values(
        DiskCase{"no file entries", "", false, "", "", passed},
        DiskCase{"presence only", "FILE1=a.txt,A\n", false, "", "", passed},
        DiskCase{"size and checksum right", "FILE1=a.txt,A\n[Size]\na.txt=3\n[Checksum]\na.txt=-295\n", false, "", "",
                 passed},
        DiskCase{"name matched without regard to case", "FILE1=A.TXT,A\n[Size]\nA.TXT=3\n", false, "", "", passed},
        DiskCase{"key with FILE inside counts", "XFILE=missing.txt,M\n", true, "missing file",
                 "Error: missing file missing.txt", "Verification Failed! missing file missing.txt"},
        DiskCase{"missing file", "FILE1=missing.txt,M\n", true, "missing file", "Error: missing file missing.txt",
                 "Verification Failed! missing file missing.txt"},
        DiskCase{"a folder is no file", "FILE1=folder,F\n", true, "missing file", "Error: missing file folder",
                 "Verification Failed! missing file folder"},
        DiskCase{"missing file with a checksum cannot be read", "FILE1=missing.txt,M\n[Checksum]\nmissing.txt=-1\n",
                 true, "can't read file", "Error: can't read file missing.txt",
                 "Verification Failed! can't read file missing.txt"},
        DiskCase{"wrong size", "FILE1=a.txt,A\n[Size]\na.txt=4\n", true, "wrong size file",
                 "Error: wrong size file a.txt", "Verification Failed! wrong size file a.txt"},
        DiskCase{"size that is no number expects 0", "FILE1=a.txt,A\n[Size]\na.txt=3 bytes\n", true, "wrong size file",
                 "Error: wrong size file a.txt", "Verification Failed! wrong size file a.txt"},
        DiskCase{"corrupt file", "FILE1=a.txt,A\n[Checksum]\na.txt=-294\n", true, "corrupt file",
                 "Error: file a.txt is corrupt; checksum -295", "Verification Failed! corrupt file a.txt"},
        DiskCase{"checksum written another way", "FILE1=a.txt,A\n[Checksum]\na.txt=-0295\n", true, "corrupt file",
                 "Error: file a.txt is corrupt; checksum -295", "Verification Failed! corrupt file a.txt"},
        DiskCase{"the last failing test of a file reports", "FILE1=a.txt,A\n[Size]\na.txt=9\n[Checksum]\na.txt=1\n",
                 true, "corrupt file", "Error: file a.txt is corrupt; checksum -295",
                 "Verification Failed! corrupt file a.txt"},
        DiskCase{"INSTALL.EXE is not checked", "FILE1=INSTALL.EXE,I\n", false, "", "", passed},
        DiskCase{"the first failing file stops the check", "FILE1=b.txt,B\nFILE2=missing.txt,M\n[Size]\nb.txt=3\n",
                 true, "wrong size file", "Error: wrong size file b.txt",
                 "Verification Failed! wrong size file b.txt"}));

TEST(InstallDiskCheckSteps, ShowsEveryStepOfAFile)
{
    RedirectedLocations dir;
    const QString disk = dir.path("disk");
    writeFile(disk + "/a.txt", "abc");
    IniFile manifest(writeFile(disk + "/UNINST.INI",
                               "[Main]\nPath=/p\nGroup=G\nFILE1=a.txt,A\n[Size]\na.txt=3\n[Checksum]\na.txt=-295\n"));
    RecordingView view;
    checkDisk(manifest, disk, view);
    // Size and contents get a status before and after their test, presence gets a single one.
    EXPECT_EQ(view.verifyStatuses,
              QStringList({"Reading list of files from UNINST.INI file...", "Verifying file a.txt...",
                           "Verifying size of file a.txt...", "Verifying size of file a.txt... 3 bytes",
                           "Verifying contents of file a.txt...", "Verifying contents of file a.txt... good",
                           "Successfully verified all installation files."}));
    // With one listed file the maximum is 3 and the reported positions stop at 2, one short of it.
    EXPECT_EQ(view.progressMax, 3);
    EXPECT_EQ(view.positions, QList<int>({0, 1, 2}));
}

TEST(InstallDiskCheckSteps, ChecksumZeroNeverPasses)
{
    RedirectedLocations dir;
    const QString disk = dir.path("disk");
    writeFile(disk + "/a.txt", "abc");
    // The checksum of "abc" is -295, so 0 differs; 0 is also what fileChecksum gives for a file it
    // cannot open.
    IniFile manifest(writeFile(disk + "/UNINST.INI", "[Main]\nFILE1=a.txt,A\n[Checksum]\na.txt=0\n"));
    RecordingView view;
    EXPECT_EQ(checkDisk(manifest, disk, view).reason, "corrupt file");
}

}  // namespace
