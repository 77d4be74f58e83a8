#include "install_fixture.h"
#include "install_program.h"
#include "os_facts.h"
#include "os_name.h"
#include "redirected_locations.h"
#include "registry.h"
#include "startup.h"
#include "unit1.h"

#include <scripted_dialogs.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

using install_test::Disk;
using install_test::readFile;
using install_test::RedirectedLocations;
using install_test::writeFile;

QString runningOsName()
{
    return install::detectedOsName(install::readOsFacts());
}

TMainForm* openForm()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<TMainForm*>(widget);
        if (form && form->isVisible())
            return form;
    }
    return nullptr;
}

// Runs the program as its entry does; the step acts on its open window once the window waits
// for the user. A window still open after twenty seconds is closed.
int runWith(const QString& programFile, const QString& commandLine, std::function<void(TMainForm&)> step = {})
{
    if (step)
        QTimer::singleShot(0, [step] {
            if (TMainForm* form = openForm())
                step(*form);
        });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (TMainForm* form = openForm())
            form->close();
    });
    guard.start(20000);
    return install::runInstaller(programFile, commandLine);
}

class InstallForm : public ::testing::Test {
protected:
    RedirectedLocations dir;
    ui::ScriptedDialogs dialogs;
    Disk disk = install_test::makeDisk(
        dir, install_test::diskMain + install_test::diskSections + "[Tested]\n" + runningOsName().toUtf8() + "=Supported\n");
};

TEST_F(InstallForm, InstallModeTexts)
{
    TMainForm form(disk.program, "");
    ASSERT_FALSE(form.startupFailed());
    EXPECT_FALSE(form.removeMode());
    EXPECT_EQ(form.windowTitle(), "Install Torva Evaluation Kit Software");
    EXPECT_EQ(form.ActionButton->text(), "Install");
    EXPECT_EQ(form.ExitButton->text(), "Exit Without Installing");
    EXPECT_FALSE(form.btnVerifyFiles->isHidden());
    EXPECT_FALSE(form.LabelVerifyStatus->isHidden());
    EXPECT_EQ(form.LabelVerifyStatus->text(), "Click \"Verify Files\" to check the installation disk.");
    EXPECT_EQ(form.Label1->text(), "This install program copies files and creates shortcut icons on the Start Menu.");
    EXPECT_EQ(form.Label2->text(), "Files will be copied to a new folder called:");
    EXPECT_EQ(form.Label3->text(), "Icons will be created under the Start Menu, in a group called:");
    EXPECT_EQ(form.StatusLabel->text(), "Click the Install button to begin copying files.");
    EXPECT_EQ(form.FolderNameEdit->text(), "/proposed/Kit");
    EXPECT_EQ(form.GroupNameEdit->text(), "Torva EVKIT");
    EXPECT_EQ(form.LabelDiskVersion->text(), "Torva EVKIT version 1.0");
    EXPECT_TRUE(form.LabelOS->text().startsWith("Operating System: "));
    EXPECT_TRUE(form.LabelOS->text().contains(runningOsName()));
    EXPECT_EQ(form.size(), QSize(500, 430));
}

TEST_F(InstallForm, RemoveModeTexts)
{
    writeFile(dir.path("My Kit/Uninst.ini"), "[Main]\nPath=" + dir.path("My Kit").toUtf8() + "\nGroup=Torva EVKIT\n");
    TMainForm form(dir.windowsFolder() + "/UnTorva.exe", dir.path("My Kit/UNINST.INI"));
    ASSERT_FALSE(form.startupFailed());
    EXPECT_TRUE(form.removeMode());
    EXPECT_EQ(form.windowTitle(), "Remove Torva Evaluation Kit Software");
    EXPECT_EQ(form.ActionButton->text(), "Remove");
    EXPECT_EQ(form.ExitButton->text(), "Exit Without Removing");
    EXPECT_TRUE(form.btnVerifyFiles->isHidden());
    EXPECT_TRUE(form.LabelVerifyStatus->isHidden());
    EXPECT_EQ(form.Label1->text(), "This un-install program deletes files and Start Menu shortcut icons.");
    EXPECT_EQ(form.Label2->text(), "The files themselves are stored in a folder called:");
    EXPECT_EQ(form.Label3->text(), "The Start Menu group for this program is called:");
    EXPECT_EQ(form.StatusLabel->text(), "Click the Remove button to remove this software from your computer.");
    EXPECT_EQ(form.FolderNameEdit->text(), dir.path("My Kit"));
    EXPECT_EQ(form.LabelDiskVersion->text(), "Torva EVKIT");
}

