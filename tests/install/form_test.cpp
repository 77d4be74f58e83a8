/*
 * Drives the installer's window in install, remove and verify mode and checks its texts, messages,
 * exit codes and effects on disk and registry. The InstallForm fixture gives each test its own
 * folders, a disk with a manifest and recorded message boxes. Some tests build a TMainForm
 * directly and click its buttons; others go through runWith, which runs the whole program and lets
 * a step act on the open window from a timer. Tests that need another manifest write it before the
 * form is built. The last test follows an installation through the registered uninstall command to
 * its removal.
 */
#include "tests/install/install_fixture.h"
#include "install/window/install_program.h"
#include "install/core/system/os_name.h"
#include "tests/install/redirected_locations.h"
#include "install/core/registry/registry.h"
#include "install/core/manifest/startup.h"
#include "install/window/main_window.h"
#include "tests/support/odd_files.h"

#include "tests/support/scripted_dialogs.h"
#include "tests/support/form_child.h"
#include "ui/qt_dialogs.h"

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
#include <QImage>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#include <sys/stat.h>

#include <gtest/gtest.h>

using ui::test::child;

namespace {

using install::test::Disk;
using install::test::readFile;
using install::test::RedirectedLocations;
using install::test::writeFile;

// The system the window runs on in these tests, whatever machine runs them.
install::OsFacts testFacts()
{
    return install::test::fixedOsFacts("Test OS 12");
}

// The same name as in testFacts; the two must change together, since [Tested] entries are matched
// against the running system's name.
const QString testOs = "Test OS 12";
// Version, build and architecture come from fixedOsFacts and not from the machine, so a change to
// that helper has to be repeated here.
const QString testOsLine = "Operating System: 6.1 build 5 Test OS 12 x86_64";

TMainForm* openForm()
{
    // Closed or hidden forms stay among the top-level widgets as long as they exist, so visibility
    // decides. Null means that no window is open.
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
    // The timer is set before the window exists and fires only once an event loop runs, which is
    // when the program waits for the user. If no form is open by then the step is skipped
    // silently, so a test has to check something that the step brought about.
    if (step)
        QTimer::singleShot(0, [step] {
            if (TMainForm* form = openForm())
                step(*form);
        });
    // A local object: a run that ends in time takes the pending timer with it, so it cannot close
    // the window of a later test.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (TMainForm* form = openForm())
            form->close();
    });
    guard.start(20000);
    return install::runInstaller(programFile, commandLine, testFacts());
}

class InstallForm : public ::testing::Test {
protected:
    // Declared before disk, whose initializer uses it; members are built in the order of their
    // declaration.
    RedirectedLocations dir;
    ui::ScriptedDialogs dialogs;
    // The running system is listed as supported so that showing the window brings up no warning.
    // With an empty [Tested] section it would, as the test of the show event checks.
    Disk disk = install::test::makeDisk(dir, install::test::diskMain + install::test::diskSections + "[Tested]\n" +
                                                 testOs.toUtf8() + "=Supported\n");
};

