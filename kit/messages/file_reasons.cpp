#include "messages/file_reasons.h"

#include "display/display_memory_image.h"
#include "font/font_sheet.h"

namespace kit {

namespace {

QString KitFileName(FileKind kind)
{
    return kind == FileKind::CharacterMemory ? QStringLiteral("Character Memory") : QStringLiteral("Display Memory");
}

QString NotOfItsKind(FileKind kind)
{
    switch (kind) {
    case FileKind::CharacterMemory:
    case FileKind::DisplayMemory:
        return QStringLiteral("Format problem in %1 file").arg(KitFileName(kind));
    case FileKind::FontSheet:
        return QStringLiteral("not a PNG picture");
    case FileKind::TrueTypeFont:
        return QStringLiteral("not a TrueType or OpenType font");
    case FileKind::BackgroundPicture:
        return QStringLiteral("not a PNG or JPEG picture");
    case FileKind::ScreenText:
        break;
    }
    // Any text is a screen's: what is wrong with one is told by its line.
    return {};
}

QString TooLarge(const FileFailure& failure)
{
    if (failure.kind == FileKind::BackgroundPicture)
        return QStringLiteral("the picture is larger than %1 x %1 pixels").arg(failure.limit);
    // The files read whole up to a limit: font sheets and font files.
    const QString taker =
        failure.kind == FileKind::FontSheet ? QStringLiteral("a font sheet") : QStringLiteral("a font file");
    return QStringLiteral("the file is larger than %1 MiB, more than %2 takes").arg(failure.limit >> 20).arg(taker);
}

QString SizeText(QSize size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

QString WrongSize(QSize size)
{
    return QStringLiteral("the picture is %1 pixels; a font sheet is %2 pixels, or %3N x %4N with every pixel "
                          "enlarged N x N (N = 2 to %5)")
        .arg(SizeText(size), SizeText(FontSheetSize(1)))
        .arg(FontSheetSize(1).width())
        .arg(FontSheetSize(1).height())
        .arg(MaximumSheetScale);
}

QString CutShort(FileKind kind)
{
    return kind == FileKind::FontSheet
               ? QStringLiteral("the picture cannot be read: the PNG file is cut short or damaged")
               : QStringLiteral("the picture cannot be read: the JPEG data is cut short or damaged");
}

// The name of the standard whose screen has the rows.
QString ScreenOfRows(qint64 rows)
{
    return rows == NtscCellCount / ScreenColumns ? QStringLiteral("an NTSC") : QStringLiteral("a PAL");
}

QString LineReason(const FileFailure& failure)
{
    const QString where = QStringLiteral("line %1: ").arg(failure.line);
    switch (failure.fault) {
    case FileFault::TooManyRows:
        return where + QStringLiteral("%1 screen has %2 rows").arg(ScreenOfRows(failure.limit)).arg(failure.limit);
    case FileFault::TooManyCharacters:
        return where + QStringLiteral("more than %1 characters").arg(failure.limit);
    case FileFault::NotUtf8:
        return where + QStringLiteral("not UTF-8, though the text begins with a UTF-8 byte order mark");
    default:
        break;
    }
    const QString number = QString::number(failure.character, 16).toUpper().rightJustified(4, '0');
    return where + QStringLiteral("character %1 (U+%2) is not in Latin-1").arg(failure.column).arg(number);
}

}  // namespace

QString FileFailureReason(const FileFailure& failure)
{
    switch (failure.fault) {
    case FileFault::CannotOpen:
    case FileFault::NotRegular:
    case FileFault::CannotRead:
        return SystemReason(failure);
    case FileFault::TooLarge:
        return TooLarge(failure);
    case FileFault::Format:
        return NotOfItsKind(failure.kind);
    case FileFault::VideoFormat:
        return QStringLiteral("Video Format problem in %1 file").arg(KitFileName(failure.kind));
    case FileFault::DamagedHeader:
        return QStringLiteral("the PNG picture's header is damaged");
    case FileFault::WrongSize:
        return WrongSize(failure.size);
    case FileFault::CutShort:
        return CutShort(failure.kind);
    case FileFault::Undecodable:
        return QStringLiteral("the picture cannot be read: %1").arg(failure.reason);
    case FileFault::TooManyRows:
    case FileFault::TooManyCharacters:
    case FileFault::NotUtf8:
    case FileFault::NotLatin1:
        return LineReason(failure);
    case FileFault::CannotSave:
        break;
    }
    return QStringLiteral("cannot be written (%1)").arg(failure.reason);
}

}  // namespace kit
