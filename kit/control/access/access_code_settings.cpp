#include "access_code_settings.h"

#include <QSettings>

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
    if (!saltBytes || !digestBytes || digestBytes->size() != ACCESS_CODE_DIGEST_SIZE)
        return {};
    return {*saltBytes, *digestBytes};
}

bool SaveAccessCode(const QString& settingsFile, const AccessCode& code)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.setValue(AccessCodeSaltKey, QString::fromLatin1(code.salt.toHex()));
    settings.setValue(AccessCodeDigestKey, QString::fromLatin1(code.digest.toHex()));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace kit
