/*
 * Runs whole installs and removals against a disk, registry, menu and home folder that all lie in
 * redirected locations, then looks at what is left there. A run takes a manifest and settings,
 * sends commands to a recording conversation and progress to a recording view, and shows its
 * messages through scripted dialogs. An outcome of Finished only says that the run went to its
 * end: whether it succeeded is told by the last dialog. Tests that do two runs therefore clear the
 * recorded dialogs in between or count both. Refused means that the run stopped before it changed
 * anything.
 */
#include "install/core/menu/desktop_menu.h"
#include "install/core/runs/disk_check.h"
#include "tests/install/install_fixture.h"
#include "install/core/runs/install_run.h"
#include "tests/install/recording_view.h"
#include "tests/install/redirected_locations.h"
#include "install/core/registry/registry.h"
#include "install/core/runs/removal_run.h"

#include "tests/support/scripted_dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace {

using namespace install;
using install::test::Disk;
using install::test::readFile;
using install::test::RecordingConversation;
using install::test::RecordingView;
using install::test::RedirectedLocations;
using install::test::writeFile;

// Files named with bytes that need not be UTF-8.
void writeBytesNamed(const QByteArray& path, const QByteArray& contents)
{
    // The stream takes the path as raw bytes, with no conversion from a QString. It does not
    // create folders, so the disk must have been made first.
    std::ofstream(path.constData(), std::ios::binary) << contents.toStdString();
}

QByteArray readBytesNamed(const QByteArray& path)
{
    // A file that cannot be opened reads as empty, so a missing copy shows up as a mismatch with
    // the expected contents.
    std::ifstream file(path.constData(), std::ios::binary);
    return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(file), {}));
}

const QString uninstallKeyPath = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Torva EVKIT");

// GoogleTest makes a new fixture for each test, so every test starts with its own folders, a
// default disk and empty recordings. The helpers cover the usual run; tests that need another
// manifest or conversation call runInstall and runRemoval directly.
class InstallRun : public ::testing::Test {
protected:
    // The proposed folder must equal the one written in the disk's manifest. The run replaces it
    // with the real destination in registry values, so /proposed/Kit/KRT2910 %1 ends up as the
    // destination followed by /KRT2910 %1.
    RunSettings settingsFor(const QString& destination, const QString& group = "Torva EVKIT")
    {
        RunSettings settings;
        settings.sourceFolder = disk.folder;
        settings.programFile = disk.program;
        settings.proposedFolder = "/proposed/Kit";
        settings.destination = destination;
        settings.group = group;
        return settings;
    }

    RunOutcome install(const RunSettings& settings)
    {
        return runInstall(IniFile(disk.manifest), settings, conversation, view);
    }

    // Folder and group come from the installed manifest and not from the test, so a removal
    // through this helper works only if the install stored both correctly. Mismatched settings
    // need a direct call to runRemoval.
    RunOutcome remove(const QString& installedManifest)
    {
        const IniFile manifest(installedManifest);
        RunSettings settings;
        settings.destination = manifest.readString("Main", "Path", {});
        settings.group = manifest.readString("Main", "Group", {});
        return runRemoval(manifest, settings, conversation, view);
    }

    // Entries, group directories and group menus live in three separate folders. Joining them lets
    // one check show that a run left no menu file of any kind.
    QStringList menuFiles() const
    {
        QStringList files;
        for (const QString& folder : {dir.dataHome() + "/applications", dir.dataHome() + "/desktop-directories",
                                      dir.configHome() + "/menus/applications-merged"})
            files << QDir(folder).entryList(QDir::Files);
        return files;
    }

    // The order of these members matters: disk, destination and uninstaller are computed from dir,
    // and members are initialised in the order they are declared. Moving dir below them would use
    // it before it exists.
    RedirectedLocations dir;
    Disk disk = install::test::makeDisk(dir);
    ui::ScriptedDialogs dialogs;
    RecordingView view;
    RecordingConversation conversation;
    // The blank in the folder name is on purpose: it makes the quoting in menu commands visible.
    const QString destination = dir.path("home/My Kit");
    const QString uninstaller = dir.windowsFolder() + "/UnTorva.exe";
};