TEST_F(InstallForm, ModeTexts)
{
    const QString installed = dir.path("My Kit");
    // Stored as Uninst.ini while the remove row asks for UNINST.INI, so the file has to be found
    // whatever the case of its name. The folder name holds a space, and the command line must
    // still be taken as one path.
    writeFile(installed + "/Uninst.ini", "[Main]\nPath=" + installed.toUtf8() + "\nGroup=Torva EVKIT\n");
    const struct {
        const char* what;
        QString programFile;
        QString commandLine;
        bool removeMode;
        QString caption;
        QString action;
        QString exit;
        // label1, label2 and label3 are compared with LabelPurpose, FolderNameLabel and
        // GroupNameLabel, in that order.
        QString label1;
        QString label2;
        QString label3;
        QString status;
        QString folder;
        QString diskVersion;
    } cases[] = {
        {"install", disk.program, "", false, "Install Torva Evaluation Kit Software", "Install",
         "Exit Without Installing", "This install program copies files and creates shortcut icons on the Start Menu.",
         "Files will be copied to a new folder called:",
         "Icons will be created under the Start Menu, in a group called:",
         "Click the Install button to begin copying files.", "/proposed/Kit", "Torva EVKIT version 1.0"},
        {"remove", dir.windowsFolder() + "/UnTorva.exe", installed + "/UNINST.INI", true,
         "Remove Torva Evaluation Kit Software", "Remove", "Exit Without Removing",
         "This un-install program deletes files and Start Menu shortcut icons.",
         "The files themselves are stored in a folder called:", "The Start Menu group for this program is called:",
         "Click the Remove button to remove this software from your computer.", installed, "Torva EVKIT"},
    };
    for (const auto& c : cases) {
        TMainForm form(c.programFile, c.commandLine, testFacts());
        ASSERT_FALSE(form.startupFailed()) << c.what;
        EXPECT_EQ(form.removeMode(), c.removeMode) << c.what;
        EXPECT_EQ(form.windowTitle(), c.caption) << c.what;
        EXPECT_EQ(child<QPushButton>(form, "ActionButton")->text(), c.action) << c.what;
        EXPECT_EQ(child<QPushButton>(form, "ExitButton")->text(), c.exit) << c.what;
        // The form is never shown in this test, so isVisible() would be false for every child;
        // isHidden() tells whether the form itself hid the button.
        EXPECT_EQ(child<QPushButton>(form, "btnVerifyFiles")->isHidden(), c.removeMode) << c.what;
        EXPECT_EQ(child<QLabel>(form, "LabelVerifyStatus")->isHidden(), c.removeMode) << c.what;
        // The text is the same in both modes; in remove mode the label is only hidden.
        EXPECT_EQ(child<QLabel>(form, "LabelVerifyStatus")->text(),
                  "Click \"Verify Files\" to check the installation disk.")
            << c.what;
        EXPECT_EQ(child<QLabel>(form, "LabelPurpose")->text(), c.label1) << c.what;
        EXPECT_EQ(child<QLabel>(form, "FolderNameLabel")->text(), c.label2) << c.what;
        EXPECT_EQ(child<QLabel>(form, "GroupNameLabel")->text(), c.label3) << c.what;
        EXPECT_EQ(child<QLabel>(form, "StatusLabel")->text(), c.status) << c.what;
        EXPECT_EQ(child<QLineEdit>(form, "FolderNameEdit")->text(), c.folder) << c.what;
        // When removing, the folder is the manifest's Path and cannot be edited; when installing
        // it is a proposal that the user may change.
        EXPECT_EQ(child<QLineEdit>(form, "FolderNameEdit")->isReadOnly(), c.removeMode) << c.what;
        EXPECT_EQ(child<QLineEdit>(form, "GroupNameEdit")->text(), "Torva EVKIT") << c.what;
        EXPECT_EQ(child<QLabel>(form, "LabelDiskVersion")->text(), c.diskVersion) << c.what;
        EXPECT_EQ(form.detectedOsName(), testOs) << c.what;
        EXPECT_EQ(child<QLabel>(form, "LabelOS")->text(), testOsLine) << c.what;
        // The designed size, wider where the title needs more.
        EXPECT_EQ(form.size(), QSize(std::max(500, ui::captionWidth(c.caption)), 430)) << c.what;
    }
}

// The manifest is 8-bit text: Latin-1 bytes show as their Latin-1 letters, UTF-8 as UTF-8.
TEST_F(InstallForm, EightBitManifestTextsShowAsWritten)
{
    const struct {
        const char* what;
        QByteArray main;
        QString group;
        // The group, followed by the word "version" and the number only where the manifest has a
        // Version: the UTF-8 row has none and shows the group alone.
        QString diskVersion;
    } cases[] = {
        {"Latin-1", "[Main]\nPath=/k\nGroup=Torva \xC9VKIT\nVersion=1.\xB2\n", "Torva \u00C9VKIT",
         "Torva \u00C9VKIT version 1.\u00B2"},
        {"UTF-8", "[Main]\nPath=/k\nGroup=Torva \xC3\x89VKIT\n", "Torva \u00C9VKIT", "Torva \u00C9VKIT"},
    };
    for (const auto& c : cases) {
        // Replaces the fixture's manifest, so the form has to be built after this line.
        writeFile(disk.manifest, c.main);
        TMainForm form(disk.program, "", testFacts());
        EXPECT_EQ(child<QLineEdit>(form, "GroupNameEdit")->text(), c.group) << c.what;
        EXPECT_EQ(child<QLabel>(form, "LabelDiskVersion")->text(), c.diskVersion) << c.what;
    }
}

