/*
 * Tests the registry store itself: the file of each root, the text format, and opening, writing
 * and deleting of keys. A Registry works on one root and one open key, so the order is setRootKey,
 * openKey, then writeString. What was stored is checked through readRegistry, which gives a status
 * and a tree, or by looking at the files directly. Without setRootKey the tests find their keys
 * below the current user.
 */
#include "tests/install/redirected_locations.h"
#include "install/core/registry/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using namespace install;
using install::test::readFile;
using install::test::RedirectedLocations;
using install::test::writeFile;

// Takes the value from a fresh read of the root and not from the Registry object that wrote it.
std::optional<QString> valueIn(RegistryRoot root, const QString& key, const QString& name)
{
    return readRegistry(root).tree.value(key, name);
}

TEST(InstallRegistry, RootsLiveInTheirFolders)
{
    RedirectedLocations dir;
    for (const RegistryRoot root : {RegistryRoot::ClassesRoot, RegistryRoot::LocalMachine, RegistryRoot::CurrentUser}) {
        Registry registry;
        registry.setRootKey(root);
        // The leading backslash is optional: the key is found as "Software\Kit" below.
        ASSERT_EQ(registry.openKey("\\Software\\Kit", true), RegistryStatus::Done);
        ASSERT_TRUE(registry.writeString("Name", Registry::rootName(root)));
    }
    EXPECT_TRUE(QFileInfo::exists(dir.systemRegistry() + "/HKEY_CLASSES_ROOT.keys"));
    EXPECT_TRUE(QFileInfo::exists(dir.systemRegistry() + "/HKEY_LOCAL_MACHINE.keys"));
    EXPECT_TRUE(QFileInfo::exists(dir.userRegistry() + "/HKEY_CURRENT_USER.keys"));
    // Written as "Name" and looked up as "name": value names are compared without regard to case.
    EXPECT_EQ(valueIn(RegistryRoot::LocalMachine, "Software\\Kit", "name"), "HKEY_LOCAL_MACHINE");
}

TEST(InstallRegistry, KeysAndValuesKeepAnyText)
{
    RedirectedLocations dir;
    Registry registry;
    // Holds the characters that the file format itself uses: quotes, brackets, the equals sign, a
    // percent sign followed by two hex digits, a line break and a backslash at the end.
    const QString awkward = "a \"quoted\" %41 [x] = y\nnext line\\";
    // The first 12 characters end at the percent sign. The backslash at the end of the text is
    // left out, as in a key it would separate levels.
    ASSERT_EQ(registry.openKey("Software\\" + awkward.left(12), true), RegistryStatus::Done);
    ASSERT_TRUE(registry.writeString(awkward, awkward));
    ASSERT_TRUE(registry.writeString("", "default"));
    EXPECT_EQ(valueIn(RegistryRoot::CurrentUser, "software\\" + awkward.left(12), awkward), awkward);
    EXPECT_EQ(valueIn(RegistryRoot::CurrentUser, "Software\\" + awkward.left(12), ""), "default");
}

TEST(InstallRegistry, OpeningCreatesParentsAndDeletingTakesSubkeysOnly)
{
    RedirectedLocations dir;
    Registry registry;
    registry.setRootKey(RegistryRoot::LocalMachine);
    // "Kit2" begins with the text "Kit" without being a subkey of it, so a deletion that compared
    // bare prefixes would take it as well.
    for (const char* key : {"\\Uninstall\\Kit\\Sub", "\\Uninstall\\Kit2"}) {
        ASSERT_EQ(registry.openKey(key, true), RegistryStatus::Done);
        ASSERT_TRUE(registry.writeString("v", key));
    }
    // The parent was not opened by name; it came into being with its subkeys.
    EXPECT_TRUE(readRegistry(RegistryRoot::LocalMachine).tree.hasKey("Uninstall"));
    // Spelled in another case than when created, and still the same key.
    EXPECT_EQ(registry.deleteKey("\\UNINSTALL\\kit"), RegistryStatus::Done);
    const RegistryTree tree = readRegistry(RegistryRoot::LocalMachine).tree;
    EXPECT_FALSE(tree.hasKey("Uninstall\\Kit"));
    EXPECT_FALSE(tree.hasKey("Uninstall\\Kit\\Sub"));
    EXPECT_TRUE(tree.hasKey("Uninstall\\Kit2"));
    EXPECT_EQ(registry.deleteKey("\\Uninstall\\Kit"), RegistryStatus::Missing);
}

TEST(InstallRegistry, TheRootItselfIsNeverDeleted)
{
    RedirectedLocations dir;
    Registry registry;
    ASSERT_EQ(registry.openKey("Software\\Kit", true), RegistryStatus::Done);
    ASSERT_TRUE(registry.writeString("v", "1"));
    // An empty path, or one of backslashes alone, leaves no key name. Taking it for the root would
    // delete everything below it.
    for (const char* key : {"", "\\", "\\\\"})
        EXPECT_EQ(registry.deleteKey(key), RegistryStatus::Missing) << key;
    EXPECT_EQ(valueIn(RegistryRoot::CurrentUser, "Software\\Kit", "v"), "1");
}