TEST_F(InstallRun, WholeInstallThenWholeRemoval)
{
    ASSERT_EQ(install(settingsFor(destination)), RunOutcome::Finished);

    for (const char* name : {"KRT2910", "readme.txt", "help.hlp", "Uninst.ini"})
        EXPECT_TRUE(QFileInfo(destination + '/' + name).isFile()) << name;
    // The disk's read-me is read-only. A copy that kept those permissions would leave the user
    // with a file that cannot be edited.
    EXPECT_TRUE(QFileInfo(destination + "/readme.txt").permissions() & QFileDevice::WriteOwner);
    EXPECT_TRUE(QFileInfo(destination + "/KRT2910").isExecutable());
    EXPECT_EQ(readFile(dir.windowsFolder() + "/ShellNew/template.kcm"), "template");
    // The uninstaller is the install program itself, copied under another name into the Windows
    // folder.
    EXPECT_EQ(readFile(uninstaller), readFile(disk.program));
    EXPECT_TRUE(QFileInfo(uninstaller).isExecutable());

    const IniFile installed(destination + "/Uninst.ini");
    EXPECT_EQ(installed.readString("Main", "Path", {}), destination);
    EXPECT_EQ(installed.readString("Main", "Group", {}), "Torva EVKIT");
    EXPECT_EQ(installed.readSectionValues("RegKeysToRemove"), QStringList({"K1=HKCR\\.kcm", "K2=HKCR\\Kit.Font"}));
    // Path and Group are changed in the installed copy only; the disk's own manifest must stay as
    // it was, byte for byte.
    EXPECT_EQ(readFile(disk.manifest), install::test::diskMain + install::test::diskSections);

    // The registry and the program manager get this plain form. The menu entry checked further
    // down holds the same command with the manifest path in quotes, because that path contains a
    // blank.
    const QString uninstallCommand = uninstaller + ' ' + destination + "/Uninst.ini";
    const RegistryTree machine = readRegistry(RegistryRoot::LocalMachine).tree;
    EXPECT_EQ(machine.value(uninstallKeyPath, "DisplayName"), "Torva EVKIT");
    EXPECT_EQ(machine.value(uninstallKeyPath, "UninstallString"), uninstallCommand);
    const RegistryTree classes = readRegistry(RegistryRoot::ClassesRoot).tree;
    EXPECT_EQ(classes.value(".kcm", ""), "Kit.Font");
    EXPECT_EQ(classes.value("Kit.Font\\shell\\open\\command", ""), destination + "/KRT2910 %1");

    // Each item is a ReplaceItem followed by an AddItem, and the group is created before any of
    // them. Of the three files only FILE1 carries ICON, so the kit program and the uninstaller are
    // the only items.
    EXPECT_EQ(conversation.commands,
              QStringList(
                  {"[CreateGroup(\"Torva EVKIT\")][ShowGroup(\"Torva EVKIT\",1)]", "[ReplaceItem(\"Evaluation Kit\")]",
                   "[AddItem(\"" + destination + "/KRT2910\",\"Evaluation Kit\")]", "[ReplaceItem(\"UnInstall\")]",
                   "[AddItem(" + uninstallCommand + ",\"UnInstall\",\"" + uninstaller + "\",\"0\",\"0\",\"0\",\"" +
                       dir.windowsFolder() + "\")]"}));
    EXPECT_TRUE(QFileInfo::exists(menu::groupFile("Torva EVKIT")));
    EXPECT_TRUE(readFile(menu::itemFile("Torva EVKIT", "Evaluation Kit"))
                    .contains("\nExec=\"" + destination.toUtf8() + "/KRT2910\"\n"));
    EXPECT_TRUE(readFile(menu::itemFile("Torva EVKIT", "UnInstall"))
                    .contains("\nExec=" + uninstaller.toUtf8() + " \"" + destination.toUtf8() + "/Uninst.ini\"\n"));

    EXPECT_EQ(view.progressMax, 6);
    // Positions count from 0, so with a maximum of 6 the last one reported is 5, and none is
    // skipped or repeated.
    EXPECT_EQ(view.positions, QList<int>({0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(view.finished);
    EXPECT_EQ(view.statuses.last(), "Finished.");
    for (const char* status :
         {"Creating folder...", "Copying file...", "dde done: [ReplaceItem(\"UnInstall\")]", "Creating shortcut...",
          "Registering uninstall program...", "Updating uninstall database..."})
        EXPECT_TRUE(view.statuses.contains(status)) << status;
    // This has to be an ASSERT: the lines below index the list, and going on with an empty one
    // would read past its end.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "Installation is complete.");
    EXPECT_EQ(dialogs.shown()[0].caption, view.caption);
    EXPECT_EQ(dialogs.shown()[0].type, ui::MessageType::Plain);

    // The help system's index beside the help file goes with it.
    writeFile(destination + "/help.GID", "index");
    // The conversation and dialogs recorded the install as well. Without clearing them the checks
    // below would count its commands and its message along with those of the removal.
    conversation.commands.clear();
    dialogs.clear();
    ASSERT_EQ(remove(destination + "/Uninst.ini"), RunOutcome::Finished);

    // The folder goes only when it is empty, so this also shows that the index file was deleted
    // although no manifest line names it.
    EXPECT_FALSE(QFileInfo::exists(destination));
    EXPECT_FALSE(QFileInfo::exists(dir.windowsFolder() + "/ShellNew/template.kcm"));
    // The uninstaller outlives the removal, unlike the files, the template, the menu and the
    // uninstall key.
    EXPECT_TRUE(QFileInfo::exists(uninstaller));
    EXPECT_EQ(conversation.commands, QStringList({"[DeleteGroup(\"Torva EVKIT\")]"}));
    EXPECT_TRUE(menuFiles().isEmpty()) << menuFiles().join(' ').toStdString();
    EXPECT_FALSE(readRegistry(RegistryRoot::LocalMachine).tree.hasKey(uninstallKeyPath));
    const RegistryTree classesAfter = readRegistry(RegistryRoot::ClassesRoot).tree;
    // Keys may remain in the classes tree as long as they hold no values, so the check is on
    // values and not on an empty tree.
    for (const auto& key : classesAfter.keys())
        EXPECT_TRUE(key.values.isEmpty()) << key.path.toStdString();
    EXPECT_EQ(view.statuses.last(), "Finished.");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "Removal is complete.");
    EXPECT_EQ(dialogs.shown()[0].type, ui::MessageType::Plain);
}

TEST_F(InstallRun, WithoutTheProgramManagerFilesAreStillCopiedAndRegistered)
{
    writeFile(dir.path("plain"), "x");
    // The path leads through a regular file, so no folder can be made there and the menu cannot be
    // written, whatever rights the test runs with.
    dir.set("XDG_DATA_HOME", dir.path("plain/data"));
    RecordingConversation unavailable;
    ASSERT_EQ(runInstall(IniFile(disk.manifest), settingsFor(destination), unavailable, view), RunOutcome::Finished);
    // A ReplaceItem that fails is not followed by its AddItem, which is why only three commands
    // appear. The next item is still tried, and the run ends with the message of success.
    EXPECT_EQ(unavailable.commands, QStringList({"[CreateGroup(\"Torva EVKIT\")][ShowGroup(\"Torva EVKIT\",1)]",
                                                 "[ReplaceItem(\"Evaluation Kit\")]", "[ReplaceItem(\"UnInstall\")]"}));
    EXPECT_TRUE(view.statuses.contains("failed: [ReplaceItem(\"Evaluation Kit\")]"));
    EXPECT_TRUE(QFileInfo::exists(destination + "/KRT2910"));
    EXPECT_TRUE(readRegistry(RegistryRoot::LocalMachine).tree.hasKey(uninstallKeyPath));
    EXPECT_EQ(dialogs.texts(), QStringList({"Installation is complete."}));
}

// A run that copied no file, not even the installed manifest, leaves nothing behind: no menu
// group or entry, no uninstaller, no registry entry, no template, nothing started.
TEST_F(InstallRun, AnInstallThatCopiedNothingLeavesNothingBehind)
{
    // The parent folders do not exist either, and the run does not make them, so every copy fails
    // with ENOENT.
    const QString nowhere = dir.path("no/such/Kit");
    const QString marker = dir.path("launched");
    install::test::makeExecutable(
        writeFile(disk.folder + "/run.sh", QStringLiteral("#!/bin/sh\necho ran > '%1'\n").arg(marker).toUtf8()));
    // The script written above stays on the disk, since makeDisk rewrites only its own files. The
    // marker would appear if the run started anything, so its absence is checked at the end.
    disk = install::test::makeDisk(dir, install::test::diskMain + install::test::diskSections +
                                            "[PostLaunch]\nRUN1=run.sh\n");
    ASSERT_EQ(install(settingsFor(nowhere)), RunOutcome::Finished);

    EXPECT_FALSE(QFileInfo::exists(nowhere));
    EXPECT_TRUE(conversation.commands.isEmpty()) << conversation.commands.join(' ').toStdString();
    EXPECT_TRUE(menuFiles().isEmpty()) << menuFiles().join(' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(uninstaller));
    EXPECT_FALSE(QFileInfo::exists(dir.windowsFolder() + "/ShellNew/template.kcm"));
    for (const auto root : {RegistryRoot::LocalMachine, RegistryRoot::ClassesRoot, RegistryRoot::CurrentUser})
        EXPECT_TRUE(readRegistry(root).tree.keys().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(marker));
    // The system's own wording is used, so the test does not depend on the language of the
    // machine. The %1 is filled in once per file, in manifest order, with the installed manifest
    // last.
    const QString notCopied = "%1 was not copied: " + QString::fromLocal8Bit(std::strerror(ENOENT));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "Installation failed.\n" + notCopied.arg("KRT2910") + '\n' +
                                           notCopied.arg("readme.txt") + '\n' + notCopied.arg("help.hlp") + '\n' +
                                           notCopied.arg("Uninst.ini") + "\nNothing was installed.");
    EXPECT_EQ(dialogs.shown()[0].type, ui::MessageType::Error);
    EXPECT_EQ(view.statuses.last(), "Finished.");
}

// Without its installed manifest an installation could never be removed: the files the run
// copied are taken back, what was there before stays, and nothing else is written.
TEST_F(InstallRun, AnInstallWithoutItsManifestTakesBackItsFiles)
{
    writeFile(destination + "/readme.txt", "the user's own");
    // A folder in the place of Uninst.ini makes saving the manifest fail while the ordinary files
    // still copy. That is the only way into the path where copied files are taken back.
    ASSERT_TRUE(QDir().mkpath(destination + "/Uninst.ini"));
    ASSERT_EQ(install(settingsFor(destination)), RunOutcome::Finished);

    // Only readme.txt is left because its name existed before the run. It keeps the text that was
    // copied over it: taking back deletes the files that the run added and does not restore
    // earlier contents. The folder named Uninst.ini is not listed, as only files are asked for.
    EXPECT_EQ(QDir(destination).entryList(QDir::Files), QStringList({"readme.txt"}));
    EXPECT_EQ(readFile(destination + "/readme.txt"), "read me");
    EXPECT_TRUE(menuFiles().isEmpty()) << menuFiles().join(' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(uninstaller));
    EXPECT_TRUE(readRegistry(RegistryRoot::LocalMachine).tree.keys().isEmpty());
    ASSERT_EQ(dialogs.texts().size(), 1);
    // The reason in the middle comes from the system, so only the fixed start and end of the
    // message are compared.
    EXPECT_TRUE(dialogs.texts()[0].startsWith("Installation failed.\nUninst.ini was not copied: "));
    EXPECT_TRUE(dialogs.texts()[0].endsWith("\nNothing was installed."));
}

// Files that were not copied make the install a failure; the rest is installed.
TEST_F(InstallRun, FilesThatWereNotCopiedMakeTheInstallAFailure)
{
    // A file missing from the disk is not copied, and a failed check comes first.
    QFile::remove(disk.folder + "/readme.txt");
    RunSettings settings = settingsFor(destination);
    // The text that a failed disk check would supply is set by hand here. It comes directly under
    // the heading, before the lines about files that were not copied.
    settings.failureText = "Error: missing file readme.txt";
    install(settings);
    EXPECT_EQ(dialogs.texts(),
              QStringList({"Installation failed.\nError: missing file readme.txt\nreadme.txt was not copied: " +
                           QString::fromLocal8Bit(std::strerror(ENOENT))}));
    EXPECT_TRUE(QFileInfo::exists(destination + "/KRT2910"));
    // The installed manifest was copied, so the run keeps what it did and goes on to the
    // uninstaller, in contrast to a run that lost its manifest.
    EXPECT_TRUE(QFileInfo::exists(uninstaller));
}

// The destination's names are exact: a file whose name differs in case is another file, which
// neither the install nor the removal touches.
TEST_F(InstallRun, NamesDifferingInCaseAreOtherFiles)
{
    // These three names match installed or removable files in everything but case: readme.txt,
    // Uninst.ini and the help.GID index. A lookup without regard to case would overwrite or delete
    // them.
    writeFile(destination + "/README.TXT", "the user's");
    writeFile(destination + "/UNINST.INI", "the user's manifest");
    writeFile(destination + "/help.gid", "the user's index");
    ASSERT_EQ(install(settingsFor(destination)), RunOutcome::Finished);
    EXPECT_EQ(readFile(destination + "/readme.txt"), "read me");
    EXPECT_EQ(readFile(destination + "/README.TXT"), "the user's");
    EXPECT_EQ(readFile(destination + "/UNINST.INI"), "the user's manifest");
    EXPECT_EQ(readRegistry(RegistryRoot::LocalMachine).tree.value(uninstallKeyPath, "UninstallString"),
              uninstaller + ' ' + destination + "/Uninst.ini");

    dialogs.clear();
    ASSERT_EQ(remove(destination + "/Uninst.ini"), RunOutcome::Finished);
    QStringList left = QDir(destination).entryList(QDir::Files);
    // This sort goes by character code, which puts capitals before small letters, so help.gid
    // comes last in the expected list.
    left.sort();
    EXPECT_EQ(left, QStringList({"README.TXT", "UNINST.INI", "help.gid"}));
    EXPECT_EQ(dialogs.texts(), QStringList({"Removal is complete."}));
}

// A removal deletes files only in the folder that holds its manifest, and only when the manifest
// says it was installed there; anything else is refused before anything is deleted.
TEST_F(InstallRun, ARemovalElsewhereThanItsManifestsFolderIsRefused)
{
    const QString home = dir.path("home");
    writeFile(home + "/.bashrc", "the user's");
    writeFile(home + "/Uninst.ini", "the user's own");
    writeFile(destination + "/readme.txt", "installed");
    // If this manifest were followed, .bashrc in the home folder would be deleted. Its FILE2 also
    // names a file that really lies beside the manifest, so a removal that started and then
    // stopped would be noticed.
    const QByteArray edited = "[Main]\nPath=" + home.toUtf8() +
                              "\nGroup=Torva EVKIT\nFILE1=.bashrc,Shell\n"
                              "FILE2=readme.txt,Read me\n[RegKeysToRemove]\nK1=HKCR\\.kcm\n";
    const QString manifest = writeFile(destination + "/Uninst.ini", edited);
    writeFile(dir.path("elsewhere/Uninst.ini"),
              "[Main]\nPath=" + destination.toUtf8() + "\nGroup=G\nFILE1=readme.txt,R\n");
    const QString noSuchFolder = dir.path("gone");
    const QString refusedPath = "The installed manifest %1 says the files were installed to \"%2\", which is not the "
                                "folder that holds it. Nothing was removed.";
    const QString refusedDestination = "The files of this installation are in \"%1\", the folder of its installed "
                                       "manifest, not in \"%2\". Nothing was removed.";
    const struct {
        const char* what;
        QString manifest;
        QString destination;
        QString message;
    } cases[] = {
        {"a Path naming another folder", manifest, home, refusedPath.arg(manifest, home)},
        {"a manifest outside the folder it names", dir.path("elsewhere/Uninst.ini"), destination,
         refusedPath.arg(dir.path("elsewhere/Uninst.ini"), destination)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.clear();
        RunSettings settings = settingsFor(c.destination);
        EXPECT_EQ(runRemoval(IniFile(c.manifest), settings, conversation, view), RunOutcome::Refused);
        EXPECT_EQ(dialogs.texts(), QStringList({c.message}));
    }

    // The manifest names its own folder, but the removal was asked for another.
    writeFile(manifest, "[Main]\nPath=" + destination.toUtf8() + "\nGroup=Torva EVKIT\nFILE1=.bashrc,Shell\n");
    // One of the folders exists and the other does not. Both are refused with the same message, so
    // a missing folder is not taken for one that was already removed.
    for (const QString& other : {home, noSuchFolder}) {
        dialogs.clear();
        EXPECT_EQ(runRemoval(IniFile(manifest), settingsFor(other), conversation, view), RunOutcome::Refused);
        EXPECT_EQ(dialogs.texts(), QStringList({refusedDestination.arg(destination, other)}));
    }

    EXPECT_EQ(readFile(home + "/.bashrc"), "the user's");
    EXPECT_EQ(readFile(home + "/Uninst.ini"), "the user's own");
    EXPECT_EQ(readFile(destination + "/readme.txt"), "installed");
    EXPECT_TRUE(QFileInfo::exists(manifest));
    EXPECT_TRUE(QFileInfo::exists(dir.path("elsewhere/Uninst.ini")));
    // No command and no status were recorded, so the refusal comes before the first step of a
    // removal and not partway through it.
    EXPECT_TRUE(conversation.commands.isEmpty());
    EXPECT_TRUE(view.statuses.isEmpty());
}

TEST_F(InstallRun, HomeFolderIsExpandedAndARelativeDestinationRefused)
{
    const QString expanded = dir.path("home/Tilde Kit");
    ASSERT_EQ(install(settingsFor("~/Tilde Kit")), RunOutcome::Finished);
    EXPECT_TRUE(QFileInfo(expanded + "/KRT2910").isFile());
    // The full path is stored, not the ~ form, so the installed manifest can be compared with the
    // folder that holds it.
    EXPECT_EQ(IniFile(expanded + "/Uninst.ini").readString("Main", "Path", {}), expanded);
    EXPECT_EQ(readRegistry(RegistryRoot::LocalMachine).tree.value(uninstallKeyPath, "UninstallString"),
              uninstaller + ' ' + expanded + "/Uninst.ini");
    EXPECT_EQ(dialogs.texts(), QStringList({"Installation is complete."}));

    dialogs.clear();
    const QString refused =
        "The destination folder \"%1\" is not a full path. Enter a folder that begins with / or ~/.";
    // A ~ counts only when / follows it directly. "~someone/Kit" is therefore refused like any
    // relative path, and no other user's home is looked up.
    for (const QString relative : {"Kit", "./Kit", "~someone/Kit"}) {
        EXPECT_EQ(install(settingsFor(relative)), RunOutcome::Refused) << relative.toStdString();
        EXPECT_EQ(runRemoval(IniFile(expanded + "/Uninst.ini"), settingsFor(relative), conversation, view),
                  RunOutcome::Refused);
        // The dialogs are not cleared inside the loop, so the last two are taken: one from the
        // install and one from the removal, with the same wording.
        EXPECT_EQ(dialogs.texts().mid(dialogs.texts().size() - 2),
                  QStringList({refused.arg(relative), refused.arg(relative)}));
    }
    EXPECT_TRUE(QFileInfo(expanded + "/KRT2910").isFile());

    dialogs.clear();
    // The destination is expanded before it is compared with the manifest's Path. Otherwise
    // "~/Tilde Kit" would be refused as another folder than the one stored.
    ASSERT_EQ(runRemoval(IniFile(expanded + "/Uninst.ini"), settingsFor("~/Tilde Kit"), conversation, view),
              RunOutcome::Finished);
    EXPECT_FALSE(QFileInfo::exists(expanded));
    EXPECT_EQ(dialogs.texts(), QStringList({"Removal is complete."}));
}

// Menu entries follow the desktop-entry format: each argument of Exec in double quotes when it
// holds a reserved character, with \" \$ \` \\ inside the quotes and %% for a percent sign,
// and then the value's own escapes (\\ for a backslash, \t for a tab).
TEST_F(InstallRun, MenuItemsFindTheirFilesWhateverTheNames)
{
    const QString awkward = dir.path("home/a  b\tc\"d$e`f%g");
    // The two layers add up. A double quote first becomes \" by the quoting rule, and then its
    // backslash is doubled by the value's escapes, giving \\" in the file. The tab turns into the
    // two characters \t, and % into %%.
    const QByteArray awkwardInExec = dir.path("home").toUtf8() + "/a  b\\tc\\\\\"d\\\\$e\\\\`f%%g";
    const Disk quoting =
        install::test::makeDisk(dir, install::test::diskMain + "FILE4=say \"hi\".txt,Say \"hi\",ICON\n");
    writeFile(quoting.folder + "/say \"hi\".txt", "hi");
    ASSERT_EQ(runInstall(IniFile(quoting.manifest), settingsFor(awkward), conversation, view), RunOutcome::Finished);
    EXPECT_EQ(dialogs.texts(), QStringList({"Installation is complete."}));

    EXPECT_TRUE(readFile(menu::itemFile("Torva EVKIT", "UnInstall"))
                    .contains("\nExec=" + uninstaller.toUtf8() + " \"" + awkwardInExec + "/Uninst.ini\"\n"));
    EXPECT_TRUE(readFile(menu::itemFile("Torva EVKIT", "Evaluation Kit"))
                    .contains("\nExec=\"" + awkwardInExec + "/KRT2910\"\n"));
    // Name follows only the value's escapes, so its double quotes stand as they are; in Exec the
    // same characters are escaped. The text file is opened through xdg-open, while the kit program
    // above is started directly.
    const QByteArray quoted = readFile(menu::itemFile("Torva EVKIT", "Say \"hi\""));
    EXPECT_TRUE(quoted.contains("\nName=Say \"hi\"\n")) << quoted.constData();
    EXPECT_TRUE(quoted.contains("\nExec=xdg-open \"" + awkwardInExec + "/say \\\\\"hi\\\\\".txt\"\n"))
        << quoted.constData();
}

// Every menu file is UTF-8 without control characters other than tabs and line ends, and a
// group's .menu file is well-formed XML.
void expectValidMenuFiles(const QStringList& folders)
{
    for (const QString& folder : folders) {
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            const QByteArray bytes = readFile(folder + '/' + name);
            SCOPED_TRACE(name.toStdString());
            // Decoding replaces invalid bytes with a substitute character, so encoding the result
            // again gives the same bytes only when they were valid UTF-8.
            EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes);
            for (const char c : bytes)
                EXPECT_FALSE((static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t' && c != '\r') ||
                             c == 0x7F);
            // The reader finds errors only as it advances, so a .menu file has to be read to its
            // end. For other names the loop does not run, and hasError stays false.
            QXmlStreamReader xml(bytes);
            while (name.endsWith(".menu") && !xml.atEnd())
                xml.readNext();
            EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        }
    }
}

// A menu entry is written whole and valid or not at all, and what was left out makes the install
// a failure that names it; the files are installed all the same.
TEST_F(InstallRun, MenuEntriesThatCannotBeWrittenWholeAreLeftOutAndNamed)
{
    // Each row gives the extra manifest lines, the group, the messages expected and the names of
    // the entries that still appear. Without a group no entry can be made, so the last row expects
    // none and a message for each. Its name is split after \x01 because E would be read as another
    // hex digit.
    const struct {
        const char* what;
        QByteArray files;
        QString group;
        QStringList leftOut;
        QStringList items;
    } cases[] = {
        {"a file name that is not UTF-8",
         "FILE4=caf\xE9.txt,Coffee,ICON\n",
         "Torva EVKIT",
         {"The shortcut \"Coffee\" was not made: its command is not UTF-8"},
         {"Evaluation Kit", "UnInstall"}},
        {"a description with a control character",
         "FILE4=a.txt,Bell\x07,ICON\n",
         "Torva EVKIT",
         {QString::fromLatin1("The shortcut \"Bell\x07\" was not made: its name holds a control character")},
         {"Evaluation Kit", "UnInstall"}},
        {"a group with a control character",
         "",
         "Torva\x01"
         "EVKIT",
         {QString::fromLatin1("The Start Menu group \"Torva\x01"
                              "EVKIT\" was not made: its name holds a control character"),
          "The shortcut \"Evaluation Kit\" was not made: it has no Start Menu group",
          "The shortcut \"UnInstall\" was not made: it has no Start Menu group"},
         {}},
    };
    // The files exist on the disk, so copying succeeds in every row and only the menu part can
    // fail.
    writeBytesNamed(disk.folder.toUtf8() + "/caf\xE9.txt", "coffee");
    writeFile(disk.folder + "/a.txt", "a");
    const QStringList menuFolders = {dir.dataHome() + "/applications", dir.dataHome() + "/desktop-directories",
                                     dir.configHome() + "/menus/applications-merged"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Entries of the previous row would be counted again, so the menu folders are emptied. The
        // destination is left alone, and each install runs over the one before.
        for (const QString& folder : menuFolders)
            QDir(folder).removeRecursively();
        dialogs.clear();
        const Disk odd = install::test::makeDisk(dir, install::test::diskMain + c.files);
        ASSERT_EQ(runInstall(IniFile(odd.manifest), settingsFor(destination, c.group), conversation, view),
                  RunOutcome::Finished);
        EXPECT_EQ(dialogs.texts(), QStringList({"Installation failed.\n" + c.leftOut.join('\n')}));
        QStringList items;
        for (const QString& name : QDir(menuFolders[0]).entryList(QDir::Files))
            items << QString::fromUtf8(readFile(menuFolders[0] + '/' + name)).section("\nName=", 1).section('\n', 0, 0);
        items.sort();
        EXPECT_EQ(items, c.items);
        // The group file must be there exactly when entries are expected. A refused group leaves
        // no file of its own behind.
        EXPECT_EQ(QFileInfo::exists(menu::groupFile(c.group)), !c.items.isEmpty());
        expectValidMenuFiles(menuFolders);
        EXPECT_TRUE(QFileInfo(destination + "/KRT2910").isFile());
    }
}

// A group or an item of any length gets files whose names the file system takes, and the removal
// finds them again; two long names that differ only at their end get files of their own.
TEST_F(InstallRun, LongGroupAndItemNamesAreMadeAndRemoved)
{
    // Linux file systems commonly allow 255 bytes in a file name, so neither name can be used
    // whole. The two descriptions share 280 characters and differ only in the 1 or 2 added below,
    // so merely cutting them would give both the same file.
    const QString group = QString(300, 'G');
    const QString description = QString(280, 'D');
    const Disk longNames =
        install::test::makeDisk(dir, install::test::diskMain + "FILE4=a.txt," + description.toLatin1() +
                                         "1,ICON\nFILE5=a.txt," + description.toLatin1() + "2,ICON\n");
    writeFile(longNames.folder + "/a.txt", "a");
    ASSERT_EQ(runInstall(IniFile(longNames.manifest), settingsFor(destination, group), conversation, view),
              RunOutcome::Finished);
    EXPECT_EQ(dialogs.texts(), QStringList({"Installation is complete."}));
    EXPECT_TRUE(QFileInfo::exists(menu::groupFile(group)));
    EXPECT_TRUE(QFileInfo::exists(menu::directoryFile(group)));
    for (const QString& item : {description + '1', description + '2', QString("Evaluation Kit"), QString("UnInstall")})
        EXPECT_TRUE(readFile(menu::itemFile(group, item)).contains("\nName=" + item.toUtf8() + '\n'));
    // Two files for the group, the menu and the directory, and one for each of the four items. A
    // collision between the long names would leave five.
    EXPECT_EQ(menuFiles().size(), 6);

    dialogs.clear();
    ASSERT_EQ(remove(destination + "/Uninst.ini"), RunOutcome::Finished);
    EXPECT_TRUE(menuFiles().isEmpty()) << menuFiles().join(' ').toStdString();
}

// An entry whose file cannot be written is left out and named, with the system's reason.
TEST_F(InstallRun, MenuEntryThatCannotBeSavedIsNamed)
{
    // A folder takes the place of the entry's file, so saving that one entry fails while its
    // neighbours can still be written.
    QDir().mkpath(menu::itemFile("Torva EVKIT", "Evaluation Kit"));
    ASSERT_EQ(install(settingsFor(destination)), RunOutcome::Finished);
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts()[0].startsWith("Installation failed.\nThe shortcut \"Evaluation Kit\" was not made: "))
        << dialogs.texts()[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(menu::itemFile("Torva EVKIT", "UnInstall")));
}

// The manifest is 8-bit text: a Latin-1 name names the file with exactly those bytes, labels show
// it in Latin-1, and the installed copy differs from the disk's only in Path and Group.
TEST_F(InstallRun, EightBitManifestKeepsItsBytesAndFindsItsFiles)
{
    // FILE1 carries no ICON, so no shortcut is attempted whose command is not UTF-8, and the
    // install can end as a success. The lines mix CR LF and LF, and the last has no end, which the
    // copy must keep.
    const QByteArray manifest =
        "[Main]\r\nPath=/proposed/Kit\r\nGroup=Torva EVKIT\r\nFILE1=caf\xE9.txt,Caf\xE9 cr\xE8me\r\n"
        "[Tested]\nD\xE9"
        "bian=Supported";
    const Disk latin1 = install::test::makeDisk(dir, manifest);
    const QByteArray fileName = "caf\xE9.txt";
    writeBytesNamed(latin1.folder.toUtf8() + '/' + fileName, "coffee");

    EXPECT_FALSE(checkDisk(IniFile(latin1.manifest), latin1.folder, view).failed);
    ASSERT_EQ(runInstall(IniFile(latin1.manifest), settingsFor(destination), conversation, view), RunOutcome::Finished);
    EXPECT_EQ(dialogs.texts(), QStringList({"Installation is complete."}));
    EXPECT_EQ(readBytesNamed(destination.toUtf8() + '/' + fileName), "coffee");
    // The view gets text and not bytes: each byte above 0x7F becomes one Latin-1 character. Names
    // and descriptions are shown in square brackets.
    EXPECT_TRUE(view.fileNames.contains(QString::fromLatin1("[caf\xE9.txt]")));
    EXPECT_TRUE(view.descriptions.contains(QString::fromLatin1("[Caf\xE9 cr\xE8me]")));
    EXPECT_EQ(readFile(destination + "/Uninst.ini"),
              "[Main]\r\nPath=" + destination.toUtf8() +
                  "\r\nGroup=Torva EVKIT\r\nFILE1=caf\xE9.txt,Caf\xE9 cr\xE8me\r\n"
                  "[Tested]\nD\xE9"
                  "bian=Supported");

    ASSERT_EQ(remove(destination + "/Uninst.ini"), RunOutcome::Finished);
    // The folder can go only once it is empty, so this proves that the removal found the file by
    // its exact bytes.
    EXPECT_FALSE(QFileInfo::exists(destination));
}

TEST_F(InstallRun, FailedDiskCheckTurnsTheFinalMessagesIntoFailures)
{
    RunSettings settings = settingsFor(destination);
    settings.failureText = "Error: missing file KRT2910";
    install(settings);
    // The install copied everything in spite of the failure text, so there is an installed
    // manifest for the removal to use. The text changes the heading and the type of the final
    // message but does not stop either run.
    IniFile installed(destination + "/Uninst.ini");
    RunSettings removal;
    removal.destination = destination;
    removal.group = "Torva EVKIT";
    removal.failureText = settings.failureText;
    runRemoval(installed, removal, conversation, view);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].text, "Installation failed.\nError: missing file KRT2910");
    EXPECT_EQ(dialogs.shown()[0].type, ui::MessageType::Error);
    EXPECT_EQ(dialogs.shown()[1].text, "Removal failed.\nError: missing file KRT2910");
    EXPECT_EQ(dialogs.shown()[1].type, ui::MessageType::Error);
}

