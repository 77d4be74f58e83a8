/*
 * Runs the registry steps of an install and an uninstall against registry files in a temporary
 * folder, then reads these files back. Entries go in through installRegistryEntries and
 * registerUninstaller, and out through removeRegistryKeys and unregisterUninstaller. RecordingView
 * collects what the window would show, and ScriptedDialogs collects the message boxes, so a test
 * can also demand that there were none. Both helpers and the redirected folders must exist before
 * the first registry call.
 */
#include "tests/install/recording_view.h"
#include "tests/install/redirected_locations.h"
#include "install/core/registry/registry.h"
#include "install/core/runs/registry_operations.h"

#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace install;
using install::test::readFile;
using install::test::RecordingView;
using install::test::RedirectedLocations;
using install::test::writeFile;

// Reads the root anew at each call, so a test sees what was stored. No value at all gives nullopt,
// which differs from a stored empty string.
std::optional<QString> valueIn(RegistryRoot root, const QString& key, const QString& name)
{
    return readRegistry(root).tree.value(key, name);
}

// The common start of two messages; each test appends the part that belongs to its own operation.
const QString noRights = QStringLiteral("Without administrator privileges,\nthe registry will not accept new entries.");

struct ValueCase {
    const char* what;
    // Handed over in one call and worked through in order, so an earlier entry can set the root
    // for a later one.
    QStringList entries;
    // The root where the value is expected, which for an entry without a prefix is not visible in
    // its text.
    RegistryRoot root;
    QString key;
    QString name;
    QString data;
};

// A case is named, in test names and failures, by its description.
void PrintTo(const ValueCase& c, std::ostream* out)
{
    *out << c.what;
}

class InstallRegistryEntries : public ::testing::TestWithParam<ValueCase> {};

TEST_P(InstallRegistryEntries, SetsTheValueBelowItsRoot)
{
    RedirectedLocations dir;
    ui::ScriptedDialogs dialogs;
    RecordingView view;
    const ValueCase& c = GetParam();
    // "C:\EVKIT" is the proposed folder and "/home/u/Kit" the destination that takes its place in
    // the data.
    installRegistryEntries(c.entries, "C:\\EVKIT", "/home/u/Kit", view);
    EXPECT_EQ(valueIn(c.root, c.key, c.name), c.data) << c.what;
    EXPECT_TRUE(dialogs.shown().empty()) << c.what;
}

// Prefixes are matched with their case, so "hklm\Software" is an ordinary key below the root in
// force, which is the current user at the start. A prefix changes that root for later entries too:
// "Kit.Font\Shell" lands in the classes root because R1 did. Data is all that follows the second
// comma, so "a, b,c" stays whole, and quotes are dropped. Of two proposed folders in the data just
// the first is replaced. The byte F6 alone is not valid UTF-8 and is read as Latin-1, whereas C3
// B6 decodes to the same letter.
INSTANTIATE_TEST_SUITE_P(
    Entries, InstallRegistryEntries,
    ::testing::Values(
        ValueCase{
            "short prefix", {"R=HKLM\\Software\\Kit,Name,v"}, RegistryRoot::LocalMachine, "Software\\Kit", "Name", "v"},
        ValueCase{"long prefix, same key",
                  {"R=HKLM\\Software\\Kit,Name,short", "R2=HKEY_LOCAL_MACHINE\\Software\\Kit,Name,long"},
                  RegistryRoot::LocalMachine,
                  "Software\\Kit",
                  "Name",
                  "long"},
        ValueCase{"classes root", {"R=HKCR\\.kcm,,Kit.Font"}, RegistryRoot::ClassesRoot, ".kcm", "", "Kit.Font"},
        ValueCase{"@ is the default value",
                  {"R=HKEY_CLASSES_ROOT\\.kdm,@,Kit.Screen"},
                  RegistryRoot::ClassesRoot,
                  ".kdm",
                  "",
                  "Kit.Screen"},
        ValueCase{"lower-case prefix: below the root in force",
                  {"R=hklm\\Software,N,v"},
                  RegistryRoot::CurrentUser,
                  "hklm\\Software",
                  "N",
                  "v"},
        ValueCase{"no prefix after the classes root",
                  {"R1=HKCR\\.kcm,,Kit.Font", "R2=Kit.Font\\Shell,,open"},
                  RegistryRoot::ClassesRoot,
                  "Kit.Font\\Shell",
                  "",
                  "open"},
        ValueCase{"no prefix first: current user",
                  {"R=Software\\Kit,N,v"},
                  RegistryRoot::CurrentUser,
                  "Software\\Kit",
                  "N",
                  "v"},
        ValueCase{"data with commas kept whole",
                  {"R=HKCR\\Kit\\cmd,,a, b,c"},
                  RegistryRoot::ClassesRoot,
                  "Kit\\cmd",
                  "",
                  "a, b,c"},
        ValueCase{"quoted name and data",
                  {"R=HKCR\\Kit,\"Name\",\"x, y\""},
                  RegistryRoot::ClassesRoot,
                  "Kit",
                  "Name",
                  "x, y"},
        ValueCase{"proposed folder replaced by the destination",
                  {"R=HKCR\\Kit\\open,,\"C:\\EVKIT\\KRT2910 %1\" C:\\EVKIT"},
                  RegistryRoot::ClassesRoot,
                  "Kit\\open",
                  "",
                  "/home/u/Kit\\KRT2910 %1 C:\\EVKIT"},
        ValueCase{"8-bit text in Latin-1",
                  {QString::fromLatin1("R=HKCR\\Kit.F\xF6nt,N\xE9,caf\xE9")},
                  RegistryRoot::ClassesRoot,
                  "Kit.F\u00F6nt",
                  "N\u00E9",
                  "caf\u00E9"},
        ValueCase{"8-bit text in UTF-8",
                  {QString::fromLatin1("R=HKCR\\Kit.F\xC3\xB6nt,N\xC3\xA9,caf\xC3\xA9")},
                  RegistryRoot::ClassesRoot,
                  "Kit.F\u00F6nt",
                  "N\u00E9",
                  "caf\u00E9"}));