TEST(InstallRegistry, AKeyIsNeverTakenForItsParent)
{
    RedirectedLocations dir;
    Registry registry;
    registry.setRootKey(RegistryRoot::LocalMachine);
    ASSERT_EQ(registry.openKey("\\Uninstall\\Other", true), RegistryStatus::Done);
    ASSERT_TRUE(registry.writeString("DisplayName", "Other"));
    // These paths end in two, three and four backslashes, so they name a child with an empty name.
    // Stripping them all would leave "Uninstall", and the deletion would take "Other" with it.
    for (const char* key : {"\\Uninstall\\\\", "\\Uninstall\\\\\\", "Uninstall\\\\\\\\"})
        EXPECT_EQ(registry.deleteKey(key), RegistryStatus::Missing) << key;
    EXPECT_EQ(valueIn(RegistryRoot::LocalMachine, "Uninstall\\Other", "DisplayName"), "Other");
    // One trailing backslash still names the key itself.
    EXPECT_EQ(registry.deleteKey("\\Uninstall\\Other\\"), RegistryStatus::Done);
    EXPECT_TRUE(readRegistry(RegistryRoot::LocalMachine).tree.hasKey("Uninstall"));
}

TEST(InstallRegistry, DamagedFileIsReportedAndLeftAsItIs)
{
    RedirectedLocations dir;
    // The first line is right, but a value follows before any key line, so the value belongs to no
    // key.
    const QString file = writeFile(dir.userRegistry() + "/HKEY_CURRENT_USER.keys", "KRT2910 registry 1\n\"v\"=\"1\"\n");
    const QByteArray before = readFile(file);
    Registry registry;
    EXPECT_EQ(registry.openKey("Software", true), RegistryStatus::Damaged);
    // The failed openKey leaves no key open, so there is nothing to write to.
    EXPECT_FALSE(registry.writeString("v", "2"));
    EXPECT_EQ(registry.deleteKey("Software"), RegistryStatus::Damaged);
    EXPECT_EQ(readFile(file), before);
}

TEST(InstallRegistry, DamagedTexts)
{
    // Each text has a fault of its own: a wrong first line, no text at all, a name without quotes,
    // an unclosed quote, a percent sign without two hex digits, an unclosed bracket, and the same
    // key twice in different case.
    for (const QByteArray& text :
         {QByteArray("something else\n"), QByteArray(""), QByteArray("KRT2910 registry 1\n[Key]\nv=1\n"),
          QByteArray("KRT2910 registry 1\n[Key]\n\"v\"=\"1\n"),
          QByteArray("KRT2910 registry 1\n[Key]\n\"v\"=\"%Z1\"\n"), QByteArray("KRT2910 registry 1\n[Key\n"),
          QByteArray("KRT2910 registry 1\n[Key]\n[KEY]\n")})
        EXPECT_FALSE(RegistryTree::fromText(text).has_value()) << text.constData();
}

TEST(InstallRegistry, EveryChangeLeavesACompleteFileAndNoTemporaryOne)
{
    RedirectedLocations dir;
    Registry registry;
    // Each round changes the file again, first by making a key and then by writing its value.
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(registry.openKey(QStringLiteral("Software\\K%1").arg(i), true), RegistryStatus::Done);
        ASSERT_TRUE(registry.writeString("v", QString::number(i)));
    }
    EXPECT_EQ(QDir(dir.userRegistry()).entryList(QDir::Files), QStringList({"HKEY_CURRENT_USER.keys"}));
    EXPECT_EQ(readRegistry(RegistryRoot::CurrentUser).status, RegistryStatus::Done);
    // Five keys K0 to K4 and their common parent "Software" make six.
    EXPECT_EQ(readRegistry(RegistryRoot::CurrentUser).tree.keys().size(), 6);
}

// A root folder that cannot be written: below a plain file (so it cannot be made, even by root),
// or a folder without write permission (which root may still write).
TEST(InstallRegistry, RootFolderThatIsNotWritable)
{
    const struct {
        const char* what;
        bool needsNonRoot;
    } cases[] = {{"below a file", false}, {"read-only folder", true}};
    for (const auto& c : cases) {
        // Permission bits do not stop root, so the read-only case would succeed there and prove
        // nothing.
        if (c.needsNonRoot && install::test::runningAsRoot())
            continue;
        // Made anew for each case, so the variable set by one case is restored before the next.
        RedirectedLocations dir;
        if (c.needsNonRoot) {
            QDir().mkpath(dir.path("locked"));
            QFile::setPermissions(dir.path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            dir.set("KRT2910_SYSTEM_REGISTRY_DIR", dir.path("locked"));
        } else {
            writeFile(dir.path("plain"), "x");
            dir.set("KRT2910_SYSTEM_REGISTRY_DIR", dir.path("plain/registry"));
        }
        Registry registry;
        registry.setRootKey(RegistryRoot::LocalMachine);
        EXPECT_EQ(registry.openKey("Software\\Kit", true), RegistryStatus::NotWritable) << c.what;
        // openKey failed, so the write must be refused instead of going to a key opened elsewhere.
        EXPECT_FALSE(registry.writeString("v", "1")) << c.what;
        EXPECT_FALSE(QFileInfo::exists(Registry::rootFile(RegistryRoot::LocalMachine))) << c.what;
        // Gives back the write permission, without which files inside the folder could not be
        // removed with the temporary one. In the first case there is no such folder and the call
        // has no effect.
        QFile::setPermissions(dir.path("locked"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

}  // namespace