TEST_F(InstallForm, ProposedFolderInTheHomeFolder)
{
    const Disk home = install::test::makeDisk(dir, "[Main]\nPath=~/Torva EVKIT\nGroup=Kit\n");
    TMainForm form(home.program, "", testFacts());
    // The ~ in Path becomes the redirected home folder, and the space in the folder name is kept.
    EXPECT_EQ(child<QLineEdit>(form, "FolderNameEdit")->text(), dir.path("home") + "/Torva EVKIT");
}

TEST_F(InstallForm, ManifestThatCannotBeUsedEndsWithExitCode2)
{
    const QString notFound = "Error: Torva EV Kit installer can't find UNINST.INI file.\n%1 was not found.";
    const QString incomplete =
        "Error: Torva EV Kit installer can't find UNINST.INI file.\n%1 has no [Main] Path or Group.";
    // In the remove row the disk holds a usable manifest, yet the missing one is reported: a path
    // on the command line is not replaced by the disk's manifest. A check that has no manifest
    // gives 2, not the 1 of a check that failed.
    const struct {
        const char* what;
        QString commandLine;
        QByteArray manifest;
        QString message;
    } cases[] = {
        {"no manifest on the disk", "", QByteArray(), notFound.arg(disk.manifest)},
        {"no Group", "", "[Main]\nPath=/p\n", incomplete.arg(disk.manifest)},
        {"empty Path", "", "[Main]\nPath=\nGroup=G\n", incomplete.arg(disk.manifest)},
        {"removing without a manifest", dir.path("nowhere/Uninst.ini"), "[Main]\nPath=/p\nGroup=G\n",
         notFound.arg(dir.path("nowhere/Uninst.ini"))},
        {"verifying without a manifest", "--verify", QByteArray(), notFound.arg(disk.manifest)},
    };
    for (const auto& c : cases) {
        // An empty manifest in a row means no file at all, so the file left by the row before has
        // to go first.
        QFile::remove(disk.manifest);
        if (!c.manifest.isEmpty())
            writeFile(disk.manifest, c.manifest);
        dialogs.clear();
        EXPECT_EQ(runWith(disk.program, c.commandLine), 2) << c.what;
        // The lines below index the first message, so the test stops here if there is none.
        ASSERT_EQ(dialogs.shown().size(), 1u) << c.what;
        EXPECT_EQ(dialogs.shown()[0].text, c.message);
        // Without a usable manifest the caption is the working folder. After a good start it is
        // the group and version, as InstallAfterAFailedCheckReportsTheFailure checks.
        EXPECT_EQ(dialogs.shown()[0].caption, QDir::currentPath());
        EXPECT_EQ(dialogs.shown()[0].type, ui::MessageType::Error);
        EXPECT_EQ(openForm(), nullptr);
    }
}

