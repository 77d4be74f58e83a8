/*
 * Wraps the system's file calls for paths held as QString, turning each path into its exact bytes
 * first. Lookups try the exact name and then search the folder without regard to case, while the
 * calls that write or delete use the name as given. Copying goes through a temporary file beside
 * the target, which a rename then puts in place.
 */
#include "install/core/manifest/file_lookup.h"

#include "install/core/manifest/file_names.h"

#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace install {

namespace {

// Follows links, so a link to a file counts as that file; exists() uses lstat instead to see the
// link itself.
bool statOf(const QString& path, struct stat& info)
{
    return ::stat(fileNameBytes(path).constData(), &info) == 0;
}

QStringList folderEntries(const QString& folder)
{
    QStringList names;
    // resolvedPath splits "/name" into an empty folder and "name", so an empty folder stands for
    // the root.
    DIR* dir = ::opendir(fileNameBytes(folder.isEmpty() ? QStringLiteral("/") : folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << fileNameFromBytes(name);
    }
    ::closedir(dir);
    // readdir gives no fixed order; sorting makes pathInFolder pick the same file each time when
    // several names differ only in case.
    names.sort();
    return names;
}

bool writeAll(int fd, const char* data, ssize_t size)
{
    // write may take fewer bytes than asked, so the loop goes on from where the last call stopped.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// Copies the open source into a new file of the given mode; 0 or the error number.
int copyInto(int source, const QByteArray& target, mode_t mode)
{
    // O_EXCL refuses a name that already exists, a link included, so the copy goes only into a
    // file made here.
    const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (out < 0)
        return errno;
    int error = 0;
    char block[65536];
    for (;;) {
        const ssize_t count = ::read(source, block, sizeof block);
        if (count < 0 && errno == EINTR)
            continue;
        // EIO stands in when a write returns 0 and leaves errno at 0, so that the failure is not
        // reported as success.
        if (count < 0 || (count > 0 && !writeAll(out, block, count)))
            error = errno ? errno : EIO;
        if (count <= 0 || error)
            break;
    }
    // The umask may have removed bits from the mode given to open; fchmod sets them exactly, once
    // the data is written.
    if (!error && ::fchmod(out, mode) != 0)
        error = errno;
    // close can report a delayed write error. It counts only if nothing failed earlier, so the
    // first error is the one returned.
    if (::close(out) != 0 && !error)
        error = errno;
    return error;
}

}  // namespace

QString pathInFolder(const QString& folder, const QString& name)
{
    const QString exact = folder + '/' + name;
    struct stat info;
    if (name.isEmpty() || statOf(exact, info))
        return exact;
    for (const QString& entry : folderEntries(folder)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + '/' + entry;
    }
    // With no match the exact path comes back, so the caller's own open or test reports the
    // missing file.
    return exact;
}

QString resolvedPath(const QString& path)
{
    const int slash = path.lastIndexOf('/');
    // A bare name is looked up in "." and the leading "./" is cut off again: "uninst.ini" may
    // become "UNINST.INI".
    if (slash < 0)
        return pathInFolder(QStringLiteral("."), path).mid(2);
    return pathInFolder(path.left(slash), path.mid(slash + 1));
}

bool exists(const QString& path)
{
    struct stat info;
    return ::lstat(fileNameBytes(path).constData(), &info) == 0;
}

bool isSameFolder(const QString& a, const QString& b)
{
    struct stat first;
    struct stat second;
    // Inode numbers are unique only within one device, so both numbers must agree.
    return statOf(a, first) && statOf(b, second) && S_ISDIR(first.st_mode) && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool isFile(const QString& path)
{
    struct stat info;
    return statOf(path, info) && S_ISREG(info.st_mode);
}

bool isProgramFile(const QString& path)
{
    return isFile(path) && ::access(fileNameBytes(path).constData(), X_OK) == 0;
}

qint64 fileSize(const QString& path)
{
    struct stat info;
    return statOf(path, info) && S_ISREG(info.st_mode) ? static_cast<qint64>(info.st_size) : -1;
}

bool removeFile(const QString& path)
{
    return ::unlink(fileNameBytes(path).constData()) == 0;
}

bool makeFolder(const QString& path)
{
    struct stat info;
    // A failed mkdir still counts as success when a folder is already there.
    return ::mkdir(fileNameBytes(path).constData(), 0777) == 0 || (statOf(path, info) && S_ISDIR(info.st_mode));
}

bool removeFolder(const QString& path)
{
    return ::rmdir(fileNameBytes(path).constData()) == 0;
}

bool clearReadOnly(const QString& path)
{
    struct stat info;
    if (!statOf(path, info))
        return false;
    // The mask drops the file type bits from st_mode; a mode of 0444 becomes 0644.
    return ::chmod(fileNameBytes(path).constData(), (info.st_mode & 07777) | S_IWUSR) == 0;
}

int copyReplacing(const QString& source, const QString& target)
{
    const int in = ::open(fileNameBytes(source).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0)
        return errno;
    struct stat info;
    // Anything that is not a regular file is reported as EISDIR, devices and FIFOs included.
    const int statError = ::fstat(in, &info) != 0 ? errno : !S_ISREG(info.st_mode) ? EISDIR : 0;
    if (statError) {
        ::close(in);
        return statError;
    }
    // The part file lies beside the target because rename cannot cross file systems. The process
    // number keeps two processes apart, and a leftover of that name is unlinked first, since
    // copyInto refuses an existing file.
    const QByteArray part = fileNameBytes(target) + ".part-" + QByteArray::number(::getpid());
    ::unlink(part.constData());
    int error = copyInto(in, part, info.st_mode & 07777);
    ::close(in);
    if (!error && std::rename(part.constData(), fileNameBytes(target).constData()) != 0)
        error = errno;
    if (error)
        ::unlink(part.constData());
    return error;
}

}  // namespace install
