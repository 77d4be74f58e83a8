#include "ctl_file_messages.h"

#include "ctl_report.h"

#include "files/file_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ctl {

namespace {

// Why the file cannot be read, or nothing when it can: the system's reason, or that it is no
// regular file (a device, a FIFO, a folder), which the readers refuse.
std::optional<QString> openProblem(const QString& fileName)
{
    const QByteArray name = kit::NameBytes(fileName);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        return QString("not a regular file");
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    return std::nullopt;
}

QString withoutFullStop(QString line)
{
    if (line.endsWith('.'))
        line.chop(1);
    return line;
}

// The first line of a reader's or writer's message as a reason: without "Error - " and the final
// full stop, and with the note when a file it named was no regular file, or with the system's
// reason that a failed save gives on its second line.
QString reasonOf(const QString& text)
{
    QString line = text.section('\n', 0, 0).trimmed();
    if (line.startsWith("Error - "))
        line = line.mid(int(qstrlen("Error - ")));
    line = withoutFullStop(line);
    if (text.endsWith(" is not a regular file."))
        line += " (not a regular file)";
    const QString secondLine = text.section('\n', 1, 1).trimmed();
    if (line.startsWith("Can't save to ") && !secondLine.isEmpty())
        line += " (" + withoutFullStop(secondLine) + ")";
    return line;
}

}  // namespace

FileMessages::FileMessages()
{
    ui::setDialogs(this);
}

FileMessages::~FileMessages()
{
    ui::setDialogs(nullptr);
}

ui::Answer FileMessages::message(ui::MessageType, const QString&, const QString& text, ui::Buttons buttons)
{
    texts << text;
    return buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
}

std::optional<QString> FileMessages::input(const QString&, const QString&, const QString&, bool)
{
    return std::nullopt;
}

std::optional<QString> FileMessages::openFileName(const QString&, const QString&, const QString&)
{
    return std::nullopt;
}

std::optional<QString> FileMessages::saveFileName(const QString&, const QString&, const QString&)
{
    return std::nullopt;
}

void FileMessages::printWarnings(const QString& fileName) const
{
    for (const QString& text : warnings())
        Warn(fileName, text);
}

QStringList FileMessages::warnings() const
{
    QStringList lines;
    for (const QString& text : texts)
        lines << QString(text).replace('\n', ' ');
    return lines;
}

int FileMessages::readFailure(const Request& request, const QStringList& fileNames) const
{
    return Fail(request, readFailure(fileNames));
}

Failure FileMessages::readFailure(const QStringList& fileNames) const
{
    const QString full = texts.join('\n');
    for (const QString& fileName : fileNames) {
        if (const auto problem = openProblem(fileName))
            return {CannotOpen, fileName, *problem, full, {}};
    }
    return {CannotOpen, fileNames.front(), firstReason("cannot be read"), full, {}};
}

int FileMessages::writeFailure(const Request& request, const QString& fileName) const
{
    return Fail(request, CannotOpen, fileName, firstReason("cannot be written"), texts.join('\n'));
}

int FileMessages::writeFailure(const Request& request, const QString& fileName, const kit::SaveResult& saved) const
{
    return Fail(request, CannotOpen, fileName, "cannot be written (" + saved.reason + ")", texts.join('\n'));
}

QString FileMessages::firstReason(const QString& otherwise) const
{
    return texts.isEmpty() ? otherwise : reasonOf(texts.front());
}

}  // namespace ctl