TEST_F(InstallRun, EmptyDestinationOrGroupIsRefused)
{
    // Blanks alone count as empty for the folder. For the group, backslashes and tabs are dropped
    // as well, so a name made up of nothing else is also refused.
    const struct {
        QString destination;
        QString group;
        QString message;
    } cases[] = {
        {"", "Kit", "The destination folder is empty. Enter the folder for the program files."},
        {"  ", "Kit", "The destination folder is empty. Enter the folder for the program files."},
        {destination, "", "The Start Menu group is empty. Enter a name for the group."},
        {destination, "\\", "The Start Menu group is empty. Enter a name for the group."},
        {destination, " \\ \\\t", "The Start Menu group is empty. Enter a name for the group."},
    };
    for (const auto& c : cases) {
        dialogs.clear();
        EXPECT_EQ(install(settingsFor(c.destination, c.group)), RunOutcome::Refused);
        EXPECT_EQ(runRemoval(IniFile(disk.manifest), settingsFor(c.destination, c.group), conversation, view),
                  RunOutcome::Refused);
        // Each refused run shows one message, so the install and the removal give two.
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(dialogs.shown()[0].text, c.message);
        EXPECT_EQ(dialogs.shown()[0].type, ui::MessageType::Error);
    }
    EXPECT_TRUE(conversation.commands.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(uninstaller));
    EXPECT_TRUE(view.statuses.isEmpty());
}

