/*
 * Checks how manifest text is turned into decisions: file entries, registry entries, registry root
 * prefixes, tested platforms and the startup command line. Most checks are tables that pair an
 * input with its full expected result, run either as parameterized tests or in a loop inside one
 * test. The parsers are called directly on strings, so the paths in the tables need not exist. The
 * odd rows fix the behaviour at the edges, such as letter case, extra commas and missing parts.
 */
#include "install/core/manifest/manifest.h"
#include "install/core/registry/registry_entry.h"
#include "install/core/manifest/startup.h"
#include "install/core/manifest/tested_platforms.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace install;

// One manifest line and the three values expected from it. The table fills the fields by position,
// so their order must match the rows.
struct FileEntryCase {
    const char* entry;
    QString fileName;
    QString description;
    bool shortcut;
};

// A case is named, in test names and failures, by its entry.
void PrintTo(const FileEntryCase& c, std::ostream* out)
{
    *out << c.entry;
}

class InstallFileEntry : public ::testing::TestWithParam<FileEntryCase> {};

TEST_P(InstallFileEntry, ParsesNameDescriptionAndShortcut)
{
    const FileEntryCase& c = GetParam();
    const FileEntry entry = parseFileEntry(QString::fromUtf8(c.entry));
    EXPECT_EQ(entry.fileName, c.fileName) << c.entry;
    EXPECT_EQ(entry.description, c.description) << c.entry;
    EXPECT_EQ(entry.shortcutWanted, c.shortcut) << c.entry;
}

// The key up to "=" is dropped and the first comma ends the file name. The description may hold
// commas itself: "Kit, the program,ICON" gives "Kit, the program" and a shortcut. Only upper-case
// ICON as a whole field counts, so "Kit,icon" stays description, while whatever follows ",ICON,"
// is discarded. An entry with no comma yields empty values, and blanks around a name are kept.
INSTANTIATE_TEST_SUITE_P(
    Entries, InstallFileEntry,
    ::testing::Values(FileEntryCase{"FILE1=KRT2910,Evaluation Kit,ICON", "KRT2910", "Evaluation Kit", true},
                      FileEntryCase{"FILE1=a.txt,Read me", "a.txt", "Read me", false},
                      FileEntryCase{"FILE1=a.exe,Kit, the program,ICON", "a.exe", "Kit, the program", true},
                      FileEntryCase{"FILE1=a.exe,Kit,icon", "a.exe", "Kit,icon", false},
                      FileEntryCase{"FILE1=a.exe,Kit,ICON,whatever", "a.exe", "Kit", true},
                      FileEntryCase{"FILE1=a.exe,ICON", "a.exe", "", true},
                      FileEntryCase{"FILE1=no comma", "", "", false},
                      FileEntryCase{"FILE1= a b ,Desc", " a b ", "Desc", false},
                      FileEntryCase{"FILE1=,Desc", "", "Desc", false}));

struct KeyCase {
    const char* entry;
    bool installs;
    bool checked;
};

// A case is named, in test names and failures, by its entry.
void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.entry;
}

class InstallFileEntryKey : public ::testing::TestWithParam<KeyCase> {};

// Runs two key tests on the same entry, because they do not accept the same set.
TEST_P(InstallFileEntryKey, InstallAndDiskCheckTakeTheirEntries)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(keyBeginsWith(c.entry, "FILE"), c.installs) << c.entry;
    EXPECT_EQ(isCheckedFileEntry(c.entry), c.checked) << c.entry;
}

// Both tests ignore letter case, but the install test wants FILE at the start of the key while the
// disk check also takes XFILE1. The row "Path=C:\FILE" shows that FILE in the value does not count
// for either.
INSTANTIATE_TEST_SUITE_P(Keys, InstallFileEntryKey,
                         ::testing::Values(KeyCase{"FILE1=a,A", true, true}, KeyCase{"file2=a,A", true, true},
                                           KeyCase{"FiLe=a,A", true, true}, KeyCase{"XFILE1=a,A", false, true},
                                           KeyCase{"Path=C:\\FILE", false, false}, KeyCase{"Version=1", false, false}));

