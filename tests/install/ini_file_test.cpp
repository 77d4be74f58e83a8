/*
 * Checks the INI reader and writer against small files written as exact bytes, comparing either
 * the values that come back or the whole file that is left. Plain reading rules are rows of a
 * table run through one parameterised test, while writing, limits and odd files have tests of
 * their own. A file has to be written before its IniFile is made, since the object takes the
 * contents at that moment. Lookups ignore case, and a write leaves unrelated bytes alone.
 */
#include "install/core/manifest/ini_file.h"
#include "tests/support/odd_files.h"
#include "tests/install/redirected_locations.h"

#include <QDir>

#include <gtest/gtest.h>

#include <ostream>

using install::IniFile;
using install::test::readFile;
using install::test::RedirectedLocations;
using install::test::writeFile;

namespace {

// One row of the reading table. An expected value of "default" means the lookup found nothing
// usable, because the test passes that word as the fallback and no row stores it as a value.
struct ReadCase {
    const char* what;
    QByteArray text;
    QString section;
    QString key;
    QString expected;
};

// A case is named, in test names and failures, by its description.
void PrintTo(const ReadCase& c, std::ostream* out)
{
    *out << c.what;
}

class InstallIniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(InstallIniRead, ReadsTheValueTheManifestRulesGive)
{
    RedirectedLocations dir;
    const ReadCase& c = GetParam();
    IniFile ini(writeFile(dir.path("m.ini"), c.text));
    EXPECT_EQ(ini.readString(c.section, c.key, "default"), c.expected) << c.what;
}

// Repeated names decide which line counts: the first Path wins even when it is empty, yet a second
// [main] still supplies a Group that the first one lacks. Trimming is on the outside only, so the
// blank inside "a b" stays.
INSTANTIATE_TEST_SUITE_P(
    Rules, InstallIniRead,
    ::testing::Values(
        ReadCase{"section and key without regard to case", "[MAIN]\nPATH=C\n", "Main", "Path", "C"},
        ReadCase{"first occurrence wins", "[Main]\nPath=first\npath=second\n", "Main", "Path", "first"},
        ReadCase{"empty value reads as the default", "[Main]\nPath=\n", "Main", "Path", "default"},
        ReadCase{"an empty first occurrence hides a later value", "[Main]\nPath=\nPath=later\n", "Main", "Path",
                 "default"},
        ReadCase{"blanks around key and value dropped", "[Main]\n  Path \t=  a b  \n", "Main", "Path", "a b"},
        ReadCase{"CR LF line ends", "[Main]\r\nPath=x\r\nGroup=y\r\n", "Main", "Group", "y"},
        ReadCase{"a key of another section is not seen", "[Other]\nPath=x\n[Main]\n", "Main", "Path", "default"},
        ReadCase{"a key before any section is not seen", "Path=x\n[Main]\n", "Main", "Path", "default"},
        ReadCase{"the first = separates", "[Main]\nFILE1=a=b,c\n", "Main", "FILE1", "a=b,c"},
        ReadCase{"quotes stay part of the value", "[Main]\nPath=\"x\"\n", "Main", "Path", "\"x\""},
        ReadCase{"a line without = is no entry", "[Main]\nPath\nPath=y\n", "Main", "Path", "y"},
        ReadCase{"a repeated section adds its keys", "[Main]\nPath=a\n[X]\n[main]\nGroup=g\n", "Main", "Group", "g"},
        ReadCase{"blanks in a section header", "[ Main ]\nPath=a\n", "Main", "Path", "a"}));

TEST(InstallIniFile, MissingFileReadsAsEmpty)
{
    RedirectedLocations dir;
    IniFile ini(dir.path("none.ini"));
    EXPECT_EQ(ini.readString("Main", "Path", "d"), "d");
    EXPECT_TRUE(ini.readSectionValues("Main").isEmpty());
}

TEST(InstallIniFile, LongValuesAreCut)
{
    RedirectedLocations dir;
    IniFile ini(writeFile(dir.path("m.ini"), "[Main]\nPath=" + QByteArray(3000, 'x') + "\n"));
    EXPECT_EQ(ini.readString("Main", "Path", {}).size(), IniFile::maxValueLength);
}

TEST(InstallIniFile, SectionValuesInFileOrderOncePerKeyWithoutEmptyValues)
{
    RedirectedLocations dir;
    IniFile ini(
        writeFile(dir.path("m.ini"), "[Main]\nPath=C\nFILE2=b,B\nRUN1=\nfile1=a,A\nFILE2=again,X\n[Other]\nFILE3=c\n"));
    // The second FILE2 is dropped as a repeat, RUN1 because its value is empty, and FILE3 because
    // it belongs to [Other]. What remains keeps the file's order and spelling, so file1 stays in
    // lower case although lookups ignore case.
    EXPECT_EQ(ini.readSectionValues("main"), QStringList({"Path=C", "FILE2=b,B", "file1=a,A"}));
}

TEST(InstallIniFile, KeysBeyondTheRoomOfASectionAreNotListed)
{
    RedirectedLocations dir;
    QByteArray text = "[Main]\n";
    // 100 keys of 199 characters and a zero byte fill 20000 bytes; only 81 fit in 16384.
    for (int i = 0; i < 100; ++i)
        text += QByteArray::number(i).rightJustified(199, 'k') + "=v\n";
    // The padding goes on the left, so the keys end in different numbers and none counts as a
    // repeat. Only keys use up room: 81 of them take 81 * 200 = 16200 bytes, and one more would
    // need 16400.
    IniFile ini(writeFile(dir.path("m.ini"), text));
    EXPECT_EQ(ini.readSectionValues("Main").size(), 16384 / 200);
}

TEST(InstallIniFile, WriteReplacesTheKeyAndKeepsEverythingElse)
{
    RedirectedLocations dir;
    IniFile ini(writeFile(dir.path("m.ini"), "[Main]\r\nPATH=old\r\nFILE1=a,A\r\n\r\n[Size]\r\na=3\r\n"));
    ASSERT_TRUE(ini.writeString("Main", "Path", "/new folder"));
    EXPECT_EQ(readFile(ini.fileName()), "[Main]\r\nPath=/new folder\r\nFILE1=a,A\r\n\r\n[Size]\r\na=3\r\n");
}

TEST(InstallIniFile, WriteAddsTheKeyAtTheEndOfItsSection)
{
    RedirectedLocations dir;
    IniFile ini(writeFile(dir.path("m.ini"), "[Main]\nPath=p\n\n[Size]\na=3\n"));
    // The new line goes after the last entry, before the blank line that separates the sections.
    // The existing header keeps its own spelling although the caller wrote main.
    ASSERT_TRUE(ini.writeString("main", "Group", "Kit"));
    EXPECT_EQ(readFile(ini.fileName()), "[Main]\nPath=p\nGroup=Kit\n\n[Size]\na=3\n");
}

TEST(InstallIniFile, WriteCreatesFileAndSection)
{
    RedirectedLocations dir;
    IniFile ini(dir.path("new.ini"));
    ASSERT_TRUE(ini.writeString("Main", "Path", "p"));
    ASSERT_TRUE(ini.writeString("Checksum", "a", "-1"));
    EXPECT_EQ(readFile(ini.fileName()), "[Main]\nPath=p\n\n[Checksum]\na=-1\n");
    // The same object sees what it has just written, so a caller need not make a new IniFile after
    // a write.
    EXPECT_EQ(ini.readString("Checksum", "A", {}), "-1");
}

// The manifest is 8-bit text: every byte reads as one character and writes back unchanged, so a
// write changes its own line only, whatever the other lines' bytes and line ends.
TEST(InstallIniFile, EightBitTextReadsAndWritesByteForByte)
{
    RedirectedLocations dir;
    // The literal is split after \xE9 because a hex escape takes in every hex digit that follows,
    // and the b of "bian" is one. Line ends are mixed, and the last line has none.
    const QByteArray before = "[Main]\r\nPath=/old\r\nFILE1=caf\xE9.txt,Caf\xE9\n\xFF\xFE junk \x80\r\n[Tested]\nD\xE9"
                              "bian=Supported";
    IniFile ini(writeFile(dir.path("m.ini"), before));
    EXPECT_EQ(ini.readString("Main", "FILE1", {}), QString::fromLatin1("caf\xE9.txt,Caf\xE9"));
    EXPECT_EQ(ini.readSectionValues("Tested"), QStringList({QString::fromLatin1("D\xE9"
                                                                                "bian=Supported")}));
    // These are two characters, each written as one byte. Encoding them as UTF-8 on the way out
    // would give four bytes.
    ASSERT_TRUE(ini.writeString("Main", "Path", QString::fromLatin1("/new/\xC3\xA9")));
    EXPECT_EQ(readFile(ini.fileName()),
              "[Main]\r\nPath=/new/\xC3\xA9\r\nFILE1=caf\xE9.txt,Caf\xE9\n\xFF\xFE junk \x80\r\n"
              "[Tested]\nD\xE9"
              "bian=Supported");
    // The last line had no end, so one is added before the new entry. Both ends are CR LF, as on
    // the file's first line, although the [Tested] header ends in LF alone.
    ASSERT_TRUE(ini.writeString("Tested", "Other", "Unsupported"));
    EXPECT_TRUE(readFile(ini.fileName())
                    .endsWith("[Tested]\nD\xE9"
                              "bian=Supported\r\nOther=Unsupported\r\n"));
}

// Readers take a repeated key's first occurrence, so the writer must change that one.
TEST(InstallIniFile, WriteChangesTheFirstOfARepeatedKey)
{
    RedirectedLocations dir;
    const struct {
        const char* what;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"in one section", "[Main]\nPath=a\npath=b\n", "[Main]\nPath=new\npath=b\n"},
        {"in a repeated section", "[Main]\nPath=a\n[Other]\nPath=o\n[MAIN]\nPath=b\n",
         "[Main]\nPath=new\n[Other]\nPath=o\n[MAIN]\nPath=b\n"},
        {"an empty first occurrence", "[Main]\nPath=\nPath=b\n", "[Main]\nPath=new\nPath=b\n"},
    };
    for (const auto& c : cases) {
        IniFile ini(writeFile(dir.path("m.ini"), c.before));
        ASSERT_TRUE(ini.writeString("Main", "Path", "new")) << c.what;
        EXPECT_EQ(readFile(ini.fileName()), c.after) << c.what;
        EXPECT_EQ(ini.readString("Main", "Path", {}), "new") << c.what;
    }
}

