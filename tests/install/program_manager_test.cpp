/*
 * Checks the way from a command text to files of the desktop menu: parsing the bracketed commands,
 * splitting a command line into program and arguments, writing the entries, and the ProgramManager
 * that joins these steps. The tests that touch the disk first build a RedirectedLocations, so that
 * entries land in a temporary folder. The ProgramManager tests send several texts to one object,
 * and their order matters, because AddItem names no group and goes to the one an earlier command
 * made current. Results are then read back from the paths that the menu functions derive from
 * group and item names.
 */
#include "install/core/menu/command_line.h"
#include "install/core/menu/dde_command.h"
#include "install/core/menu/desktop_menu.h"
#include "install/core/menu/program_manager.h"
#include "tests/install/redirected_locations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using namespace install;
using install::test::readFile;
using install::test::RedirectedLocations;
using install::test::writeFile;

// Puts a parse result on one line for comparison. A refused text and an empty list of commands
// stay apart: the first gives "(not commands)", the second an empty string. Arguments are joined
// with '|' because some of them hold commas.
QString commandsText(const std::optional<QVector<DdeCommand>>& commands)
{
    if (!commands)
        return "(not commands)";
    QStringList texts;
    for (const DdeCommand& command : *commands)
        texts << command.name + '(' + command.arguments.join('|') + ')';
    return texts.join(' ');
}