// Names that merely contain dots, such as "..a", are accepted, but "." and ".." themselves are
// not. The last check passes the length 12 (7 characters, the NUL and 4 more) because otherwise
// the string would end at the NUL and the test would see just "KRT2910".
TEST(InstallFileName, OnlyNamesDirectlyInTheFolderArePlain)
{
    for (const char* plain : {"KRT2910", "a.txt", "..a", "a..", "name with blanks"})
        EXPECT_TRUE(isPlainFileName(plain)) << plain;
    // A backslash is refused like a slash, although Linux allows it inside a file name.
    for (const char* unsafe : {"", ".", "..", "../x", "a/b", "/etc/passwd", "a\\b", "..\\x", "x/.."})
        EXPECT_FALSE(isPlainFileName(unsafe)) << unsafe;
    // The system would take the name only up to the NUL: another file than the one named.
    EXPECT_FALSE(isPlainFileName(QString::fromLatin1("KRT2910\0.txt", 12)));
}

struct RegistryEntryCase {
    const char* entry;
    QString key;
    QString name;
    QString data;
};

// A case is named, in test names and failures, by its entry.
void PrintTo(const RegistryEntryCase& c, std::ostream* out)
{
    *out << c.entry;
}

class InstallRegistryValueEntry : public ::testing::TestWithParam<RegistryEntryCase> {};

TEST_P(InstallRegistryValueEntry, SplitsKeyNameAndData)
{
    const RegistryEntryCase& c = GetParam();
    const RegistryValueEntry entry = parseRegistryValueEntry(QString::fromUtf8(c.entry));
    EXPECT_EQ(entry.key, c.key) << c.entry;
    EXPECT_EQ(entry.name, c.name) << c.entry;
    EXPECT_EQ(entry.data, c.data) << c.entry;
}

// With two commas or more, the first two separate key, name and data, and later ones stay in the
// data, as in "a,b,c". With one comma the name is empty, and with none everything is data. A name
// of "@" becomes empty too. At most the first two quotes of the data are removed: "a "quoted" b"
// with its outer quotes becomes a quoted" b". Only the first "=" ends the entry's key, so "a=b"
// survives as data.
INSTANTIATE_TEST_SUITE_P(
    Entries, InstallRegistryValueEntry,
    ::testing::Values(RegistryEntryCase{"R1=HKCR\\.kcm,,Kit.Font", "HKCR\\.kcm", "", "Kit.Font"},
                      RegistryEntryCase{"R1=HKCR\\.kcm,@,Kit.Font", "HKCR\\.kcm", "", "Kit.Font"},
                      RegistryEntryCase{"R1=HKLM\\S,Cmd,a,b,c", "HKLM\\S", "Cmd", "a,b,c"},
                      RegistryEntryCase{"R1=HKLM\\S,\"Name\",\"x y\"", "HKLM\\S", "Name", "x y"},
                      RegistryEntryCase{"R1=HKLM\\S,N,\"a \"quoted\" b\"", "HKLM\\S", "N", "a quoted\" b\""},
                      RegistryEntryCase{"R1=HKLM\\S,N,a\"b", "HKLM\\S", "N", "ab"},
                      RegistryEntryCase{"R1=HKLM\\S,only data", "HKLM\\S", "", "only data"},
                      RegistryEntryCase{"R1=no commas", "", "", "no commas"},
                      RegistryEntryCase{"R1=,N,d", "", "N", "d"}, RegistryEntryCase{"R1=K,N,a=b", "K", "N", "a=b"}));