TEST_F(InstallForm, ProposedFolderInTheHomeFolder)
{
    const Disk home = install_test::makeDisk(dir, "[Main]\nPath=~/Torva EVKIT\nGroup=Kit\n");
    TMainForm form(home.program, "");
    EXPECT_EQ(form.FolderNameEdit->text(), dir.path("home") + "/Torva EVKIT");
}

TEST_F(InstallForm, ManifestThatCannotBeUsedEndsWithExitCode2)
{
    const struct {
        const char* what;
        QString commandLine;
        QByteArray manifest;
    } cases[] = {
        {"no manifest on the disk", "", QByteArray()},
        {"no Group", "", "[Main]\nPath=/p\n"},
        {"empty Path", "", "[Main]\nPath=\nGroup=G\n"},
        {"removing without a manifest", dir.path("nowhere/Uninst.ini"), "[Main]\nPath=/p\nGroup=G\n"},
        {"verifying without a manifest", "--verify", QByteArray()},
    };
    for (const auto& c : cases) {
        QFile::remove(disk.manifest);
        if (!c.manifest.isEmpty())
            writeFile(disk.manifest, c.manifest);
        dialogs.clear();
        EXPECT_EQ(runWith(disk.program, c.commandLine), 2) << c.what;
        ASSERT_EQ(dialogs.shown().size(), 1u) << c.what;
        EXPECT_EQ(dialogs.shown()[0].text, "Error: Torva EV Kit installer can't find UNINST.INI file.");
        EXPECT_EQ(dialogs.shown()[0].caption, QDir::currentPath());
        EXPECT_EQ(dialogs.shown()[0].type, ui::MessageType::Error);
        EXPECT_EQ(openForm(), nullptr);
    }
}

