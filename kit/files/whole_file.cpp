#include "files/whole_file.h"

#include "files/file_names.h"

#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

namespace kit {

namespace {

// Symbolic links followed before giving up, as the system does.
constexpr int MaxLinks = 40;
// The part of the file's own name kept in its temporary name, so that stays a legal name.
constexpr int MaxKeptNameLength = 200;

bool WriteAll(int descriptor, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The name the save replaces or creates: the name itself, or where its symbolic links lead.
// Nothing when a link cannot be read or the links go round.
std::optional<std::string> FinalName(std::string path)
{
    for (int links = 0; links <= MaxLinks; ++links) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0)
            return errno == ENOENT ? std::optional(path) : std::nullopt;
        if (!S_ISLNK(status.st_mode))
            return path;
        std::string target(std::size_t(PATH_MAX), '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0 || std::size_t(length) >= target.size())
            return std::nullopt;
        target.resize(std::size_t(length));
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    return std::nullopt;
}

// A new file beside the final name, made with the mode a new file gets, or nothing.
std::optional<std::pair<int, std::string>> CreateTemporaryBeside(const std::string& finalName)
{
    const auto slash = finalName.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : finalName.substr(0, slash + 1);
    const std::string ownName = finalName.substr(folder.size()).substr(0, MaxKeptNameLength);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = folder + "." + ownName + "." +
                                 QByteArray::number(QRandomGenerator::global()->generate(), 36).toStdString();
        const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0)
            return std::pair{descriptor, name};
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

bool ReplaceRegularFile(const std::string& finalName, const QByteArray& bytes, Durability durability)
{
    struct stat old {};
    const bool existing = ::stat(finalName.c_str(), &old) == 0;
    if (existing && !S_ISREG(old.st_mode))
        return false;
    const auto temporary = CreateTemporaryBeside(finalName);
    if (!temporary)
        return false;
    const auto [descriptor, temporaryName] = *temporary;
    bool written = WriteAll(descriptor, bytes);
    if (written && existing)
        written = ::fchmod(descriptor, old.st_mode & 07777) == 0;
    if (written && durability == Durability::Synced)
        written = ::fsync(descriptor) == 0;
    written = ::close(descriptor) == 0 && written;
    if (written && ::rename(temporaryName.c_str(), finalName.c_str()) == 0)
        return true;
    ::unlink(temporaryName.c_str());
    return false;
}

// Writes into what exists under the name without replacing it: a device, a FIFO, a terminal.
bool WriteInPlace(const QByteArray& name, const QByteArray& bytes)
{
    // Not blocking in opening: a FIFO that nobody reads fails at once.
    const int descriptor = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status {};
    bool written = ::fstat(descriptor, &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode) &&
                   ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) == 0 &&
                   WriteAll(descriptor, bytes);
    written = ::close(descriptor) == 0 && written;
    return written;
}

}  // namespace

bool SaveWholeFile(const QString& fileName, const QByteArray& bytes, Durability durability)
{
    const QByteArray name = NameBytes(fileName);
    if (name.isEmpty() || name.contains('\0'))
        return false;
    struct stat status {};
    if (::stat(name.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return false;
        if (!S_ISREG(status.st_mode))
            return WriteInPlace(name, bytes);
    } else if (errno != ENOENT) {
        return false;
    }
    const auto finalName = FinalName(name.toStdString());
    return finalName && ReplaceRegularFile(*finalName, bytes, durability);
}

}  // namespace kit