// A manifest that is no regular file, or too large to be one, ends the start as a missing one
// does, and the message says why; nothing waits for a FIFO's writer.
TEST_F(InstallForm, ManifestThatCannotBeReadSaysWhy)
{
    const QString cannotRead = "Error: Torva EV Kit installer can't find UNINST.INI file.\n%1 cannot be read: %2.";
    const QString fifo = dir.path("fifo/Uninst.ini");
    QDir().mkpath(dir.path("fifo"));
    // A plain open of a FIFO for reading blocks until a writer comes, and none does. The timer in
    // runWith could not end such a run, because it needs a running event loop.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.path("folder/Uninst.ini");
    // mkpath creates the whole path, so Uninst.ini itself is a folder here.
    QDir().mkpath(folder);
    const QString huge = dir.path("huge/Uninst.ini");
    QDir().mkpath(dir.path("huge"));
    // The text at the start is a usable manifest, so only the size, one byte over the limit, can
    // be the ground for refusing the file.
    ASSERT_TRUE(oddfiles::writeSparseFile(huge, "[Main]\nPath=/p\nGroup=G\n", install::IniFile::maxFileSize + 1));
    const struct {
        QString manifest;
        QString reason;
    } cases[] = {
        {fifo, "not a regular file"},
        {folder, "not a regular file"},
        {huge, QStringLiteral("larger than %1 bytes").arg(install::IniFile::maxFileSize)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.manifest.toStdString());
        dialogs.clear();
        EXPECT_EQ(runWith(disk.program, c.manifest), 2);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        // One call with both texts fills %1 and %2 together, so a percent sign in the path is not
        // taken for a placeholder.
        EXPECT_EQ(dialogs.shown()[0].text, cannotRead.arg(c.manifest, c.reason));
        EXPECT_EQ(openForm(), nullptr);
    }
}