TEST(InstallRegistryEntriesView, ShowsKeyValueAndOpening)
{
    RedirectedLocations dir;
    ui::ScriptedDialogs dialogs;
    RecordingView view;
    installRegistryEntries({"R1=HKCR\\.kcm,,Kit.Font", "R2=no commas", "R3=Software\\X,N,"}, "/p", "/d", view);
    // Each entry shows its key, then the root and key being opened. A text without commas has no
    // key and counts wholly as data. The root is shown by name for the entry that carries a
    // prefix; the later ones show "unknown_root", although R3 is still stored below the classes
    // root.
    EXPECT_EQ(view.fileNames, QStringList({"HKCR\\.kcm", "opening HKCR \\.kcm", "", "opening unknown_root (no key)",
                                           "Software\\X", "opening unknown_root Software\\X"}));
    EXPECT_EQ(view.descriptions, QStringList({"(no name)=Kit.Font", "(no name)=no commas", "N=(no value)"}));
    // The entry without a key writes nothing, not even a default value of the root.
    EXPECT_EQ(valueIn(RegistryRoot::ClassesRoot, "", ""), std::nullopt);
    // Empty data is stored as an empty string, even though the view shows it as "(no value)".
    EXPECT_EQ(valueIn(RegistryRoot::ClassesRoot, "Software\\X", "N"), "");
}

TEST(InstallRegistryEntriesView, KeyThatCannotBeOpenedIsReportedAndTheNextEntryFollows)
{
    RedirectedLocations dir;
    // A plain file stands where a parent folder is needed, so the system registry folder cannot be
    // made, whoever runs the test.
    writeFile(dir.path("plain"), "x");
    dir.set("KRT2910_SYSTEM_REGISTRY_DIR", dir.path("plain/registry"));
    ui::ScriptedDialogs dialogs;
    RecordingView view;
    installRegistryEntries({"R1=HKLM\\Software\\Kit,Name,v", "R2=Software\\Kit,N,w"}, "/p", "/d", view);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    // Cutting "HKLM" off the entry leaves the backslash in front of the key; the second message
    // has none because its entry had no prefix.
    EXPECT_EQ(dialogs.shown()[0].text, noRights + " \n\\Software\\Kit\nName=v");
    EXPECT_EQ(dialogs.shown()[0].caption, view.caption);
    // The second entry has no prefix: the local machine root stays in force.
    EXPECT_EQ(dialogs.shown()[1].text, noRights + " \nSoftware\\Kit\nN=w");
    // The user registry is still writable here, so a value wrongly sent to the current user would
    // be found.
    EXPECT_EQ(valueIn(RegistryRoot::CurrentUser, "Software\\Kit", "N"), std::nullopt);
}

