/*
 * Loads and saves the access code as a hexadecimal salt and digest with a decimal iteration count.
 * Loading gives the default code when none of the three keys is there, the kept code when its
 * values are usable, and otherwise an empty code with a message. An empty code matches nothing,
 * since its digest has the wrong length, so damage never brings the default code back. Saving
 * reads the file first and changes just these three values before writing the text.
 */
#include "kit/control/access/access_code_settings.h"

#include "kit/files/settings_file.h"

#include <optional>
#include <QCoreApplication>

namespace kit {

namespace {

// The bytes of a non-empty hexadecimal text, or nothing.
std::optional<QByteArray> fromStrictHex(const QString& text)
{
    // Two digits make a byte, so an odd number of them cannot be whole bytes.
    if (text.isEmpty() || text.size() % 2 != 0)
        return std::nullopt;
    // QByteArray::fromHex skips characters that are not hexadecimal digits, so damaged text would
    // yield other bytes rather than an error.
    for (QChar c : text)
        if (!(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'f') && !(c >= 'A' && c <= 'F'))
            return std::nullopt;
    return QByteArray::fromHex(text.toLatin1());
}

// The kept iteration count: 0 when the key is absent (the older form), nothing when it is not a
// whole number in range.
std::optional<int> iterationsOf(const std::optional<QString>& text)
{
    if (!text)
        return 0;
    if (text->isEmpty())
        return std::nullopt;
    // toInt alone would also take a sign or surrounding blanks, as in "+5".
    for (QChar c : *text)
        if (!(c >= '0' && c <= '9'))
            return std::nullopt;
    bool isNumber = false;
    const int iterations = text->toInt(&isNumber);
    // A written 0 is refused, since only an absent key stands for the older form; 3000000000
    // overflows int and fails as no number.
    if (!isNumber || iterations < 1 || iterations > ACCESS_CODE_MAX_ITERATIONS)
        return std::nullopt;
    return iterations;
}

}  // namespace

KeptAccessCode loadAccessCode(const QString& settingsFile)
{
    SettingsFile settings;
    QString reason;
    if (!settings.read(settingsFile, reason))
        return {{},
                QCoreApplication::translate("kit::AccessCode", "The access code cannot be read from %1: %2.")
                    .arg(settingsFile, reason)};
    const auto salt = settings.value(AccessCodeSection, AccessCodeSaltKey);
    const auto digest = settings.value(AccessCodeSection, AccessCodeDigestKey);
    const auto iterationsText = settings.value(AccessCodeSection, AccessCodeIterationsKey);
    // The default holds only if all three keys are absent; a count left without its salt and
    // digest is treated as damage.
    if (!salt && !digest && !iterationsText)
        return {defaultAccessCode(), {}};
    // A missing key becomes an empty text, which fromStrictHex refuses, so missing and malformed
    // values are reported alike.
    const auto saltBytes = fromStrictHex(salt.value_or(QString()));
    const auto digestBytes = fromStrictHex(digest.value_or(QString()));
    const auto iterations = iterationsOf(iterationsText);
    // The first bad value in this order is the one named, and the digest's size is read only once
    // the digest is known to exist.
    const char* unusable = !saltBytes                                                       ? AccessCodeSaltKey
                           : !digestBytes || digestBytes->size() != ACCESS_CODE_DIGEST_SIZE ? AccessCodeDigestKey
                           : !iterations                                                    ? AccessCodeIterationsKey
                                                                                            : nullptr;
    if (unusable) {
        return {{},
                QCoreApplication::translate(
                    "kit::AccessCode",
                    "The access code kept in %1 cannot be used: its %2 is damaged. No code opens the test "
                    "menus until the code is set again.")
                    .arg(settingsFile, QLatin1String(unusable))};
    }
    // With unusable null, all three optionals hold a value and may be dereferenced.
    return {{*saltBytes, *digestBytes, *iterations}, {}};
}

SaveResult saveAccessCode(const QString& settingsFile, const AccessCode& code)
{
    // A code whose derivation failed is refused before the file is touched, so the code kept until
    // now still holds. The older form, with count 0, is not written either.
    if (code.digest.size() != ACCESS_CODE_DIGEST_SIZE || code.iterations < 1)
        return {false, QCoreApplication::translate("kit::AccessCode", "The code could not be derived")};
    SettingsFile settings;
    QString reason;
    if (!settings.readForChange(settingsFile, reason))
        return {false, reason};
    settings.setValue(AccessCodeSection, AccessCodeSaltKey, QString::fromLatin1(code.salt.toHex()));
    settings.setValue(AccessCodeSection, AccessCodeDigestKey, QString::fromLatin1(code.digest.toHex()));
    settings.setValue(AccessCodeSection, AccessCodeIterationsKey, QString::number(code.iterations));
    // Salt, digest and count go out in a single write, as a digest is of use only with the salt
    // and count it was made from.
    return savePrivateFile(settingsFile, settings.text());
}

}  // namespace kit