TEST_F(InstallForm, VerifyOnStartThatPassesEndsWithExitCode0)
{
    // The size is read from the file on the disk, so the check passes whatever the length of
    // KRT2910.
    writeFile(disk.manifest, install::test::diskMain + "[Size]\nKRT2910=" +
                                 QByteArray::number(QFileInfo(disk.folder + "/KRT2910").size()) + "\n");
    // The blanks after --verify must not matter. No step is passed, so the run has to end by
    // itself and not wait for the user.
    EXPECT_EQ(runWith(disk.program, "--verify  "), 0);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(InstallForm, VerifyOnStartThatFailsWaitsForTheUserAndEndsWithExitCode1)
{
    writeFile(disk.manifest, install::test::diskMain + "FILE4=missing.dat,M\n");
    // Filled while the window is open, as the test has no form to ask once runWith has returned.
    QString statusWhileOpen;
    EXPECT_EQ(runWith(disk.program, "--verify",
                      [&](TMainForm& form) {
                          // The check is posted by the show event; let it run first.
                          QTimer::singleShot(0, &form, [&] {
                              statusWhileOpen = child<QLabel>(form, "LabelVerifyStatus")->text();
                              // The failed check leaves the window open, so the step has to leave
                              // by the button. The exit code 1 then comes from the check: the same
                              // button gives 0 in ExitChangesNothing.
                              child<QPushButton>(form, "ExitButton")->click();
                          });
                      }),
              1);
    EXPECT_EQ(statusWhileOpen, "Verification Failed! missing file missing.dat");
}

TEST_F(InstallForm, InstallAfterAFailedCheckReportsTheFailure)
{
    writeFile(disk.manifest, install::test::diskMain + "FILE4=missing.dat,M\n");
    TMainForm form(disk.program, "", testFacts());
    // A folder of this test, as the proposed /proposed/Kit lies outside its folders.
    child<QLineEdit>(form, "FolderNameEdit")->setText(dir.path("Kit"));
    // click() runs the whole check before it returns, so its results can be read on the next lines
    // without an event loop.
    child<QPushButton>(form, "btnVerifyFiles")->click();
    EXPECT_EQ(form.exitCode(), 1);
    EXPECT_EQ(form.failureText(), "Error: missing file missing.dat");
    // A failed check also leaves the bar full.
    EXPECT_EQ(child<QProgressBar>(form, "RunProgressBar")->value(),
              child<QProgressBar>(form, "RunProgressBar")->maximum());
    child<QPushButton>(form, "ActionButton")->click();
    // The failure text from above comes first, then the copying error for the same file. The
    // system is asked for its ENOENT text because the wording depends on platform and language.
    EXPECT_EQ(dialogs.texts().last(),
              "Installation failed.\nError: missing file missing.dat\nmissing.dat was not copied: " +
                  QString::fromLocal8Bit(std::strerror(ENOENT)));
    EXPECT_EQ(dialogs.shown().back().caption, "Torva EVKIT version 1.0");
}

TEST_F(InstallForm, ShowEventListsTestedPlatformsAndWarnsAboutTheRunningOne)
{
    const QString& os = testOs;
    const struct {
        const char* what;
        QByteArray tested;
        // Supported shows as PASS and Unsupported as FAIL. The entry "Test OS 12 edition" counts
        // for the running "Test OS 12", so an entry may say more than the bare name and still
        // prevent the warning.
        QStringList lines;
        QStringList messages;
    } cases[] = {
        {"not listed", "", {}, {"This software has not been tested on " + os + "."}},
        {"supported", os.toUtf8() + " edition=Supported\n", {"PASS: " + os + " edition"}, {}},
        {"unsupported",
         "Other=Supported\n" + os.toUtf8() + "=Unsupported\n",
         {"PASS: Other", "FAIL: " + os},
         {"This software does not support " + os + "."}},
    };
    for (const auto& c : cases) {
        writeFile(disk.manifest, install::test::diskMain + "[Tested]\n" + c.tested);
        dialogs.clear();
        TMainForm form(disk.program, "", testFacts());
        // show() delivers the show event before it returns, so the list and the messages are
        // complete without an event loop.
        form.show();
        QStringList lines;
        for (int i = 0; i < child<QListWidget>(form, "ListBoxTested")->count(); ++i)
            lines << child<QListWidget>(form, "ListBoxTested")->item(i)->text();
        EXPECT_EQ(lines, c.lines) << c.what;
        EXPECT_EQ(child<QGroupBox>(form, "GroupBoxTested")->isHidden(), c.lines.isEmpty()) << c.what;
        EXPECT_EQ(dialogs.texts(), c.messages) << c.what;
        EXPECT_TRUE(child<QLabel>(form, "InstallerVersionLabel")->text().startsWith("Compiled ")) << c.what;
        EXPECT_EQ(child<QLabel>(form, "FileNameLabel")->text(), "Installer's SOFTWARE_VERSION=01.19.00");
        EXPECT_EQ(child<QLabel>(form, "DescriptionLabel")->text(),
                  "Conditionals: USE_OSVERSIONINFOEX=1 USE_GetNativeSystemInfo=1");
        form.close();
    }
}

TEST_F(InstallForm, DiagnosticButtonRevealsThePanel)
{
    TMainForm form(disk.program, "", testFacts());
    form.show();
    EXPECT_TRUE(child<QGroupBox>(form, "GroupBoxDiagnostic")->isHidden());
    child<QPushButton>(form, "btnViewDiagnostic")->click();
    EXPECT_FALSE(child<QGroupBox>(form, "GroupBoxDiagnostic")->isHidden());
    EXPECT_TRUE(child<QPushButton>(form, "btnViewDiagnostic")->isHidden());
    // QRect::bottom() is the last row inside the rectangle, top + height - 1. A box at y 400 that
    // is 200 high ends at row 599, which is the last row of a window 600 high.
    EXPECT_EQ(child<QGroupBox>(form, "GroupBoxDiagnostic")->geometry().bottom(), form.height() - 1);
    // The two boxes touch without gap or overlap: if the diagnostic box starts at row 400, the box
    // above it ends at row 399.
    EXPECT_EQ(child<QGroupBox>(form, "GroupBoxDestination")->geometry().bottom(),
              child<QGroupBox>(form, "GroupBoxDiagnostic")->geometry().top() - 1);
    form.close();
}

TEST_F(InstallForm, EmptiedFolderIsRefusedAndTheWindowStaysOpen)
{
    TMainForm form(disk.program, "", testFacts());
    form.show();
    // Drops whatever showing the window brought up, so the list compared below holds only the
    // refusal.
    dialogs.clear();
    child<QLineEdit>(form, "FolderNameEdit")->clear();
    child<QPushButton>(form, "ActionButton")->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(dialogs.texts(),
              QStringList({"The destination folder is empty. Enter the folder for the program files."}));
    // An installation puts UnTorva.exe in the Windows folder, so its absence shows that the run
    // was refused before that step.
    EXPECT_FALSE(QFileInfo::exists(dir.windowsFolder() + "/UnTorva.exe"));
    form.close();
}

// Return presses the default button wherever the focus is, unless a button has it: that button
// is pressed, as in a dialog. Each press is one.
TEST_F(InstallForm, ReturnPressesTheDefaultButton)
{
    TMainForm form(disk.program, "", testFacts());
    form.show();
    // A widget gets the keyboard focus only in the active window, so the setFocus calls below
    // depend on this.
    QApplication::setActiveWindow(&form);
    const QString refused = "The destination folder is empty. Enter the folder for the program files.";
    for (QWidget* focus : std::initializer_list<QWidget*>{
             child<QLineEdit>(form, "FolderNameEdit"), child<QLineEdit>(form, "GroupNameEdit"),
             child<QListWidget>(form, "ListBoxTested"), child<QPushButton>(form, "ActionButton")}) {
        SCOPED_TRACE(focus->metaObject()->className());
        dialogs.clear();
        // An empty folder turns each press of the default button into a refusal with one message
        // and no installation, so counting messages counts presses.
        child<QLineEdit>(form, "FolderNameEdit")->clear();
        focus->setFocus();
        for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(focus, key);
        // Two keys give two messages: a press handled twice would add a third, and a lost one
        // would leave a gap.
        EXPECT_EQ(dialogs.texts(), QStringList({refused, refused}));
    }
    // Return must now press Exit and not the default button, so the window closes and no refusal
    // is needed.
    child<QPushButton>(form, "ExitButton")->setFocus();
    QTest::keyClick(child<QPushButton>(form, "ExitButton"), Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
}

// Once a run has done its work the window offers nothing but to leave; a refused run changes
// nothing.
TEST_F(InstallForm, AfterARunTheButtonsOfferOnlyToLeave)
{
    TMainForm form(disk.program, "", testFacts());
    form.show();
    // A folder that is not an absolute path is refused, which leaves the buttons as they were.
    child<QLineEdit>(form, "FolderNameEdit")->setText("relative");
    child<QPushButton>(form, "ActionButton")->click();
    EXPECT_EQ(child<QPushButton>(form, "ExitButton")->text(), "Exit Without Installing");
    EXPECT_TRUE(child<QPushButton>(form, "ActionButton")->isEnabled());

    dialogs.clear();
    child<QLineEdit>(form, "FolderNameEdit")->setText(dir.path("Kit"));
    child<QPushButton>(form, "ActionButton")->click();
    EXPECT_EQ(dialogs.texts(), QStringList({"Installation is complete."}));
    // The shorter text appears only after a finished run; the refused one above kept "Exit Without
    // Installing".
    EXPECT_EQ(child<QPushButton>(form, "ExitButton")->text(), "Exit");
    EXPECT_FALSE(child<QPushButton>(form, "ActionButton")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(form, "btnVerifyFiles")->isEnabled());
}

// The first column of a picture's rows from top to bottom (excluded) where something dark is drawn.
int firstInkColumn(const QImage& picture, int top, int bottom)
{
    // Columns form the outer loop, so the first hit is the leftmost dark pixel of all the rows,
    // not that of the top row.
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = top; y < bottom; ++y) {
            // qGray gives 0 for black and 255 for white. Below 100 only clearly dark pixels count,
            // which leaves out a light background and the pale edges of letters.
            if (qGray(picture.pixel(x, y)) < 100)
                return x;
        }
    }
    // Nothing dark in these rows; a caller must not take this for a column.
    return -1;
}

