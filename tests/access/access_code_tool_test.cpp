// krt2910-access-code run as an owner runs it, with the settings folder moved into a test folder.
#include "access_code.h"
#include "access_code_settings.h"
#include "program_run.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kit {
namespace {

class AccessCodeTool : public testing::Test {
protected:
    ProgramRun run(const QByteArray& input, const QStringList& arguments = {})
    {
        ProgramInput given;
        given.environment.insert("KRT2910_CONFIG_DIR", folder.filePath("config"));
        given.standardInput = input;
        return RunProgram(ACCESS_CODE_TOOL, arguments, given);
    }

    QString settingsFile() const { return folder.filePath("config/krt2910.ini"); }

    QTemporaryDir folder;
};

TEST_F(AccessCodeTool, SetsTheCodeInTheProgramsSettingsFile)
{
    struct Case {
        QByteArray input;
        QString code;
    };
    const Case cases[] = {
        {"Gr\xc3\xbcn 42\n", QString::fromUtf8("Gr\xc3\xbcn 42")},
        {"Windows line\r\n", "Windows line"},
        {"no line end", "no line end"},
    };
    for (const auto& c : cases) {
        const ProgramRun result = run(c.input);
        EXPECT_EQ(result.exitCode, 0) << qPrintable(result.err);
        EXPECT_TRUE(result.out.contains(settingsFile())) << qPrintable(result.out);
        const AccessCode kept = LoadAccessCode(settingsFile());
        EXPECT_EQ(kept.iterations, ACCESS_CODE_ITERATIONS);
        EXPECT_TRUE(AccessCodeMatches(kept, c.code)) << qPrintable(c.code);
        EXPECT_FALSE(AccessCodeMatches(kept, "KRT2910-3388"));
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(settingsFile()).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0600u);
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(c.code.toUtf8()));
    }
}

TEST_F(AccessCodeTool, RefusesAnEmptyCodeAndLeavesTheFileAlone)
{
    for (const QByteArray& input : {QByteArray("\n"), QByteArray()}) {
        const ProgramRun result = run(input);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.contains("must not be empty")) << qPrintable(result.err);
        EXPECT_FALSE(QFile::exists(settingsFile()));
    }
}

TEST_F(AccessCodeTool, TakesNoArguments)
{
    const ProgramRun result = run("ignored\n", {"ignored"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.contains("usage")) << qPrintable(result.err);
    EXPECT_FALSE(QFile::exists(settingsFile()));
}

}  // namespace
}  // namespace kit
