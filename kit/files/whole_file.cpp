#include "kit/files/whole_file.h"

#include "kit/files/file_names.h"

#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <optional>
#include <string>
#include <QCoreApplication>

namespace kit {

namespace {

// Symbolic links followed before giving up, as the system does.
constexpr int MaxLinks = 40;
// The part of the file's own name kept in its temporary name, so that stays a legal name.
constexpr int MaxKeptNameLength = 200;

// Who may use the replaced file: as the old one allowed, or only its owner.
enum class Access { Kept, OwnerOnly };

SaveResult saved()
{
    return {true, {}};
}

SaveResult Failed(int error)
{
    return {false, QString::fromLocal8Bit(std::strerror(error))};
}

SaveResult NotRegular(const struct stat& status)
{
    return S_ISDIR(status.st_mode) ? Failed(EISDIR)
                                   : SaveResult{false, QCoreApplication::translate("kit::Files", "Not a regular file")};
}

// 0 when every byte is written, otherwise errno's value.
int writeAll(int descriptor, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        data += written;
        left -= written;
    }
    return 0;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The name the save replaces or creates: the name itself, or where its symbolic links lead.
// Nothing when a link cannot be read or the links go round; error then says why.
std::optional<std::string> FinalName(std::string path, int& error)
{
    for (int links = 0; links <= MaxLinks; ++links) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            error = errno;
            return error == ENOENT ? std::optional(path) : std::nullopt;
        }
        if (!S_ISLNK(status.st_mode))
            return path;
        std::string target(std::size_t(PATH_MAX), '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0 || std::size_t(length) >= target.size()) {
            error = length < 0 ? errno : ENAMETOOLONG;
            return std::nullopt;
        }
        target.resize(std::size_t(length));
        path = target.front() == '/' ? target : folderOf(path) + "/" + target;
    }
    error = ELOOP;
    return std::nullopt;
}

// A new file beside the final name, made with the given permissions less the umask, or nothing
// with error saying why.
std::optional<std::pair<int, std::string>> createTemporaryBeside(const std::string& finalName, mode_t permissions,
                                                                 int& error)
{
    const auto slash = finalName.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : finalName.substr(0, slash + 1);
    const std::string ownName = finalName.substr(folder.size()).substr(0, MaxKeptNameLength);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name =
            folder + "." + ownName + "." + QByteArray::number(QRandomGenerator::global()->generate(), 36).toStdString();
        const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
        if (descriptor >= 0)
            return std::pair{descriptor, name};
        if (errno != EEXIST) {
            error = errno;
            return std::nullopt;
        }
    }
    error = EEXIST;
    return std::nullopt;
}

// Gives the new file the old one's owner and group where it may (only root may give a file
// away; anyone else keeps it as their own) and then the mode, without a set-ID bit whose owner
// or group was not kept, and without any set-ID bit on a file of root's. 0 or errno's value.
int takeOverOwnerAndMode(int descriptor, const struct stat& old, Access access)
{
    struct stat made {};
    if (::fstat(descriptor, &made) != 0)
        return errno;
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && ::fchown(descriptor, old.st_uid, old.st_gid) == 0 &&
        ::fstat(descriptor, &made) != 0)
        return errno;
    mode_t mode = access == Access::OwnerOnly ? mode_t(0600) : old.st_mode & 07777;
    if (made.st_uid != old.st_uid || made.st_uid == 0)
        mode &= ~mode_t(S_ISUID);
    if (made.st_gid != old.st_gid || made.st_uid == 0)
        mode &= ~mode_t(S_ISGID);
    return ::fchmod(descriptor, mode) == 0 ? 0 : errno;
}

SaveResult replaceRegularFile(const std::string& finalName, const QByteArray& bytes, Durability durability,
                              Access access)
{
    struct stat old {};
    const bool existing = ::stat(finalName.c_str(), &old) == 0;
    if (!existing && errno != ENOENT)
        return Failed(errno);
    if (existing && !S_ISREG(old.st_mode))
        return NotRegular(old);
    // Never readable by more than the file it replaces, even while it is being written.
    const mode_t permissions = access == Access::OwnerOnly ? 0600 : existing ? old.st_mode & 0777 : 0666;
    int error = 0;
    const auto temporary = createTemporaryBeside(finalName, permissions, error);
    if (!temporary)
        return Failed(error);
    const auto [descriptor, temporaryName] = *temporary;
    if (existing || access == Access::OwnerOnly)
        error =
            existing ? takeOverOwnerAndMode(descriptor, old, access) : (::fchmod(descriptor, 0600) == 0 ? 0 : errno);
    if (error == 0)
        error = writeAll(descriptor, bytes);
    if (error == 0 && durability == Durability::Synced && ::fsync(descriptor) != 0)
        error = errno;
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporaryName.c_str(), finalName.c_str()) != 0)
        error = errno;
    if (error == 0)
        return saved();
    ::unlink(temporaryName.c_str());
    return Failed(error);
}

// Writes into what exists under the name without replacing it: a device, a FIFO, a terminal.
SaveResult writeInPlace(const QByteArray& name, const QByteArray& bytes)
{
    // Not blocking in opening: a FIFO that nobody reads fails at once.
    const int descriptor = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return Failed(errno);
    struct stat status {};
    int error = 0;
    if (::fstat(descriptor, &status) != 0)
        error = errno;
    else if (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode))
        error = EAGAIN;  // Replaced since it was looked at.
    else if (::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0)
        error = errno;
    else
        error = writeAll(descriptor, bytes);
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    return error == 0 ? saved() : Failed(error);
}

// The name as bytes the system takes, or nothing with error saying why.
std::optional<QByteArray> usableName(const QString& fileName, int& error)
{
    const QByteArray name = nameBytes(fileName);
    if (name.isEmpty()) {
        error = ENOENT;
        return std::nullopt;
    }
    if (name.contains('\0')) {
        error = EINVAL;
        return std::nullopt;
    }
    return name;
}

}  // namespace

SaveResult saveWholeFile(const QString& fileName, const QByteArray& bytes, Durability durability)
{
    int error = 0;
    const auto name = usableName(fileName, error);
    if (!name)
        return Failed(error);
    struct stat status {};
    if (::stat(name->constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return Failed(EISDIR);
        if (!S_ISREG(status.st_mode))
            return writeInPlace(*name, bytes);
    } else if (errno != ENOENT) {
        return Failed(errno);
    }
    const auto finalName = FinalName(name->toStdString(), error);
    return finalName ? replaceRegularFile(*finalName, bytes, durability, Access::Kept) : Failed(error);
}

SaveResult savePrivateFile(const QString& fileName, const QByteArray& bytes)
{
    int error = 0;
    const auto name = usableName(fileName, error);
    if (!name)
        return Failed(error);
    const auto finalName = FinalName(name->toStdString(), error);
    return finalName ? replaceRegularFile(*finalName, bytes, Durability::Synced, Access::OwnerOnly) : Failed(error);
}

QString failedSaveMessage(const QString& message, const SaveResult& result)
{
    QString reason = result.reason;
    if (!reason.isEmpty())
        reason[0] = reason[0].toUpper();
    return message + "\n" + reason + ".";
}

void failWritesPastTheFileSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace kit