TEST(InstallUninstallEntry, RegisteredAndUnregistered)
{
    RedirectedLocations dir;
    ui::ScriptedDialogs dialogs;
    registerUninstaller("Torva EVKIT", "/w/UnTorva.exe /d/Uninst.ini", "caption");
    const QString key = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Torva EVKIT";
    EXPECT_EQ(valueIn(RegistryRoot::LocalMachine, key, "DisplayName"), "Torva EVKIT");
    EXPECT_EQ(valueIn(RegistryRoot::LocalMachine, key, "UninstallString"), "/w/UnTorva.exe /d/Uninst.ini");
    // A second program is registered so that removing the first can be seen to leave its neighbour
    // alone.
    registerUninstaller("Other Kit", "/w/UnTorva.exe /o/Uninst.ini", "caption");
    unregisterUninstaller("Torva EVKIT", "caption");
    const RegistryTree tree = readRegistry(RegistryRoot::LocalMachine).tree;
    EXPECT_FALSE(tree.hasKey(key));
    EXPECT_TRUE(tree.hasKey("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Other Kit"));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST(InstallUninstallEntry, SystemFolderNotWritableIsReportedOnce)
{
    RedirectedLocations dir;
    writeFile(dir.path("plain"), "x");
    dir.set("KRT2910_SYSTEM_REGISTRY_DIR", dir.path("plain/registry"));
    ui::ScriptedDialogs dialogs;
    registerUninstaller("Kit", "cmd", "Kit version 1");
    // Registering writes two values, yet a folder that cannot be written gives a single message.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text,
              noRights + "\nAdd/Remove Programs cannot be informed about this newly added software.");
    EXPECT_EQ(dialogs.shown()[0].caption, "Kit version 1");
}

TEST(InstallUninstallEntry, DamagedRegistryFileIsReportedAndKept)
{
    RedirectedLocations dir;
    // The file exists but does not hold registry text, which is a different failure from a folder
    // that cannot be written and has its own message.
    const QString file = writeFile(dir.systemRegistry() + "/HKEY_LOCAL_MACHINE.keys", "not a registry");
    ui::ScriptedDialogs dialogs;
    registerUninstaller("Kit", "cmd", "Kit");
    unregisterUninstaller("Kit", "Kit");
    // One message from registering and one from unregistering: both must read the file first, and
    // neither may replace it.
    ASSERT_EQ(dialogs.shown().size(), 2u);
    for (const auto& shown : dialogs.shown()) {
        EXPECT_EQ(shown.type, ui::MessageType::Error);
        EXPECT_EQ(shown.text, "The registry file " + file + " is damaged; it was left unchanged.");
    }
    EXPECT_EQ(readFile(file), "not a registry");
}

TEST(InstallRemoveRegistryKeys, DeletesListedKeysWithSubkeys)
{
    RedirectedLocations dir;
    ui::ScriptedDialogs dialogs;
    RecordingView view;
    installRegistryEntries({"R1=HKCR\\.kcm,,Kit.Font", "R2=HKCR\\Kit.Font\\shell\\open,,cmd", "R3=HKCR\\Other,,keep",
                            "R4=HKLM\\Software\\Kit,N,v"},
                           "/p", "/d", view);
    // The root carries over between keys as it does for entries: "Kit.Font" is looked for below
    // the classes root set by K1, and goes with its subkeys. K4 and K5 name a root with no key
    // behind it and must delete nothing, which is why "Other" and "Software" are still there
    // afterwards.
    removeRegistryKeys(
        {"K1=HKCR\\.kcm", "K2=Kit.Font", "K3=HKLM\\Software\\Kit", "K4=HKLM\\", "K5=HKEY_CLASSES_ROOT\\"}, "caption");
    const RegistryTree classes = readRegistry(RegistryRoot::ClassesRoot).tree;
    EXPECT_FALSE(classes.hasKey(".kcm"));
    EXPECT_FALSE(classes.hasKey("Kit.Font"));
    EXPECT_FALSE(classes.hasKey("Kit.Font\\shell\\open"));
    EXPECT_EQ(classes.value("Other", ""), "keep");
    EXPECT_FALSE(readRegistry(RegistryRoot::LocalMachine).tree.hasKey("Software\\Kit"));
    EXPECT_TRUE(readRegistry(RegistryRoot::LocalMachine).tree.hasKey("Software"));
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