TEST(InstallDdeCommand, ParsesTheCommandTexts)
{
    // A quoted argument keeps its commas and parentheses, and a doubled quote inside it stands for
    // one quote. An unquoted argument runs to the next comma, so "/d/Kit (copy)/Uninst.ini"
    // survives its own parentheses. A missing bracket, quote or closing parenthesis refuses the
    // whole text, whereas blanks around the brackets do no harm.
    const struct {
        QString text;
        QString parsed;
    } cases[] = {
        {"[CreateGroup(\"Torva EVKIT\")][ShowGroup(\"Torva EVKIT\",1)]",
         "CreateGroup(Torva EVKIT) ShowGroup(Torva EVKIT|1)"},
        {"[ReplaceItem(\"Kit, the program\")]", "ReplaceItem(Kit, the program)"},
        {"[AddItem(\"/d/My Kit/KRT2910\",\"Kit (main)\")]", "AddItem(/d/My Kit/KRT2910|Kit (main))"},
        {"[AddItem(/w/UnTorva.exe /d/Kit (copy)/Uninst.ini,\"UnInstall\",\"/w/UnTorva.exe\",\"0\",\"0\",\"0\",\"/w\")]",
         "AddItem(/w/UnTorva.exe /d/Kit (copy)/Uninst.ini|UnInstall|/w/UnTorva.exe|0|0|0|/w)"},
        {" [DeleteGroup(\"Kit\")] ", "DeleteGroup(Kit)"},
        {"[ShowGroup]", "ShowGroup()"},
        {"[AddItem(\"/d/say \"\"hi\"\".txt\",\"Say \"\"hi\"\"\")]", "AddItem(/d/say \"hi\".txt|Say \"hi\")"},
        {"[AddItem(\"/w/UnTorva.exe /d/a, b  c/Uninst.ini\",\"UnInstall\")]",
         "AddItem(/w/UnTorva.exe /d/a, b  c/Uninst.ini|UnInstall)"},
        {"", ""},
        {"CreateGroup(\"Kit\")", "(not commands)"},
        {"[CreateGroup(\"Kit)]", "(not commands)"},
        {"[CreateGroup(\"Kit\"]", "(not commands)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(commandsText(parseDdeCommands(c.text)), c.parsed) << c.text.toStdString();
}

TEST(InstallCommandLine, ProgramIsTheLongestRunOfWordsNamingAFile)
{
    RedirectedLocations dir;
    const QString kit = dir.path("My Kit");
    writeFile(kit + "/KRT2910", "x");
    writeFile(dir.path("UnTorva.exe"), "x");
    // For "My Kit/krt2910 -x" the run ending at "My" names no file, the one ending at "krt2910"
    // does, whatever its case, and the program comes back spelled as on disk. After "UnTorva.exe"
    // the rest is split at blanks, so the manifest path falls into two arguments. If no run names
    // a file, the first word is the program, as with "xdg-open file".
    const struct {
        QString text;
        QString program;
        QStringList arguments;
    } cases[] = {
        {kit + "/KRT2910", kit + "/KRT2910", {}},
        {kit + "/krt2910 -x", kit + "/KRT2910", {"-x"}},
        {dir.path("UnTorva.exe") + ' ' + kit + "/Uninst.ini",
         dir.path("UnTorva.exe"),
         {dir.path("My"), "Kit/Uninst.ini"}},
        {"\"" + kit + "/KRT2910\" \"a b\"", kit + "/KRT2910", {"a b"}},
        {"xdg-open file", "xdg-open", {"file"}},
        {"/missing/prog arg", "/missing/prog", {"arg"}},
        {"", "", {}},
    };
    for (const auto& c : cases) {
        const CommandLine command = splitCommandLine(c.text);
        EXPECT_EQ(command.program, c.program) << c.text.toStdString();
        EXPECT_EQ(command.arguments, c.arguments) << c.text.toStdString();
    }
}

// A menu item's command line: the program, then the rest as one argument, blanks and quotes kept.
TEST(InstallCommandLine, MenuItemKeepsTheRestAsOneArgument)
{
    RedirectedLocations dir;
    // The program's own path holds a blank, so the split cannot simply be made at the first one.
    const QString uninstaller = writeFile(dir.path("w/Un Torva.exe"), "x");
    // Exactly one blank is taken as the separator: with two, the second stays at the head of the
    // argument, as in " /d/x". Without an existing program file there is no known place to cut,
    // and the text falls back to separate words, so "a  b" becomes "a" and "b".
    const struct {
        QString text;
        QString program;
        QStringList arguments;
    } cases[] = {
        {uninstaller, uninstaller, {}},
        {uninstaller + " /d/a  b\tc\"d/Uninst.ini", uninstaller, {"/d/a  b\tc\"d/Uninst.ini"}},
        {uninstaller + "  /d/x", uninstaller, {" /d/x"}},
        {"/missing/prog a  b", "/missing/prog", {"a", "b"}},
    };
    for (const auto& c : cases) {
        const CommandLine command = splitProgramAndRest(c.text);
        EXPECT_EQ(command.program, c.program) << c.text.toStdString();
        EXPECT_EQ(command.arguments, c.arguments) << c.text.toStdString();
    }
}

TEST(InstallDesktopMenu, ExecLineQuotesWhatTheDesktopEntryFormatReserves)
{
    RedirectedLocations dir;
    const QString program = writeFile(dir.path("bin/My Kit"), "#!/bin/sh\n");
    // The execute permission decides the form of the line: this file is started itself, while
    // README.TXT, written without that permission, is handed to xdg-open.
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString document = writeFile(dir.path("README.TXT"), "text");
    // A percent sign begins a field code in an Exec line, so a literal one is doubled. Dollar and
    // quote need a backslash and quotes around the argument; the program is quoted for its blank.
    EXPECT_EQ(menu::execLine({program, {"100%", "$HOME", "a\"b"}}), '"' + program + "\" 100%% \"\\$HOME\" \"a\\\"b\"");
    EXPECT_EQ(menu::execLine({document, {}}), "xdg-open " + document);
}

// DEL (0x7F) is a control character as those below 0x20 are: a group, an item, a command or a
// folder that holds one is refused, and nothing of the entry is written.
TEST(InstallDesktopMenu, ControlCharactersAreRefusedInEveryTextOfAnEntry)
{
    RedirectedLocations dir;
    const QString program = writeFile(dir.path("bin/kit"), "#!/bin/sh\n");
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QStringList menuFolders = {menu::applicationsFolder(), menu::directoriesFolder(), menu::mergedMenusFolder()};
    // Two values from below 0x20, and DEL, which a plain test for "less than 0x20" would let
    // through.
    for (const char16_t control : {u'\x01', u'\x1b', u'\x7f'}) {
        const QString odd = "a" + QString(QChar(control)) + "b";
        SCOPED_TRACE(int(control));
        // The four write calls run while this array is filled, each with the odd text in a
        // different place, so each message can be tied to one argument. The program exists and is
        // executable, which leaves the control character as the reason for a refusal.
        const struct {
            const char* what;
            std::optional<QString> problem;
            QString expected;
        } cases[] = {
            {"group", menu::writeGroup(odd), "its name holds a control character"},
            {"item", menu::writeItem("Kit", odd, {program, {}}, dir.path("bin")), "its name holds a control character"},
            {"command", menu::writeItem("Kit", "Item", {program, {odd}}, dir.path("bin")),
             "its command holds a control character"},
            {"folder", menu::writeItem("Kit", "Item", {program, {}}, dir.path(odd)),
             "its folder holds a control character"},
        };
        for (const auto& c : cases)
            EXPECT_EQ(c.problem, c.expected) << c.what;
        // Listed after all four calls, so a file left by any of them shows up here. A folder that
        // was not made lists as empty too.
        for (const QString& folder : menuFolders)
            EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty()) << folder.toStdString();
    }
}

// Member order matters: dir redirects the environment before the ProgramManager is built, and is
// destroyed after it. Each test gets a new fixture, hence empty folders and no current group.
class InstallProgramManager : public ::testing::Test {
protected:
    RedirectedLocations dir;
    ProgramManager programManager;
};

TEST_F(InstallProgramManager, GroupBecomesASubmenuOfTheApplicationsMenu)
{
    ASSERT_TRUE(programManager.connected());
    ASSERT_TRUE(programManager.execute("[CreateGroup(\"Torva EVKIT\")][ShowGroup(\"Torva EVKIT\",1)]"));
    const QString menu = QString::fromUtf8(readFile(menu::groupFile("Torva EVKIT")));
    EXPECT_TRUE(menu.contains("<Name>Applications</Name>"));
    EXPECT_TRUE(menu.contains("<Name>Torva EVKIT</Name>"));
    // The category is made from the group name with the blank written as its hex code: "Torva
    // EVKIT" gives "Torva_20EVKIT". Items carry the same category, which is what places them in
    // this submenu.
    EXPECT_TRUE(menu.contains("<Category>X-KRT2910-Torva_20EVKIT</Category>"));
    EXPECT_TRUE(menu::groupFile("Torva EVKIT").startsWith(dir.configHome() + "/menus/applications-merged/"));
    EXPECT_EQ(readFile(menu::directoryFile("Torva EVKIT")), "[Desktop Entry]\nType=Directory\nName=Torva EVKIT\n");
    EXPECT_TRUE(menu::directoryFile("Torva EVKIT").startsWith(dir.dataHome() + "/desktop-directories/"));
}

TEST_F(InstallProgramManager, ItemsAreAddedReplacedAndDeletedWithTheGroup)
{
    const QString program = writeFile(dir.path("My Kit/KRT2910"), "#!/bin/sh\n");
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    programManager.execute("[CreateGroup(\"Kit\")][ShowGroup(\"Kit\",1)]");
    // Replacing an item that does not exist yet must not disturb the AddItem that follows.
    programManager.execute("[ReplaceItem(\"Evaluation Kit\")]");
    programManager.execute("[AddItem(\"" + program + "\",\"Evaluation Kit\")]");
    const QString item = menu::itemFile("Kit", "Evaluation Kit");
    EXPECT_TRUE(item.startsWith(dir.dataHome() + "/applications/krt2910-Kit-"));
    // This AddItem gives no folder, so Path is the folder of the program. Exec is quoted because
    // of the blank in "My Kit".
    EXPECT_EQ(readFile(item), "[Desktop Entry]\nType=Application\nName=Evaluation Kit\nExec=\"" + program.toUtf8() +
                                  "\"\nPath=" + dir.path("My Kit").toUtf8() + "\nCategories=X-KRT2910-Kit;\n");

    // ReplaceItem by itself just removes the entry; the new one comes from the next AddItem.
    programManager.execute("[ReplaceItem(\"Evaluation Kit\")]");
    EXPECT_FALSE(QFileInfo::exists(item));

    programManager.execute("[AddItem(\"" + program + "\",\"Evaluation Kit\")]");
    // The seventh argument, "/w", is the working folder and becomes Path.
    programManager.execute("[AddItem(/w/UnTorva.exe /d/My Kit/Uninst.ini,\"UnInstall\",\"/w/UnTorva.exe\",\"0\",\"0\","
                           "\"0\",\"/w\")]");
    EXPECT_TRUE(readFile(menu::itemFile("Kit", "UnInstall")).contains("\nPath=/w\n"));

    // Creating a group makes it the current one, so "Other" goes to "Kit 2". That name begins with
    // "Kit", which shows that deleting "Kit" goes by the whole group name and not by a prefix.
    programManager.execute("[CreateGroup(\"Kit 2\")]");
    programManager.execute("[AddItem(\"" + program + "\",\"Other\")]");
    programManager.execute("[DeleteGroup(\"Kit\")]");
    EXPECT_FALSE(QFileInfo::exists(menu::groupFile("Kit")));
    EXPECT_FALSE(QFileInfo::exists(menu::directoryFile("Kit")));
    EXPECT_EQ(QDir(dir.dataHome() + "/applications").entryList(QDir::Files),
              QStringList({QFileInfo(menu::itemFile("Kit 2", "Other")).fileName()}));
}

TEST_F(InstallProgramManager, UninstallItemStartsTheUninstallerWithTheManifest)
{
    // The uninstaller has to exist as a file: that is how the end of the program is found, after
    // which the manifest path with its blank stays one argument. The manifest itself need not
    // exist.
    const QString uninstaller = writeFile(dir.path("w/UnTorva.exe"), "#!/bin/sh\n");
    QFile::setPermissions(uninstaller, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    programManager.execute("[CreateGroup(\"Kit\")]");
    programManager.execute("[AddItem(" + uninstaller + " /d/My Kit/Uninst.ini,\"UnInstall\",\"" + uninstaller +
                           "\",\"0\",\"0\",\"0\",\"" + dir.path("w") + "\")]");
    const QByteArray entry = readFile(menu::itemFile("Kit", "UnInstall"));
    EXPECT_TRUE(entry.contains("\nExec=" + uninstaller.toUtf8() + " \"/d/My Kit/Uninst.ini\"\n")) << entry.constData();
}

TEST_F(InstallProgramManager, ItemWithoutACurrentGroupIsNotMade)
{
    programManager.execute("[AddItem(\"/bin/true\",\"True\")]");
    EXPECT_TRUE(QDir(dir.dataHome() + "/applications").entryList(QDir::Files).isEmpty());
}

TEST(InstallProgramManagerConnection, NotConnectedWhenTheMenuFolderCannotBeUsed)
{
    // Not a fixture test, since the fixture builds its ProgramManager before the test body could
    // change XDG_DATA_HOME. The data folder lies below a plain file, so it cannot be made, even by
    // root.
    RedirectedLocations dir;
    writeFile(dir.path("plain"), "x");
    dir.set("XDG_DATA_HOME", dir.path("plain/data"));
    ProgramManager programManager;
    EXPECT_FALSE(programManager.connected());
    EXPECT_FALSE(programManager.execute("[CreateGroup(\"Kit\")]"));
    EXPECT_FALSE(QFileInfo::exists(menu::groupFile("Kit")));
}

}  // namespace
