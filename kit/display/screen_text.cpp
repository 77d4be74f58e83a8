#include "display/screen_text.h"
#include "files/input_file.h"

#include <QFile>

namespace kit {

namespace {

const QByteArray ByteOrderMark = "\xEF\xBB\xBF";

// The text decoded as UTF-8 when it is valid UTF-8, else as Latin-1.
QString DecodedText(const QByteArray& text)
{
    const QByteArray body = text.startsWith(ByteOrderMark) ? text.mid(ByteOrderMark.size()) : text;
    // Invalid or cut-off sequences decode to replacement characters, which encode differently;
    // the decoder drops one more byte order mark at the start.
    const QString utf8 = QString::fromUtf8(body.constData(), body.size());
    if (utf8.toUtf8() == (body.startsWith(ByteOrderMark) ? body.mid(ByteOrderMark.size()) : body))
        return utf8;
    return QString::fromLatin1(text);
}

QString StandardName(VideoStandard standard)
{
    return standard == VideoStandard::NTSC ? QStringLiteral("an NTSC") : QStringLiteral("a PAL");
}

}  // namespace

std::optional<DisplayMemoryImage> ScreenFromText(const QByteArray& text, VideoStandard standard, QString& reason)
{
    DisplayMemoryImage screen;
    screen.standard = standard;
    screen.codes.fill(' ');
    QStringList lines = DecodedText(text).split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    const int rows = CellCount(standard) / ScreenColumns;
    for (int row = 0; row < lines.size(); ++row) {
        const QString where = QStringLiteral("line %1: ").arg(row + 1);
        if (row >= rows) {
            reason = where + QStringLiteral("%1 screen has %2 rows").arg(StandardName(standard)).arg(rows);
            return std::nullopt;
        }
        QString line = lines[row];
        if (line.endsWith('\r'))
            line.chop(1);
        const QVector<uint> characters = line.toUcs4();
        for (int column = 0; column < characters.size(); ++column) {
            if (column >= ScreenColumns) {
                reason = where + QStringLiteral("more than %1 characters").arg(ScreenColumns);
                return std::nullopt;
            }
            if (characters[column] > 0xFF) {
                const QString number = QString::number(characters[column], 16).toUpper().rightJustified(4, '0');
                reason = where + QStringLiteral("character %1 (U+%2) is not in Latin-1").arg(column + 1).arg(number);
                return std::nullopt;
            }
            screen.codes[row * ScreenColumns + column] = std::uint8_t(characters[column]);
        }
    }
    return screen;
}

std::optional<QByteArray> ReadScreenTextFile(const QString& fileName, QString& reason)
{
    QFile file;
    if (!OpenRegularFile(file, fileName, reason))
        return std::nullopt;
    const QByteArray text = file.read(MaximumScreenTextBytes);
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return std::nullopt;
    }
    return text;
}

bool IsScreenFontName(const QString& fontFileName)
{
    return !fontFileName.isEmpty() && !fontFileName.contains('\n') && !fontFileName.contains('\r');
}

}  // namespace kit
