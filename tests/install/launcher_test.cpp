/*
 * Runs the launcher against small shell scripts in a redirected folder tree, so the tests can see
 * which program was started, with which arguments and which message was shown. The scripts leave
 * their arguments in marker files, and the fixture narrows PATH so that openers exist only where a
 * test creates them. Dialogs are scripted and read back afterwards.
 */
#include "install/core/menu/launcher.h"
#include "tests/install/redirected_locations.h"

#include "tests/support/scripted_dialogs.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

namespace {

using namespace install;
using install::test::readFile;
using install::test::RedirectedLocations;
using install::test::writeFile;

// A harmless program: writes its arguments, one a line, into a marker file.
QString writeRecorder(const QString& path, const QString& marker)
{
    // The arguments go to a ".part" file that is then renamed, so a test polling for the marker
    // never reads half of it. The path /bin/mv is absolute because the fixture's PATH does not
    // include the system folders.
    writeFile(path, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.part' && /bin/mv '%1.part' '%1'\n")
                        .arg(marker)
                        .toUtf8());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

class InstallLauncher : public ::testing::Test {
protected:
    // With PATH reduced to this one folder, the desktop's real xdg-open or gio cannot be picked
    // up.
    InstallLauncher() { dir.set("PATH", dir.path("bin")); }

    RedirectedLocations dir;
    ui::ScriptedDialogs dialogs;
    const QString errorText = QString::fromLocal8Bit(std::strerror(ENOENT));
};

TEST_F(InstallLauncher, StartsAProgramWithItsArguments)
{
    // The program path contains blanks and is passed unquoted, so the launcher itself has to find
    // where "run me" ends and "one two" begins.
    const QString program = writeRecorder(dir.path("My Kit/run me"), dir.path("ran"));
    EXPECT_TRUE(launchWithFallback(program + " one two", "Kit"));
    EXPECT_EQ(install::test::waitForContents(dir.path("ran"), "one\ntwo\n"), "one\ntwo\n");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(InstallLauncher, MissingFileIsReportedAtOnce)
{
    // An opener is available here on purpose: the missing marker at the end proves that a
    // nonexistent file is not handed to it.
    writeRecorder(dir.path("bin/xdg-open"), dir.path("opened"));
    const QString command = dir.path("missing.exe");
    EXPECT_FALSE(launchWithFallback(command, "Kit version 1"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, command + "\nError 2: " + errorText);
    EXPECT_EQ(dialogs.shown()[0].type, ui::MessageType::Plain);
    EXPECT_EQ(dialogs.shown()[0].caption, "Kit version 1");
    EXPECT_FALSE(QFileInfo::exists(dir.path("opened")));
}

TEST_F(InstallLauncher, DocumentIsOpenedWithXdgOpen)
{
    writeRecorder(dir.path("bin/xdg-open"), dir.path("opened"));
    const QString document = writeFile(dir.path("My Kit/README.TXT"), "text");
    EXPECT_TRUE(launchWithFallback(document, "Kit"));
    const QByteArray opened = document.toUtf8() + "\n";
    EXPECT_EQ(install::test::waitForContents(dir.path("opened"), opened), opened);
}

TEST_F(InstallLauncher, DocumentIsOpenedWithGioWhenXdgOpenIsMissing)
{
    writeRecorder(dir.path("bin/gio"), dir.path("opened"));
    const QString document = writeFile(dir.path("README.TXT"), "text");
    EXPECT_TRUE(launchWithFallback(document, "Kit"));
    const QByteArray opened = "open\n" + document.toUtf8() + "\n";
    EXPECT_EQ(install::test::waitForContents(dir.path("opened"), opened), opened);
}

TEST_F(InstallLauncher, DocumentNothingCanOpenReportsTheLastAttempt)
{
    const QString document = writeFile(dir.path("README.TXT"), "text");
    EXPECT_FALSE(launchWithFallback(document, "Kit"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    // Neither opener exists, yet there is one dialog, and it names the gio command, not xdg-open.
    EXPECT_EQ(dialogs.shown()[0].text, "gio open " + document + "\nError 2: " + errorText);
}

TEST_F(InstallLauncher, RunProgramWaitsForTheEnd)
{
    writeRecorder(dir.path("bin/step"), dir.path("ran"));
    const StartResult result = runProgram(splitCommandLine("step a"));
    EXPECT_TRUE(result.started);
    // Read without polling: the marker is complete only if runProgram returned after the script
    // ended.
    EXPECT_EQ(readFile(dir.path("ran")), "a\n");
    EXPECT_EQ(runProgram(splitCommandLine("no-such-program")).error, ENOENT);
}

}  // namespace