// Only a regular file of at most maxFileSize bytes is read: anything else reads as empty, says
// why, and is never written. Opening a FIFO or a device does not wait, and a device that never
// ends is not read for ever.
TEST(InstallIniFile, OnlyARegularFileOfBoundedSizeIsRead)
{
    RedirectedLocations dir;
    const QByteArray main = "[Main]\nPath=/p\n";
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.path("fifo.ini")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(dir.path("folder.ini")));
    // One byte over the limit is refused, and exactly the limit is still read.
    ASSERT_TRUE(oddfiles::writeSparseFile(dir.path("huge.ini"), main, IniFile::maxFileSize + 1));
    ASSERT_TRUE(oddfiles::writeSparseFile(dir.path("largest.ini"), main, IniFile::maxFileSize));
    // Making a device node usually needs privileges, so that case is skipped when it fails.
    const bool withDevice = oddfiles::makeDevice(dir.path("zero.ini"), oddfiles::Device::Zero);

    EXPECT_EQ(IniFile(dir.path("largest.ini")).readString("Main", "Path", {}), "/p");
    const QString tooLarge = QStringLiteral("larger than %1 bytes").arg(IniFile::maxFileSize);
    const struct {
        const char* name;
        QString problem;
        char kind;
    } cases[] = {
        {"fifo.ini", "not a regular file", 'p'},
        {"folder.ini", "not a regular file", 'd'},
        {"huge.ini", tooLarge, 'f'},
        {"zero.ini", "not a regular file", 'c'},
    };
    for (const auto& c : cases) {
        if (c.kind == 'c' && !withDevice)
            continue;
        SCOPED_TRACE(c.name);
        IniFile ini(dir.path(c.name));
        EXPECT_EQ(ini.readProblem(), c.problem);
        EXPECT_EQ(ini.readString("Main", "Path", "d"), "d");
        EXPECT_TRUE(ini.readSectionValues("Main").isEmpty());
        EXPECT_FALSE(ini.writeString("Main", "Path", "/q"));
        // A writer that saved by replacing the path would leave a regular file here, so the kind
        // must be unchanged.
        EXPECT_EQ(oddfiles::kindOf(dir.path(c.name)), c.kind);
    }
    EXPECT_EQ(readFile(dir.path("huge.ini")).left(main.size()), main);
}

