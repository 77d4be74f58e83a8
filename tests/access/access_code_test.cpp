// The access code of the test menus: the digest it is kept as, and the keys of the settings file.
#include "access_code.h"
#include "access_code_settings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kit {
namespace {

const QString defaultCode = "KRT2910-3388";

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
    const QString goodSalt = QString::fromLatin1(QByteArray(ACCESS_CODE_SALT_SIZE, '\x11').toHex());
    const QString goodDigest =
        QString::fromLatin1(AccessCodeDigest(QByteArray(ACCESS_CODE_SALT_SIZE, '\x11'), defaultCode).toHex());
    ASSERT_TRUE(AccessCodeMatches(AccessCode{QByteArray::fromHex(goodSalt.toLatin1()),
                                             QByteArray::fromHex(goodDigest.toLatin1())},
                                  defaultCode));
    struct Case {
        const char* what;
        QString salt;
        QString digest;
    };
    const Case cases[] = {
        {"salt not hexadecimal", "zz" + goodSalt.mid(2), goodDigest},
        {"digest not hexadecimal", goodSalt, goodDigest.left(62) + "g0"},
        {"digest cut short", goodSalt, goodDigest.left(62)},
        {"digest of odd length", goodSalt, goodDigest + "0"},
        {"salt alone", goodSalt, ""},
        {"digest alone", "", goodDigest},
    };
    for (const auto& c : cases) {
        QFile::remove(file());
        QSettings settings(file(), QSettings::IniFormat);
        settings.setValue(AccessCodeSaltKey, c.salt);
        settings.setValue(AccessCodeDigestKey, c.digest);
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