TEST_F(InstallForm, VerifyOnStartThatPassesEndsWithExitCode0)
{
    writeFile(disk.manifest, install_test::diskMain + "[Size]\nKRT2910=" +
                                 QByteArray::number(QFileInfo(disk.folder + "/KRT2910").size()) + "\n");
    EXPECT_EQ(runWith(disk.program, "--verify  "), 0);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(InstallForm, VerifyOnStartThatFailsWaitsForTheUserAndEndsWithExitCode1)
{
    writeFile(disk.manifest, install_test::diskMain + "FILE4=missing.dat,M\n");
    QString statusWhileOpen;
    EXPECT_EQ(runWith(disk.program, "--verify",
                      [&](TMainForm& form) {
                          // The check is posted by the show event; let it run first.
                          QTimer::singleShot(0, &form, [&] {
                              statusWhileOpen = form.LabelVerifyStatus->text();
                              form.ExitButton->click();
                          });
                      }),
              1);
    EXPECT_EQ(statusWhileOpen, "Verification Failed! missing file missing.dat");
}

TEST_F(InstallForm, InstallAfterAFailedCheckReportsTheFailure)
{
    writeFile(disk.manifest, install_test::diskMain + "FILE4=missing.dat,M\n");
    TMainForm form(disk.program, "");
    form.FolderNameEdit->setText(dir.path("Kit"));
    form.btnVerifyFiles->click();
    EXPECT_EQ(form.exitCode(), 1);
    EXPECT_EQ(form.failureText(), "Error: missing file missing.dat");
    EXPECT_EQ(form.ProgressBar1->value(), form.ProgressBar1->maximum());
    form.ActionButton->click();
    EXPECT_EQ(dialogs.texts().last(), "Installation failed.\nError: missing file missing.dat");
    EXPECT_EQ(dialogs.shown().back().caption, "Torva EVKIT version 1.0");
}

TEST_F(InstallForm, ShowEventListsTestedPlatformsAndWarnsAboutTheRunningOne)
{
    const QString os = runningOsName();
    const struct {
        const char* what;
        QByteArray tested;
        QStringList lines;
        QStringList messages;
    } cases[] = {
        {"not listed", "", {}, {"This software has not been tested on " + os + "."}},
        {"supported", os.toUtf8() + " edition=Supported\n", {"PASS: " + os + " edition"}, {}},
        {"unsupported", "Other=Supported\n" + os.toUtf8() + "=Unsupported\n", {"PASS: Other", "FAIL: " + os},
         {"This software does not support " + os + "."}},
    };
    for (const auto& c : cases) {
        writeFile(disk.manifest, install_test::diskMain + "[Tested]\n" + c.tested);
        dialogs.clear();
        TMainForm form(disk.program, "");
        form.show();
        QStringList lines;
        for (int i = 0; i < form.ListBoxTested->count(); ++i)
            lines << form.ListBoxTested->item(i)->text();
        EXPECT_EQ(lines, c.lines) << c.what;
        EXPECT_EQ(form.GroupBoxTested->isHidden(), c.lines.isEmpty()) << c.what;
        EXPECT_EQ(dialogs.texts(), c.messages) << c.what;
        EXPECT_TRUE(form.InstallerVersionLabel->text().startsWith("Compiled ")) << c.what;
        EXPECT_EQ(form.FileNameLabel->text(), "Installer's SOFTWARE_VERSION=01.19.00");
        EXPECT_EQ(form.DescriptionLabel->text(), "Conditionals: USE_OSVERSIONINFOEX=1 USE_GetNativeSystemInfo=1");
        form.close();
    }
}

TEST_F(InstallForm, DiagnosticButtonRevealsThePanel)
{
    TMainForm form(disk.program, "");
    form.show();
    EXPECT_TRUE(form.GroupBoxDiagnostic->isHidden());
    form.btnViewDiagnostic->click();
    EXPECT_FALSE(form.GroupBoxDiagnostic->isHidden());
    EXPECT_TRUE(form.btnViewDiagnostic->isHidden());
    EXPECT_EQ(form.GroupBoxDiagnostic->geometry().bottom(), form.height() - 1);
    EXPECT_EQ(form.GroupBox2->geometry().bottom(), form.GroupBoxDiagnostic->geometry().top() - 1);
    form.close();
}

TEST_F(InstallForm, EmptiedFolderIsRefusedAndTheWindowStaysOpen)
{
    TMainForm form(disk.program, "");
    form.show();
    dialogs.clear();
    form.FolderNameEdit->clear();
    form.ActionButton->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(dialogs.texts(), QStringList({"The destination folder is empty. Enter the folder for the program files."}));
    EXPECT_FALSE(QFileInfo::exists(dir.windowsFolder() + "/UnTorva.exe"));
    form.close();
}

TEST_F(InstallForm, ExitChangesNothing)
{
    EXPECT_EQ(runWith(disk.program, "", [](TMainForm& form) { form.ExitButton->click(); }), 0);
    EXPECT_FALSE(QFileInfo::exists(dir.windowsFolder() + "/UnTorva.exe"));
    EXPECT_FALSE(QFileInfo::exists("/proposed/Kit"));
}

// From the disk to the menu and back, as a user does it: install, then the registered uninstall
// command, which starts the uninstaller with the installed manifest.
TEST_F(InstallForm, InstallThenTheRegisteredUninstallCommandLeaveOnlyTheUninstaller)
{
    const QString destination = dir.path("home/Torva EVKIT");
    EXPECT_EQ(runWith(disk.program, "",
                      [&](TMainForm& form) {
                          form.FolderNameEdit->setText(destination);
                          form.ActionButton->click();
                      }),
              0);
    EXPECT_EQ(dialogs.texts().last(), "Installation is complete.");
    EXPECT_TRUE(QFileInfo::exists(destination + "/KRT2910"));
    const auto command = install::readRegistry(install::RegistryRoot::LocalMachine)
                             .tree.value("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Torva EVKIT",
                                         "UninstallString");
    ASSERT_TRUE(command.has_value());
    const QString uninstaller = dir.windowsFolder() + "/UnTorva.exe";
    ASSERT_TRUE(command->startsWith(uninstaller + ' '));

    // The system passes the rest of the command line as the uninstaller's arguments.
    const QStringList words = command->mid(uninstaller.size() + 1).split(' ');
    dialogs.clear();
    EXPECT_EQ(runWith(uninstaller, install::commandLineText(words),
                      [](TMainForm& form) {
                          EXPECT_TRUE(form.removeMode());
                          form.ActionButton->click();
                      }),
              0);
    EXPECT_EQ(dialogs.texts(), QStringList({"Removal is complete."}));
    EXPECT_FALSE(QFileInfo::exists(destination));
    QStringList left;
    for (const QString& folder : {dir.dataHome(), dir.configHome(), dir.windowsFolder()}) {
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext())
            left << files.next();
    }
    EXPECT_EQ(left, QStringList({uninstaller}));
    for (const auto root : {install::RegistryRoot::LocalMachine, install::RegistryRoot::ClassesRoot}) {
        const install::RegistryTree tree = install::readRegistry(root).tree;
        for (const auto& key : tree.keys())
            EXPECT_TRUE(key.values.isEmpty()) << key.path.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(uninstaller));

    // A second removal finds no manifest.
    dialogs.clear();
    EXPECT_EQ(runWith(uninstaller, install::commandLineText(words)), 2);
}

}  // namespace