// Lookups work on what was read when the object was made; none reads the file again.
TEST(InstallIniFile, TheFileIsReadOnce)
{
    RedirectedLocations dir;
    QByteArray text = "[Main]\nPath=/p\nGroup=Kit\n";
    for (int i = 0; i < 1500; ++i)
        text +=
            "FILE" + QByteArray::number(i) + "=file" + QByteArray::number(i) + ".txt," + QByteArray(100, 'd') + "\n";
    text += "[Size]\nfile7.txt=7\n";
    const IniFile ini(writeFile(dir.path("m.ini"), text));
    // Counted after the constructor, so its one read of the file is left out of the difference.
    const qint64 before = oddfiles::bytesReadSoFar();
    ASSERT_GE(before, 0);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ini.readString("Main", "Group", {}), "Kit");
        // 1500 FILE keys plus Path and Group. With a zero byte each, the keys take 12401 bytes, so
        // the 16384 byte room of a section does not cut the list.
        EXPECT_EQ(ini.readSectionValues("Main").size(), 1502);
        EXPECT_EQ(ini.readString("Size", "FILE7.TXT", {}), "7");
    }
    EXPECT_LT(oddfiles::bytesReadSoFar() - before, text.size());
}

TEST(InstallIniFile, WriteIntoAMissingFolderFails)
{
    RedirectedLocations dir;
    IniFile ini(dir.path("missing/m.ini"));
    EXPECT_FALSE(ini.writeString("Main", "Path", "p"));
}

}  // namespace