// Each heading's text starts where the text of the labels under it does.
TEST_F(InstallForm, HeadingsKeepTheMarginOfTheirControls)
{
    TMainForm form(disk.program, "", testFacts());
    form.show();
    // The diagnostic box is hidden at first and has to be revealed before its heading and labels
    // can be measured.
    child<QPushButton>(form, "btnViewDiagnostic")->click();
    const struct {
        QGroupBox* box;
        QLabel* label;
    } cases[] = {
        {child<QGroupBox>(form, "GroupBoxDestination"), child<QLabel>(form, "FolderNameLabel")},
        {child<QGroupBox>(form, "GroupBoxDiagnostic"), child<QLabel>(form, "InstallerVersionLabel")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->title().toStdString());
        // The rows of the picture and label->y() agree only while the label sits directly in the
        // box, since y() is measured in the parent widget.
        const QImage picture = c.box->grab().toImage();
        // The heading is looked for above the label and the label's text from its own top on. With
        // a label at y 20 the heading's rows are 0 to 18.
        const int heading = firstInkColumn(picture, 0, c.label->y() - 1);
        const int label = firstInkColumn(picture, c.label->y(), c.label->geometry().bottom());
        // Without this stop, two blank areas would both give -1 and pass as equal.
        ASSERT_GE(label, 0);
        // One column of play, as different first letters do not begin at exactly the same distance
        // from the margin.
        EXPECT_NEAR(heading, label, 1);
    }
    form.close();
}