TEST_F(InstallRun, NamesOutsideTheirFolderAreRefused)
{
    // The file really exists one level above the disk, so "../outside.txt" could be copied if it
    // were followed. The refusal is thus due to the name and not to a missing file. The same holds
    // for sub/x, written next.
    writeFile(dir.path("outside.txt"), "outside");
    writeFile(disk.folder + "/sub/x", "in a sub-folder");
    writeFile(disk.folder + "/notes.txt", "taken for notes.txt\\0b");
    // The FILE8 line needs its length, 22, because a QByteArray made from a plain literal would
    // end at the zero byte. The disk holds a notes.txt, so a name cut short at that byte would
    // find a file to copy.
    const Disk unsafe = install::test::makeDisk(dir, install::test::diskMain +
                                                         "FILE4=../outside.txt,Out,ICON\n"
                                                         "FILE5=sub/x,Sub\n"
                                                         "FILE6=..,Dots\n"
                                                         "FILE7=sub\\x,Back\n" +
                                                         QByteArray("FILE8=notes.txt\0b,Nul\n", 22) +
                                                         "[Windows]\nSHELLNEW1=../outside.txt\n");
    ASSERT_EQ(runInstall(IniFile(unsafe.manifest), settingsFor(destination), conversation, view), RunOutcome::Finished);
    // These are the places the names would lead to: "../outside.txt" seen from the destination is
    // home/outside.txt, and seen from the ShellNew folder it lies directly in the Windows folder.
    EXPECT_FALSE(QFileInfo::exists(dir.path("home/outside.txt")));
    EXPECT_FALSE(QFileInfo::exists(destination + "/x"));
    EXPECT_FALSE(QFileInfo::exists(destination + "/notes.txt"));
    EXPECT_FALSE(QFileInfo::exists(dir.windowsFolder() + "/outside.txt"));
    EXPECT_FALSE(conversation.commands.join(' ').contains("Out\")]"));
    const QString refused = "The file name \"%1\" was refused: a file name must not name a folder.";
    // Refusals come one by one in manifest order, with the template last, and the zero byte is
    // shown as \0. A refused name does not count as a file that failed to copy, so the install
    // still ends as complete.
    EXPECT_EQ(dialogs.texts(), QStringList({refused.arg("../outside.txt"), refused.arg("sub/x"), refused.arg(".."),
                                            refused.arg("sub\\x"),
                                            "The file name \"notes.txt\\0b\" was refused: a file name must not "
                                            "hold a NUL byte.",
                                            refused.arg("../outside.txt"), "Installation is complete."}));

    // A removal never deletes what such names point at.
    writeFile(destination + "/sub/x", "user's");
    dialogs.clear();
    ASSERT_EQ(remove(destination + "/Uninst.ini"), RunOutcome::Finished);
    EXPECT_EQ(readFile(dir.path("home/outside.txt")), "");
    EXPECT_EQ(readFile(dir.path("outside.txt")), "outside");
    EXPECT_EQ(readFile(destination + "/sub/x"), "user's");
    // The removal reads the same names from the installed manifest and refuses all six again; its
    // final message is the seventh.
    EXPECT_EQ(dialogs.texts().size(), 7);
    EXPECT_EQ(dialogs.texts().last(), "Removal is complete.");
}

