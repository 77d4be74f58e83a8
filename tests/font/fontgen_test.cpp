#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Generate(const QString& folder)
{
    QProcess generator;
    generator.start(KRT2910_FONTGEN, {folder});
    return generator.waitForFinished(60000) && generator.exitStatus() == QProcess::NormalExit &&
           generator.exitCode() == 0;
}

TEST(FontGenerator, MakesTheCommittedFilesAgain)
{
    QTemporaryDir first, second;
    ASSERT_TRUE(Generate(first.path()));
    ASSERT_TRUE(Generate(second.path()));
    for (const char* name : {"defaultCM.kcm", "defaultDM.kdm"}) {
        const QByteArray made = Contents(first.filePath(name));
        EXPECT_FALSE(made.isEmpty()) << name;
        EXPECT_EQ(made, Contents(second.filePath(name))) << name;
        EXPECT_EQ(made, Contents(QString(KRT2910_DEFAULT_FILES_DIR) + "/" + name)) << name;
    }
}

TEST(FontGenerator, FailsWithoutItsTrueTypeFont)
{
    QTemporaryDir folder;
    QProcess generator;
    generator.start(KRT2910_FONTGEN, {folder.path(), folder.filePath("missing.ttf")});
    ASSERT_TRUE(generator.waitForFinished(60000));
    EXPECT_NE(generator.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(folder.filePath("defaultCM.kcm")));
}

}  // namespace