TEST_F(InstallForm, ExitChangesNothing)
{
    // Leaving without a run gives 0, the same code as a successful installation, so the two lines
    // below check that nothing was written.
    EXPECT_EQ(runWith(disk.program, "", [](TMainForm& form) { child<QPushButton>(form, "ExitButton")->click(); }), 0);
    EXPECT_FALSE(QFileInfo::exists(dir.windowsFolder() + "/UnTorva.exe"));
    EXPECT_FALSE(QFileInfo::exists("/proposed/Kit"));
}

// From the disk to the menu and back, as a user does it: install, then the registered uninstall
// command, which starts the uninstaller with the installed manifest.
TEST_F(InstallForm, InstallThenTheRegisteredUninstallCommandLeaveOnlyTheUninstaller)
{
    // The space in the folder name matters further down, where the uninstall command is split at
    // blanks.
    const QString destination = dir.path("home/Torva EVKIT");
    EXPECT_EQ(runWith(disk.program, "",
                      [&](TMainForm& form) {
                          child<QLineEdit>(form, "FolderNameEdit")->setText(destination);
                          child<QPushButton>(form, "ActionButton")->click();
                      }),
              0);
    EXPECT_EQ(dialogs.texts().last(), "Installation is complete.");
    EXPECT_TRUE(QFileInfo::exists(destination + "/KRT2910"));
    const auto command =
        install::readRegistry(install::RegistryRoot::LocalMachine)
            .tree.value("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Torva EVKIT", "UninstallString");
    // The value is optional and is dereferenced below, so the test cannot go on without it.
    ASSERT_TRUE(command.has_value());
    const QString uninstaller = dir.windowsFolder() + "/UnTorva.exe";
    ASSERT_TRUE(command->startsWith(uninstaller + ' '));

    // The system passes the rest of the command line as the uninstaller's arguments.
    const QStringList words = command->mid(uninstaller.size() + 1).split(' ');
    dialogs.clear();
    EXPECT_EQ(runWith(uninstaller, install::commandLineText(words),
                      [](TMainForm& form) {
                          // The mode follows from the start with the installed manifest; nothing
                          // else in this run asks for a removal.
                          EXPECT_TRUE(form.removeMode());
                          child<QPushButton>(form, "ActionButton")->click();
                      }),
              0);
    EXPECT_EQ(dialogs.texts(), QStringList({"Removal is complete."}));
    EXPECT_FALSE(QFileInfo::exists(destination));
    QStringList left;
    for (const QString& folder : {dir.dataHome(), dir.configHome(), dir.windowsFolder()}) {
        // Hidden files count, folders do not: an empty folder that stays behind in these places
        // does not show in the list.
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext())
            left << files.next();
    }
    EXPECT_EQ(left, QStringList({uninstaller}));
    for (const auto root : {install::RegistryRoot::LocalMachine, install::RegistryRoot::ClassesRoot}) {
        const install::RegistryTree tree = install::readRegistry(root).tree;
        // Keys may stay in the registry after the removal, but none of them may still hold a
        // value.
        for (const auto& key : tree.keys())
            EXPECT_TRUE(key.values.isEmpty()) << key.path.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(uninstaller));

    // A second removal finds no manifest.
    dialogs.clear();
    // The words still name the manifest that the first removal deleted, so the start ends with 2,
    // the code for a manifest that cannot be used.
    EXPECT_EQ(runWith(uninstaller, install::commandLineText(words)), 2);
}

}  // namespace