TEST(InstallRootPrefix, ExactUpperCasePrefixesOnly)
{
    // The expected name is the spelling found in the key, long or short, without the backslash.
    // "HKLM" alone has no backslash after it and so is no prefix, nor is one in lower case or
    // further into the key.
    const struct {
        const char* key;
        std::optional<RegistryRoot> root;
        QString name;
    } cases[] = {
        {"HKEY_CLASSES_ROOT\\.kcm", RegistryRoot::ClassesRoot, "HKEY_CLASSES_ROOT"},
        {"HKCR\\.kcm", RegistryRoot::ClassesRoot, "HKCR"},
        {"HKEY_LOCAL_MACHINE\\Software", RegistryRoot::LocalMachine, "HKEY_LOCAL_MACHINE"},
        {"HKLM\\Software", RegistryRoot::LocalMachine, "HKLM"},
        {"hklm\\Software", std::nullopt, {}},
        {"HKLM", std::nullopt, {}},
        {"Software\\HKLM\\x", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        const auto prefix = rootPrefixOf(c.key);
        // This must be an ASSERT: if a prefix were found where none is expected, going on would
        // dereference the empty c.root.
        ASSERT_EQ(prefix.has_value(), c.root.has_value()) << c.key;
        if (prefix) {
            EXPECT_EQ(prefix->root, *c.root) << c.key;
            EXPECT_EQ(prefix->name, c.name) << c.key;
        }
    }
}

// An entry matches when its name contains the detected one, not the reverse: for "Windows XP", the
// entry "Windows XP Professional" counts and "Windows" does not. Lines and verdict are separate
// results, so "windows xp=Supported" still gets its PASS line while the verdict stays NotListed. A
// value in the wrong case, "supported", gives neither.
TEST(InstallTestedPlatforms, ListsVerdictsAndMatchesTheDetectedName)
{
    const struct {
        QStringList entries;
        QStringList lines;
        PlatformVerdict verdict;
    } cases[] = {
        {{}, {}, PlatformVerdict::NotListed},
        {{"Windows XP Professional=Supported"}, {"PASS: Windows XP Professional"}, PlatformVerdict::Supported},
        {{"Windows=Supported"}, {"PASS: Windows"}, PlatformVerdict::NotListed},
        {{"Windows XP=supported"}, {}, PlatformVerdict::NotListed},
        {{"Windows XP=Unsupported"}, {"FAIL: Windows XP"}, PlatformVerdict::Unsupported},
        {{"windows xp=Supported"}, {"PASS: windows xp"}, PlatformVerdict::NotListed},
        {{"Windows XP SP1=Unsupported", "Windows XP SP2=Supported"},
         {"FAIL: Windows XP SP1", "PASS: Windows XP SP2"},
         PlatformVerdict::Supported},
    };
    for (const auto& c : cases) {
        const TestedPlatforms tested = testedPlatforms(c.entries, "Windows XP");
        EXPECT_EQ(tested.lines, c.lines) << c.entries.join(';').toStdString();
        EXPECT_EQ(tested.verdict, c.verdict) << c.entries.join(';').toStdString();
    }
    EXPECT_EQ(verdictMessage(PlatformVerdict::NotListed, "X 1"), "This software has not been tested on X 1.");
    EXPECT_EQ(verdictMessage(PlatformVerdict::Unsupported, "X 1"), "This software does not support X 1.");
}

// Any text left once "--verify" and outer blanks are taken away is the manifest path, and its
// presence switches on remove mode. That is why "--VERIFY", which is not recognised as the option,
// ends up as a path. With nothing left, the manifest is UNINST.INI in the folder passed as second
// argument.
TEST(InstallStartupMode, CommandLineChoosesModeAndManifest)
{
    const struct {
        QString commandLine;
        bool verify;
        bool remove;
        QString manifest;
    } cases[] = {
        {"", false, false, "/disk/UNINST.INI"},
        {"--verify", true, false, "/disk/UNINST.INI"},
        {"--verify   ", true, false, "/disk/UNINST.INI"},
        {"   --verify", true, false, "/disk/UNINST.INI"},
        {"/home/u/My Kit/Uninst.ini", false, true, "/home/u/My Kit/Uninst.ini"},
        {"/home/u/kit/Uninst.ini --verify", true, true, "/home/u/kit/Uninst.ini"},
        {"--VERIFY", false, true, "--VERIFY"},
    };
    for (const auto& c : cases) {
        const StartupMode mode = startupMode(c.commandLine, "/disk");
        EXPECT_EQ(mode.verifyOnStart, c.verify) << c.commandLine.toStdString();
        EXPECT_EQ(mode.removeMode, c.remove) << c.commandLine.toStdString();
        EXPECT_EQ(mode.manifestPath, c.manifest) << c.commandLine.toStdString();
    }
    // Arguments are joined again with single blanks, so a path with a blank that arrived as two
    // arguments becomes whole.
    EXPECT_EQ(commandLineText({"/home/u/My", "Kit/Uninst.ini"}), "/home/u/My Kit/Uninst.ini");
    // The source folder is the parent of the folder given.
    EXPECT_EQ(sourceFolderOf("/media/disk/Install"), "/media/disk");
}

}  // namespace
