// The access code of the test menus: the digest it is kept as, and the keys of the settings file.
#include "kit/control/access/access_code.h"
#include "kit/control/access/access_code_settings.h"
#include "kit/files/settings_file.h"

#include "tests/support/odd_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kit {
namespace {

const QString defaultCode = "KRT2910-3388";

// The permission bits of a file, or -1.
int modeOf(const QString& file)
{
    struct stat status {};
    // The mask keeps the set-ID and sticky bits as well, so a result equal to 0600 means those are
    // clear too. No masked mode is negative, so -1 cannot pass for one.
    return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

TEST(AccessCode, DefaultTakesTheWholeCodeExactly)
{
    struct Case {
        const char* entry;
        bool granted;
    };
    // Case, blanks at either end and length each decide: KRT2910-338 is one character short,
    // KRT2910-33888 one too long.
    const Case cases[] = {
        {"KRT2910-3388", true},   {"krt2910-3388", false}, {"Krt2910-3388", false},  {" KRT2910-3388", false},
        {"KRT2910-3388 ", false}, {"KRT2910-338", false},  {"KRT2910-33888", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(accessCodeMatches(defaultAccessCode(), c.entry), c.granted) << '"' << c.entry << '"';
}

// A code derived with another iteration count than the one new codes get: "Zwei Tausend" with
// the salt 00112233445566778899aabbccddeeff and 2048 iterations of PBKDF2-HMAC-SHA256, as
// computed apart from this program (Python's hashlib.pbkdf2_hmac).
const char* const knownSalt = "00112233445566778899aabbccddeeff";
const char* const knownDigest = "1a5609d35f1332fdd2838d57c8c4d59f37ce4d4c46eba19612d86c86d3d77512";

TEST(AccessCode, TheKeptIterationCountIsTheOneUsed)
{
    const AccessCode kept{QByteArray::fromHex(knownSalt), QByteArray::fromHex(knownDigest), 2048};
    EXPECT_TRUE(accessCodeMatches(kept, "Zwei Tausend"));
    EXPECT_FALSE(accessCodeMatches(kept, "zwei Tausend"));
    // Salt and digest are the right ones here and only the count is off, first by one, so a match
    // would mean that the stored count is ignored.
    EXPECT_FALSE(accessCodeMatches(AccessCode{kept.salt, kept.digest, 2047}, "Zwei Tausend"));
    EXPECT_FALSE(accessCodeMatches(AccessCode{kept.salt, kept.digest, ACCESS_CODE_ITERATIONS}, "Zwei Tausend"));
}

class AccessCodeFile : public testing::Test {
protected:
    QString file() const { return folder.filePath("krt2910.ini"); }

    QByteArray fileBytes() const
    {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void write(const QByteArray& text)
    {
        // Removing the file first drops the mode a former save left on it; the new one gets
        // default permissions. An ASSERT below ends this helper only, and the calling test goes
        // on.
        QFile::remove(file());
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(text), text.size());
    }

    // Made anew for each test and deleted with its content afterwards, so tests share no settings
    // file.
    QTemporaryDir folder;
};

TEST_F(AccessCodeFile, WithoutKeysTheDefaultHolds)
{
    // No file exists yet, so this covers a missing file; the text written next covers a file
    // without the [AccessCode] group.
    EXPECT_TRUE(accessCodeMatches(loadAccessCode(file()).code, defaultCode));
    write("[About]\nMakerLine1=Maker\n[Help]\nAddress=https://example.test\n");
    const KeptAccessCode kept = loadAccessCode(file());
    EXPECT_TRUE(accessCodeMatches(kept.code, defaultCode));
    // An empty problem tells keys that are absent from keys that are damaged, which are refused
    // with a message.
    EXPECT_EQ(kept.problem, "");
}

TEST_F(AccessCodeFile, TheKeptIterationCountIsReadFromTheFile)
{
    write(QByteArray("[AccessCode]\nSalt=") + knownSalt + "\nDigest=" + knownDigest + "\nIterations=2048\n");
    const AccessCode kept = loadAccessCode(file()).code;
    EXPECT_EQ(kept.iterations, 2048);
    EXPECT_TRUE(accessCodeMatches(kept, "Zwei Tausend"));
    // Keys in the file replace the default instead of adding a second code that opens.
    EXPECT_FALSE(accessCodeMatches(kept, defaultCode));
}

TEST_F(AccessCodeFile, SavedCodeReplacesTheDefaultAndIsNotInTheFile)
{
    write("[About]\nMakerLine1=Maker\n");
    ASSERT_TRUE(saveAccessCode(file(), newAccessCode("Open Sesame 7")));

    const AccessCode kept = loadAccessCode(file()).code;
    EXPECT_TRUE(accessCodeMatches(kept, "Open Sesame 7"));
    EXPECT_FALSE(accessCodeMatches(kept, "open sesame 7"));
    EXPECT_FALSE(accessCodeMatches(kept, defaultCode));
    EXPECT_EQ(kept.salt.size(), ACCESS_CODE_SALT_SIZE);
    EXPECT_EQ(kept.iterations, ACCESS_CODE_ITERATIONS);

    const QByteArray bytes = fileBytes();
    EXPECT_FALSE(bytes.contains("Open Sesame 7"));
    // A space written in percent form would slip past the search above, so that spelling is looked
    // for too.
    EXPECT_FALSE(bytes.contains("Open%20Sesame"));
    EXPECT_TRUE(bytes.startsWith("[About]\nMakerLine1=Maker\n\n[AccessCode]\nSalt=")) << bytes.constData();
    // Spelled out as a number, so a change of ACCESS_CODE_ITERATIONS fails here and in the next
    // test until these texts follow it.
    EXPECT_TRUE(bytes.contains("\nIterations=200000\n")) << bytes.constData();
}

// A code set again replaces the keys where they are; the rest of the file stays as it was.
TEST_F(AccessCodeFile, SettingTheCodeChangesOnlyItsOwnLines)
{
    const QByteArray before =
        "; kept by hand\r\n[AccessCode]\r\nSalt=00\r\n# a note\r\nDigest=11\r\n"
        "Digest=22\r\n\r\n[About]\r\nMakerLine1 = \"Torva, Inc.\"\r\na line without an equals sign\r\n";
    write(before);
    const AccessCode code = newAccessCode("Gr\u00fcn");
    ASSERT_TRUE(saveAccessCode(file(), code));
    // Salt and Digest are replaced where they stand, the two Digest lines become one, and
    // Iterations follows it. Lines written anew end in a bare \n while the others keep \r\n, so
    // the file then holds both.
    const QByteArray expected = "; kept by hand\r\n[AccessCode]\r\nSalt=" + code.salt.toHex() +
                                "\n# a note\r\nDigest=" + code.digest.toHex() +
                                "\nIterations=200000\n\r\n[About]\r\nMakerLine1 = \"Torva, Inc.\"\r\n"
                                "a line without an equals sign\r\n";
    EXPECT_EQ(fileBytes(), expected);
    EXPECT_TRUE(accessCodeMatches(loadAccessCode(file()).code, QString::fromUtf8("Gr\u00fcn")));
}

TEST_F(AccessCodeFile, OnlyTheOwnerMayReadTheFile)
{
    // "new folder" does not exist yet, so the save has to create it as well as the file.
    const QString fresh = folder.filePath("new folder/krt2910.ini");
    ASSERT_TRUE(saveAccessCode(fresh, newAccessCode("code")));
    EXPECT_EQ(modeOf(fresh), 0600);

    write("[About]\nMakerLine1=Maker\n");
    // This makes the mode 0646, readable by group and others and writable by others. A save that
    // carried the old mode over would fail the check for 0600.
    ASSERT_TRUE(QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                  QFile::ReadOther | QFile::WriteOther));
    ASSERT_TRUE(saveAccessCode(file(), newAccessCode("code")));
    EXPECT_EQ(modeOf(file()), 0600);
}

TEST_F(AccessCodeFile, OlderFormHoldsUntilTheCodeIsSet)
{
    // A salt and one SHA-256 of the salt followed by "Old Code 1", as codes were kept before.
    write("[AccessCode]\nSalt=9e4c1a7f3b2d58e06c914fa2d7b3058e\n"
          "Digest=b4d285fdc10564eba9131d16f3e94cd4e2a3a894fe991ee50a276ef022e515da\n");

    const AccessCode older = loadAccessCode(file()).code;
    // The file has no Iterations key, and the count of 0 is what marks a code of the older form.
    EXPECT_EQ(older.iterations, 0);
    EXPECT_TRUE(accessCodeMatches(older, "Old Code 1"));
    EXPECT_FALSE(accessCodeMatches(older, "old code 1"));
    EXPECT_FALSE(accessCodeMatches(older, defaultCode));

    ASSERT_TRUE(saveAccessCode(file(), newAccessCode("New Code 2")));
    const AccessCode derived = loadAccessCode(file()).code;
    // Saving over the older keys turns them into the derived form: the count goes from 0 to that
    // of new codes, and the old code stops working.
    EXPECT_EQ(derived.iterations, ACCESS_CODE_ITERATIONS);
    EXPECT_TRUE(accessCodeMatches(derived, "New Code 2"));
    EXPECT_FALSE(accessCodeMatches(derived, "Old Code 1"));
}

TEST_F(AccessCodeFile, EachSaveTakesANewSalt)
{
    // With the same text both times, the digests can differ only through the salt.
    const AccessCode first = newAccessCode("same code");
    const AccessCode second = newAccessCode("same code");
    EXPECT_NE(first.salt, second.salt);
    EXPECT_NE(first.digest, second.digest);
}

// Any access-code key that is there but cannot be used lets no code in, the default included.
TEST_F(AccessCodeFile, DamagedKeysLetNoCodeIn)
{
    // The default code kept in the older form, which a damaged iteration count must not fall back to.
    const QByteArray goodSalt = QByteArray(ACCESS_CODE_SALT_SIZE, '\x11').toHex();
    const QByteArray goodDigest = "0d80cd1469344cff3315564f516406a7bd5a619cc968634afa139eea0a050b07";
    // The undamaged pair opens with the default code, so a refusal in the cases below comes from
    // the damage and not from a wrong digest.
    ASSERT_TRUE(
        accessCodeMatches(AccessCode{QByteArray::fromHex(goodSalt), QByteArray::fromHex(goodDigest), 0}, defaultCode));
    struct Case {
        const char* what;
        const char* damagedKey;  // the key the problem names
        QByteArray lines;
    };
    // Salt is named when both keys are unusable, as with "salt and digest empty". The digest cut
    // to 62 digits is 31 bytes, one short of a SHA-256, while "g0" keeps the length at 64 and
    // spoils only a digit. Iterations=0 is damage when it is written out, although a missing key
    // loads as 0. The last value has 20 digits and does not fit in 64 bits.
    const Case cases[] = {
        {"salt not hexadecimal", "Salt", "Salt=zz" + goodSalt.mid(2) + "\nDigest=" + goodDigest},
        {"digest not hexadecimal", "Digest", "Salt=" + goodSalt + "\nDigest=" + goodDigest.left(62) + "g0"},
        {"digest cut short", "Digest", "Salt=" + goodSalt + "\nDigest=" + goodDigest.left(62)},
        {"digest of odd length", "Digest", "Salt=" + goodSalt + "\nDigest=" + goodDigest + "0"},
        {"salt alone", "Digest", "Salt=" + goodSalt},
        {"digest alone", "Salt", "Digest=" + goodDigest},
        {"iterations alone", "Salt", "Iterations=200000"},
        {"salt and digest empty", "Salt", "Salt=\nDigest="},
        {"salt empty", "Salt", "Salt=\nDigest=" + goodDigest},
        {"salt and digest read as lists", "Salt", "Salt=ab,cd\nDigest=ef,01"},
        {"salt and digest of no type", "Salt", "Salt=@Invalid()\nDigest=@Invalid()"},
        {"iterations empty", "Iterations", "Salt=" + goodSalt + "\nDigest=" + goodDigest + "\nIterations="},
        {"no iterations", "Iterations", "Salt=" + goodSalt + "\nDigest=" + goodDigest + "\nIterations=0"},
        {"negative iterations", "Iterations", "Salt=" + goodSalt + "\nDigest=" + goodDigest + "\nIterations=-200000"},
        {"iterations not a number", "Iterations", "Salt=" + goodSalt + "\nDigest=" + goodDigest + "\nIterations=many"},
        {"iterations with a fraction", "Iterations",
         "Salt=" + goodSalt + "\nDigest=" + goodDigest + "\nIterations=2.5"},
        {"iterations beyond the limit", "Iterations",
         "Salt=" + goodSalt + "\nDigest=" + goodDigest +
             "\nIterations=" + QByteArray::number(ACCESS_CODE_MAX_ITERATIONS + 1)},
        {"iterations beyond any number", "Iterations",
         "Salt=" + goodSalt + "\nDigest=" + goodDigest + "\nIterations=99999999999999999999"},
    };
    for (const auto& c : cases) {
        write("[AccessCode]\n" + c.lines + "\n");
        const KeptAccessCode kept = loadAccessCode(file());
        EXPECT_FALSE(accessCodeMatches(kept.code, defaultCode)) << c.what;
        // An empty entry is tried too, since fields left empty by a failed load must not match it.
        EXPECT_FALSE(accessCodeMatches(kept.code, "")) << c.what;
        EXPECT_EQ(kept.problem, "The access code kept in " + file() + " cannot be used: its " + c.damagedKey +
                                    " is damaged. No code opens the test menus until the code is set again.")
            << c.what;
    }
}

// A settings file that cannot be read lets no code in, and is refused without waiting.
TEST_F(AccessCodeFile, AnUnreadableFileLetsNoCodeIn)
{
    // Opening a FIFO for reading waits until a writer comes, so a loader that did not look at the
    // file's kind first would hang here.
    const QString fifo = folder.filePath("fifo.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.ini"));
    // The two lines before the filler are 25 bytes, which puts the file 25 bytes over
    // MaxSettingsFileSize.
    write("[About]\nMakerLine1=Maker\n" + QByteArray(int(MaxSettingsFileSize), ';'));
    QStringList names{fifo, folder.filePath("folder.ini"), file()};
    // The user running the tests may be unable to create a device; its case is then left out.
    if (oddfiles::makeNullDevice(folder.filePath("null.ini")))
        names << folder.filePath("null.ini");
    for (const QString& name : names) {
        const KeptAccessCode kept = loadAccessCode(name);
        EXPECT_FALSE(accessCodeMatches(kept.code, defaultCode)) << name.toStdString();
        const QString reason = name == file() ? "larger than a settings file can be" : "not a regular file";
        EXPECT_EQ(kept.problem, "The access code cannot be read from " + name + ": " + reason + ".");
    }
}

TEST_F(AccessCodeFile, UnwritableFileIsReported)
{
    // A regular file stands where the folder should be. This stops the save for root too, whom
    // missing permissions would not.
    QFile blocker(folder.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(saveAccessCode(folder.filePath("not-a-folder/krt2910.ini"), newAccessCode("code")));
}

}  // namespace
}  // namespace kit
