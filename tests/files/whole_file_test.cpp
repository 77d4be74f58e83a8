// The writer itself: a save is on the disk before it takes the name, says why it failed, keeps
// who may read the file, and never lets a file being written be read by more users than the
// file it replaces.
#include "tests/support/child_process.h"
#include "kit/files/whole_file.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <csignal>
#include <cstddef>
#include <functional>

namespace kit {
namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes, mode_t mode)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

struct stat statusOf(const QString& path)
{
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

// Makes fsync and fdatasync fail with EIO for the rest of this process, as on a disk that cannot
// write what it holds back. False when the system takes no filter.
bool failEverySync()
{
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fsync, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fdatasync, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EIO & SECCOMP_RET_DATA)),
    };
    const sock_fprog filter{static_cast<unsigned short>(std::size(program)), program};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

struct Save {
    const char* what;
    std::function<SaveResult(const QString&, const QByteArray&)> run;
};

const Save synced[] = {
    {"whole file",
     [](const QString& name, const QByteArray& bytes) { return saveWholeFile(name, bytes, Durability::Synced); }},
    {"private file", [](const QString& name, const QByteArray& bytes) { return savePrivateFile(name, bytes); }},
};

class FilesWholeFile : public testing::Test {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }

    QStringList names() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder;
};

// A disk that cannot write the file through fails the save before the file takes the name; a
// save that need not be synced goes on.
TEST_F(FilesWholeFile, ASyncThatFailsFailsTheSave)
{
    for (const Save& save : synced) {
        SCOPED_TRACE(save.what);
        Write(path("file"), "old", 0600);
        const ChildEnd end = runInChild([&] {
            if (!failEverySync())
                return 2;
            const SaveResult result = save.run(path("file"), "new");
            return !result.saved && result.reason == "Input/output error" ? 0 : 1;
        });
        EXPECT_EQ(end.exitCode, 0);
        EXPECT_EQ(contents(path("file")), "old");
        EXPECT_EQ(names(), QStringList{"file"});
    }
    const ChildEnd unsynced =
        runInChild([&] { return failEverySync() && saveWholeFile(path("file"), "new", Durability::Unsynced) ? 0 : 1; });
    EXPECT_EQ(unsynced.exitCode, 0);
    EXPECT_EQ(contents(path("file")), "new");
}

// A program that does not ignore SIGXFSZ is ended part way through a write past the file-size
// limit, leaving the file it was writing: that file may be read by no one the old file keeps out.
TEST_F(FilesWholeFile, TheFileBeingWrittenIsNoMoreReadableThanTheOldOne)
{
    for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0400)}) {
        SCOPED_TRACE(testing::Message() << std::oct << mode);
        Write(path("file"), "old", mode);
        const ChildEnd end = runInChild([&] {
            ::umask(022);
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            return saveWholeFile(path("file"), QByteArray(1 << 16, 'x'), Durability::Synced) ? 0 : 1;
        });
        ASSERT_EQ(end.signal, SIGXFSZ);
        const QStringList left = names().filter(QRegularExpression("^\\.file\\."));
        ASSERT_EQ(left.size(), 1) << names().join(' ').toStdString();
        EXPECT_EQ(statusOf(path(left.front())).st_mode & 07777 & ~mode, 0u)
            << std::oct << statusOf(path(left.front())).st_mode;
        EXPECT_EQ(contents(path("file")), "old");
        QFile::remove(path(left.front()));
    }
}

TEST_F(FilesWholeFile, AFailedSaveSaysWhy)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder"));
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"no such folder/file", "No such file or directory"},
        {"folder", "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(saveWholeFile(path(c.name), "new", Durability::Synced).reason, c.reason);
        EXPECT_EQ(savePrivateFile(path(c.name), "new").reason, c.reason);
    }
    EXPECT_EQ(failedSaveMessage("Error - Can't save to font data file: x", {false, "no space left on device"}),
              "Error - Can't save to font data file: x\nNo space left on device.");

    // A folder the saver may not write into, as a user other than root when the test is root.
    ASSERT_TRUE(QDir(folder.path()).mkdir("locked"));
    ASSERT_EQ(::chmod(QFile::encodeName(path("locked")).constData(), 0555), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
    const ChildEnd end = runInChild([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return 2;
        return saveWholeFile(path("locked/file"), "new", Durability::Synced).reason == "Permission denied" ? 0 : 1;
    });
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_EQ(QDir(path("locked")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Root saving over another user's file leaves it theirs, with its mode and its set-ID bits; a
// private file keeps its owner too, with mode 0600. A file of root's keeps no set-ID bit.
TEST_F(FilesWholeFile, RootKeepsTheOwnerOfTheFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    const uid_t user = 4321;
    const gid_t group = 4322;
    const struct {
        const char* what;
        uid_t owner;
        gid_t ownerGroup;
        mode_t mode;
        bool isPrivate;
        mode_t expected;
    } cases[] = {
        {"plain", user, group, 0640, false, 0640},
        {"set-ID", user, group, 06750, false, 06750},
        {"private", user, group, 0644, true, 0600},
        {"set-ID of root's", 0, group, 06755, false, 0755},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write(path("file"), "old", c.mode);
        ASSERT_EQ(::chown(QFile::encodeName(path("file")).constData(), c.owner, c.ownerGroup), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path("file")).constData(), c.mode), 0);
        const SaveResult result =
            c.isPrivate ? savePrivateFile(path("file"), "new") : saveWholeFile(path("file"), "new", Durability::Synced);
        ASSERT_TRUE(result.saved) << result.reason.toStdString();
        const struct stat status = statusOf(path("file"));
        EXPECT_EQ(status.st_uid, c.owner);
        EXPECT_EQ(status.st_gid, c.ownerGroup);
        EXPECT_EQ(status.st_mode & 07777, c.expected) << std::oct << status.st_mode;
        EXPECT_EQ(contents(path("file")), "new");
    }
}

}  // namespace
}  // namespace kit