TEST_F(InstallRun, FileTheUserAddedKeepsTheFolder)
{
    install(settingsFor(destination));
    writeFile(destination + "/notes.txt", "mine");
    dialogs.clear();
    remove(destination + "/Uninst.ini");
    // The installed files are gone, but the folder stays because it is not empty. That does not
    // make the removal a failure.
    EXPECT_EQ(QDir(destination).entryList(QDir::Files), QStringList({"notes.txt"}));
    EXPECT_EQ(dialogs.texts(), QStringList({"Removal is complete."}));
}

TEST_F(InstallRun, SystemRegistryNotWritableIsReportedAndTheInstallGoesOn)
{
    writeFile(dir.path("plain"), "x");
    // As the path runs through a regular file, the registry cannot be stored there even by a user
    // with full rights.
    dir.set("KRT2910_SYSTEM_REGISTRY_DIR", dir.path("plain/registry"));
    ASSERT_EQ(install(settingsFor(destination)), RunOutcome::Finished);
    const QString noRights = "Without administrator privileges,\nthe registry will not accept new entries.";
    // One message for the uninstall entry and one for each of the two class values, showing the
    // key and then = with the value. None of them turns the final message into a failure.
    EXPECT_EQ(dialogs.texts(),
              QStringList({noRights + "\nAdd/Remove Programs cannot be informed about this newly added software.",
                           noRights + " \n\\.kcm\n=Kit.Font",
                           noRights + " \n\\Kit.Font\\shell\\open\\command\n=" + destination + "/KRT2910 %1",
                           "Installation is complete."}));
    EXPECT_EQ(IniFile(destination + "/Uninst.ini").readString("Main", "Path", {}), destination);
    EXPECT_TRUE(QFileInfo::exists(uninstaller));
}

