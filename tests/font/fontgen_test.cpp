/*
 * Runs the font generator as a separate program and looks at its exit code and the files it leaves
 * in a temporary folder. Paths to the program and to the committed files come from macros set by
 * the build.
 */
#include "tests/support/program_run.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ProgramRun generate(const QStringList& arguments)
{
    ProgramInput input;
    input.limitMs = 60000;
    return RunProgram(KRT2910_FONTGEN, arguments, input);
}

TEST(FontGenerator, MakesTheCommittedFilesAgain)
{
    // Two runs into different folders show that the output depends on neither the run nor the
    // folder.
    QTemporaryDir first, second;
    ASSERT_EQ(generate({first.path()}).exitCode, 0);
    ASSERT_EQ(generate({second.path()}).exitCode, 0);
    for (const char* name : {"defaultCM.kcm", "defaultDM.kdm"}) {
        const QByteArray made = contents(first.filePath(name));
        // contents returns an empty array for a file it cannot open, so without this check two
        // missing files would compare as equal.
        EXPECT_FALSE(made.isEmpty()) << name;
        EXPECT_EQ(made, contents(second.filePath(name))) << name;
        EXPECT_EQ(made, contents(QString(KRT2910_DEFAULT_FILES_DIR) + "/" + name)) << name;
    }
}

TEST(FontGenerator, FailsWithoutItsTrueTypeFont)
{
    QTemporaryDir folder;
    // The second argument replaces the path of the TrueType font.
    const ProgramRun run = generate({folder.path(), folder.filePath("missing.ttf")});
    EXPECT_GT(run.exitCode, 0);
    EXPECT_FALSE(QFile::exists(folder.filePath("defaultCM.kcm")));
}

}  // namespace
