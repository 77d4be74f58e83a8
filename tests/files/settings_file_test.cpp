// The settings file: read only when it is a regular file of bounded size, its values as they
// are written by hand, and changed line by line.
#include "kit/files/settings_file.h"
#include "tests/support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kit {
namespace {

class FilesSettingsFile : public testing::Test {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }

    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir folder;
};

TEST_F(FilesSettingsFile, ReadsValuesAsTheyAreWritten)
{
    write("settings.ini", "top=level\r\n[About]\r\n  MakerLine1 =  Torva, Inc.  \r\n; Help=commented out\r\n"
                          "MakerLine2=\"quoted \"\r\nMakerLine2=the last counts\r\nno equals sign\r\n[Help]\r\n"
                          "Address=\r\n");
    SettingsFile settings;
    QString reason;
    ASSERT_TRUE(settings.read(path("settings.ini"), reason));
    EXPECT_EQ(settings.value("General", "top"), QString("level"));
    EXPECT_EQ(settings.value("About", "MakerLine1"), QString("Torva, Inc."));
    EXPECT_EQ(settings.value("About", "MakerLine2"), QString("the last counts"));
    EXPECT_EQ(settings.value("Help", "Address"), QString(""));
    EXPECT_EQ(settings.value("About", "Address"), std::nullopt);
    EXPECT_EQ(settings.value("about", "MakerLine1"), std::nullopt);
    EXPECT_EQ(settings.value("About", "no equals sign"), std::nullopt);

    write("quoted.ini", "[About]\nMakerLine1=\"  blanks kept \"\n");
    ASSERT_TRUE(settings.read(path("quoted.ini"), reason));
    EXPECT_EQ(settings.value("About", "MakerLine1"), QString("  blanks kept "));
}

// What is no regular file is refused at once (a FIFO without a writer would hold the reader for
// ever), and so is a file too large to be settings; a missing file reads as empty.
TEST_F(FilesSettingsFile, ReadsOnlyARegularFileOfBoundedSize)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder"));
    write("large", "[About]\nMakerLine1=Maker\n" + QByteArray(int(MaxSettingsFileSize), '#'));
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"fifo", "not a regular file"},
        {"folder", "not a regular file"},
        {"large", "larger than a settings file can be"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsFile settings;
        QString reason;
        EXPECT_FALSE(settings.read(path(c.name), reason));
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(settings.value("About", "MakerLine1"), std::nullopt);
    }
    SettingsFile missing;
    QString reason;
    EXPECT_TRUE(missing.read(path("missing"), reason));
    EXPECT_EQ(missing.text(), "");
}

TEST_F(FilesSettingsFile, AChangeKeepsEveryOtherLine)
{
    write("settings.ini", "; by hand\r\n[A]\r\nx=1\r\nx=2\r\n\r\n[B]\r\ny=1\r\nline without equals\r\n\r\n");
    SettingsFile settings;
    QString reason;
    ASSERT_TRUE(settings.read(path("settings.ini"), reason));
    settings.setValue("A", "x", "changed");
    settings.setValue("A", "new", "added");
    settings.setValue("C", "z", "new section");
    settings.setValue("General", "top", "first");
    EXPECT_EQ(settings.text(), "; by hand\r\ntop=first\n[A]\r\nx=changed\nnew=added\n\r\n[B]\r\ny=1\r\n"
                               "line without equals\r\n\r\n[C]\nz=new section\n");
}

}  // namespace
}  // namespace kit