TEST_F(InstallRun, PostLaunchStartsInstalledProgramsAndReportsMissingOnes)
{
    const QString marker = dir.path("launched");
    install::test::makeExecutable(
        writeFile(disk.folder + "/run.sh", QStringLiteral("#!/bin/sh\necho ran > '%1'\n").arg(marker).toUtf8()));
    // run.sh is listed as FILE4 so that it gets copied: post-launch commands point into the
    // destination, not to the disk. missing.exe is in no FILE line, which makes the second start
    // fail.
    const Disk launching =
        install::test::makeDisk(dir, install::test::diskMain + "FILE4=run.sh,Runner\n"
                                                               "[PostLaunch]\nRUN1=run.sh\nRUN2=missing.exe\n");
    ASSERT_EQ(runInstall(IniFile(launching.manifest), settingsFor(destination), conversation, view),
              RunOutcome::Finished);
    // Commands are shown with the file name in capitals, though the installed file is run.sh. The
    // marker checked at the end shows that it was started all the same.
    const QString runCommand = destination + "/RUN.SH";
    const QString missingCommand = destination + "/MISSING.EXE";
    // An announcement for each program, the error for the missing one, and the final message. A
    // failed start is reported but leaves the install complete.
    ASSERT_EQ(dialogs.shown().size(), 4u);
    EXPECT_EQ(dialogs.shown()[0].text, "Post-Launching " + runCommand);
    EXPECT_EQ(dialogs.shown()[0].caption, "Installer");
    EXPECT_EQ(dialogs.shown()[1].text, "Post-Launching " + missingCommand);
    EXPECT_EQ(dialogs.shown()[2].text, missingCommand + "\nError 2: " + QString::fromLocal8Bit(std::strerror(ENOENT)));
    EXPECT_EQ(dialogs.shown()[2].caption, view.caption);
    EXPECT_EQ(dialogs.shown()[3].text, "Installation is complete.");
    EXPECT_TRUE(view.fileNames.contains("Post-Launch:"));
    EXPECT_TRUE(view.descriptions.contains(runCommand));
    // The started script runs on its own, so it may not have written its file when runInstall
    // returns. Reading the marker at once could find nothing, hence the wait.
    EXPECT_EQ(install::test::waitForContents(marker, "ran\n"), "ran\n");
}

}  // namespace
