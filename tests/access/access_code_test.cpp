// The access code of the test menus: the digest it is kept as, and the keys of the settings file.
#include "access_code.h"
#include "access_code_settings.h"

#include <QFile>
#include <QSettings>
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
    return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

TEST(AccessCode, DefaultTakesTheWholeCodeExactly)
{
    struct Case {
        const char* entry;
        bool granted;
    };
    const Case cases[] = {
        {"KRT2910-3388", true},
        {"krt2910-3388", false},
        {"Krt2910-3388", false},
        {" KRT2910-3388", false},
        {"KRT2910-3388 ", false},
        {"KRT2910-338", false},
        {"KRT2910-33888", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccessCodeMatches(DefaultAccessCode(), c.entry), c.granted) << '"' << c.entry << '"';
}

class AccessCodeFile : public testing::Test {
protected:
    QString file() const { return folder.filePath("krt2910.ini"); }

    QByteArray fileBytes() const
    {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void write(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        QSettings settings(file(), QSettings::IniFormat);
        for (const auto& [key, value] : values)
            settings.setValue(key, value);
    }

    QTemporaryDir folder;
};

TEST_F(AccessCodeFile, WithoutKeysTheDefaultHolds)
{
    EXPECT_TRUE(AccessCodeMatches(LoadAccessCode(file()), defaultCode));
    write({{AccessCodeSaltKey, ""}, {AccessCodeDigestKey, ""}});
    EXPECT_TRUE(AccessCodeMatches(LoadAccessCode(file()), defaultCode));
}

TEST_F(AccessCodeFile, SavedCodeReplacesTheDefaultAndIsNotInTheFile)
{
    write({{"About/MakerLine1", "Maker"}});
    ASSERT_TRUE(SaveAccessCode(file(), NewAccessCode("Open Sesame 7")));

    const AccessCode kept = LoadAccessCode(file());
    EXPECT_TRUE(AccessCodeMatches(kept, "Open Sesame 7"));
    EXPECT_FALSE(AccessCodeMatches(kept, "open sesame 7"));
    EXPECT_FALSE(AccessCodeMatches(kept, defaultCode));

    const QByteArray bytes = fileBytes();
    EXPECT_FALSE(bytes.contains("Open Sesame 7"));
    EXPECT_FALSE(bytes.contains("Open%20Sesame"));
    const QSettings settings(file(), QSettings::IniFormat);
    EXPECT_EQ(settings.value("About/MakerLine1").toString(), "Maker");
    EXPECT_EQ(settings.value(AccessCodeSaltKey).toString().size(), 2 * ACCESS_CODE_SALT_SIZE);
    EXPECT_EQ(settings.value(AccessCodeDigestKey).toString().size(), 2 * ACCESS_CODE_DIGEST_SIZE);
    EXPECT_EQ(settings.value(AccessCodeIterationsKey).toInt(), ACCESS_CODE_ITERATIONS);
}

TEST_F(AccessCodeFile, OnlyTheOwnerMayReadTheFile)
{
    const QString fresh = folder.filePath("new folder/krt2910.ini");
    ASSERT_TRUE(SaveAccessCode(fresh, NewAccessCode("code")));
    EXPECT_EQ(modeOf(fresh), 0600);

    write({{"About/MakerLine1", "Maker"}});
    ASSERT_TRUE(QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                  QFile::ReadOther | QFile::WriteOther));
    ASSERT_TRUE(SaveAccessCode(file(), NewAccessCode("code")));
    EXPECT_EQ(modeOf(file()), 0600);
}

TEST_F(AccessCodeFile, OlderFormHoldsUntilTheCodeIsSet)
{
    // A salt and one SHA-256 of the salt followed by "Old Code 1", as codes were kept before.
    write({{AccessCodeSaltKey, "9e4c1a7f3b2d58e06c914fa2d7b3058e"},
           {AccessCodeDigestKey, "b4d285fdc10564eba9131d16f3e94cd4e2a3a894fe991ee50a276ef022e515da"}});

    const AccessCode older = LoadAccessCode(file());
    EXPECT_EQ(older.iterations, 0);
    EXPECT_TRUE(AccessCodeMatches(older, "Old Code 1"));
    EXPECT_FALSE(AccessCodeMatches(older, "old code 1"));
    EXPECT_FALSE(AccessCodeMatches(older, defaultCode));

    ASSERT_TRUE(SaveAccessCode(file(), NewAccessCode("New Code 2")));
    const AccessCode derived = LoadAccessCode(file());
    EXPECT_EQ(derived.iterations, ACCESS_CODE_ITERATIONS);
    EXPECT_TRUE(AccessCodeMatches(derived, "New Code 2"));
    EXPECT_FALSE(AccessCodeMatches(derived, "Old Code 1"));
}

TEST_F(AccessCodeFile, EachSaveTakesANewSalt)
{
    const AccessCode first = NewAccessCode("same code");
    const AccessCode second = NewAccessCode("same code");
    EXPECT_NE(first.salt, second.salt);
    EXPECT_NE(first.digest, second.digest);
}

TEST_F(AccessCodeFile, DamagedKeysLetNoCodeIn)
{
    // The default code kept in the older form, which a damaged iteration count must not fall back to.
    const QString goodSalt = QString::fromLatin1(QByteArray(ACCESS_CODE_SALT_SIZE, '\x11').toHex());
    const QString goodDigest = "0d80cd1469344cff3315564f516406a7bd5a619cc968634afa139eea0a050b07";
    ASSERT_TRUE(AccessCodeMatches(AccessCode{QByteArray::fromHex(goodSalt.toLatin1()),
                                             QByteArray::fromHex(goodDigest.toLatin1()), 0},
                                  defaultCode));
    struct Case {
        const char* what;
        QString salt;
        QString digest;
        QString iterations;
    };
    const Case cases[] = {
        {"salt not hexadecimal", "zz" + goodSalt.mid(2), goodDigest, ""},
        {"digest not hexadecimal", goodSalt, goodDigest.left(62) + "g0", ""},
        {"digest cut short", goodSalt, goodDigest.left(62), ""},
        {"digest of odd length", goodSalt, goodDigest + "0", ""},
        {"salt alone", goodSalt, "", ""},
        {"digest alone", "", goodDigest, ""},
        {"no iterations", goodSalt, goodDigest, "0"},
        {"negative iterations", goodSalt, goodDigest, "-200000"},
        {"iterations not a number", goodSalt, goodDigest, "many"},
        {"iterations with a fraction", goodSalt, goodDigest, "2.5"},
        {"iterations beyond the limit", goodSalt, goodDigest, QString::number(ACCESS_CODE_MAX_ITERATIONS + 1)},
        {"iterations beyond any number", goodSalt, goodDigest, "99999999999999999999"},
    };
    for (const auto& c : cases) {
        QFile::remove(file());
        QSettings settings(file(), QSettings::IniFormat);
        settings.setValue(AccessCodeSaltKey, c.salt);
        settings.setValue(AccessCodeDigestKey, c.digest);
        settings.setValue(AccessCodeIterationsKey, c.iterations);
        settings.sync();
        const AccessCode kept = LoadAccessCode(file());
        EXPECT_FALSE(AccessCodeMatches(kept, defaultCode)) << c.what;
        EXPECT_FALSE(AccessCodeMatches(kept, "")) << c.what;
    }
}

TEST_F(AccessCodeFile, UnwritableFileIsReported)
{
    QFile blocker(folder.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(SaveAccessCode(folder.filePath("not-a-folder/krt2910.ini"), NewAccessCode("code")));
}

}  // namespace
}  // namespace kit
