#include "access_code_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace kit {

namespace {

std::optional<QByteArray> fromStrictHex(const QString& text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    for (QChar c : text)
        if (!(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'f') && !(c >= 'A' && c <= 'F'))
            return std::nullopt;
    return QByteArray::fromHex(text.toLatin1());
}

// The kept iteration count: 0 when the key is absent or empty (the older form), nothing when it
// is not a whole number in range.
std::optional<int> iterationsOf(const QString& text)
{
    if (text.isEmpty())
        return 0;
    for (QChar c : text)
        if (!(c >= '0' && c <= '9'))
            return std::nullopt;
    bool isNumber = false;
    const int iterations = text.toInt(&isNumber);
    if (!isNumber || iterations < 1 || iterations > ACCESS_CODE_MAX_ITERATIONS)
        return std::nullopt;
    return iterations;
}

// Creates the file with mode 0600 when it is missing and narrows an existing one to 0600. The
// settings writer keeps the mode of the file it replaces, so what it writes stays private.
bool makePrivate(const QString& file)
{
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool narrowed = ::fchmod(fd, 0600) == 0;
    return ::close(fd) == 0 && narrowed;
}

}  // namespace

AccessCode LoadAccessCode(const QString& settingsFile)
{
    const QSettings settings(settingsFile, QSettings::IniFormat);
    const QString salt = settings.value(AccessCodeSaltKey).toString().trimmed();
    const QString digest = settings.value(AccessCodeDigestKey).toString().trimmed();
    if (salt.isEmpty() && digest.isEmpty())
        return DefaultAccessCode();
    const auto saltBytes = fromStrictHex(salt);
    const auto digestBytes = fromStrictHex(digest);
    const auto iterations = iterationsOf(settings.value(AccessCodeIterationsKey).toString().trimmed());
    if (!saltBytes || !digestBytes || digestBytes->size() != ACCESS_CODE_DIGEST_SIZE || !iterations)
        return {};
    return {*saltBytes, *digestBytes, *iterations};
}

bool SaveAccessCode(const QString& settingsFile, const AccessCode& code)
{
    if (code.digest.size() != ACCESS_CODE_DIGEST_SIZE || code.iterations < 1 || !makePrivate(settingsFile))
        return false;
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.setValue(AccessCodeSaltKey, QString::fromLatin1(code.salt.toHex()));
    settings.setValue(AccessCodeDigestKey, QString::fromLatin1(code.digest.toHex()));
    settings.setValue(AccessCodeIterationsKey, code.iterations);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace kit
