/*
 * Words the reason a file failed, mostly without the file's name, so that it can follow or stand
 * below that name. fileFailureReason picks the wording by fault, and the helpers refine it by the
 * kind of file or, for screen text, by the line at fault. The unit of the failure's limit depends
 * on fault and kind: pixels per side, bytes, rows or characters. A new use of limit must therefore
 * keep to the unit its helper expects.
 */
#include "kit/messages/file_reasons.h"

#include "kit/display/display_memory_image.h"
#include "kit/font/font_sheet.h"

#include <QCoreApplication>

namespace kit {

namespace {

// Any kind other than CharacterMemory is called Display Memory. notOfItsKind calls this for those
// two kinds alone, but the VideoFormat case passes on whatever kind the failure has.
QString kitFileName(FileKind kind)
{
    return kind == FileKind::CharacterMemory ? QCoreApplication::translate("kit::Files", "Character Memory")
                                             : QCoreApplication::translate("kit::Files", "Display Memory");
}

QString notOfItsKind(FileKind kind)
{
    switch (kind) {
    case FileKind::CharacterMemory:
    case FileKind::DisplayMemory:
        return QCoreApplication::translate("kit::Files", "Format problem in %1 file").arg(kitFileName(kind));
    case FileKind::FontSheet:
        return QCoreApplication::translate("kit::Files", "not a PNG picture");
    case FileKind::TrueTypeFont:
        return QCoreApplication::translate("kit::Files", "not a TrueType or OpenType font");
    case FileKind::BackgroundPicture:
        return QCoreApplication::translate("kit::Files", "not a PNG or JPEG picture");
    case FileKind::ScreenText:
        break;
    }
    // Any text is a screen's: what is wrong with one is told by its line.
    return {};
}

QString TooLarge(const FileFailure& failure)
{
    // For a picture the limit is the longest side in pixels, and one argument fills both places of
    // %1.
    if (failure.kind == FileKind::BackgroundPicture)
        return QCoreApplication::translate("kit::Files", "the picture is larger than %1 x %1 pixels")
            .arg(failure.limit);
    // The files read whole up to a limit: font sheets and font files.
    const QString text =
        failure.kind == FileKind::FontSheet
            ? QCoreApplication::translate("kit::Files", "the file is larger than %1 MiB, more than a font sheet takes")
            : QCoreApplication::translate("kit::Files", "the file is larger than %1 MiB, more than a font file takes");
    // Here the limit is in bytes. The shift divides by 1048576 and drops the remainder, so
    // 16777216 is told as 16 MiB, and a limit below 1 MiB would read as 0.
    return text.arg(failure.limit >> 20);
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

QString WrongSize(QSize size)
{
    // The first arg call fills %1 and %2 together. Each later call fills the lowest marker still
    // left, so the order must stay width, height, largest scale to match %3, %4 and %5.
    return QCoreApplication::translate("kit::Files",
                                       "the picture is %1 pixels; a font sheet is %2 pixels, or %3N x %4N with every "
                                       "pixel enlarged N x N (N = 2 to %5)")
        .arg(sizeText(size), sizeText(fontSheetSize(1)))
        .arg(fontSheetSize(1).width())
        .arg(fontSheetSize(1).height())
        .arg(MaximumSheetScale);
}

// Every kind other than a font sheet gets the JPEG wording, so a fault in a PNG background picture
// must not be reported as CutShort.
QString CutShort(FileKind kind)
{
    return kind == FileKind::FontSheet
               ? QCoreApplication::translate("kit::Files",
                                             "the picture cannot be read: the PNG file is cut short or damaged")
               : QCoreApplication::translate("kit::Files",
                                             "the picture cannot be read: the JPEG data is cut short or damaged");
}

// The rows of the screen of a standard, told with the standard's name.
QString screenRows(qint64 rows)
{
    // The standard is inferred from the row count alone: the number of rows of an NTSC screen
    // gives the NTSC text, and any other number is told as PAL.
    return (rows == NtscCellCount / ScreenColumns
                ? QCoreApplication::translate("kit::Files", "an NTSC screen has %1 rows")
                : QCoreApplication::translate("kit::Files", "a PAL screen has %1 rows"))
        .arg(rows);
}

QString lineFault(const FileFailure& failure)
{
    switch (failure.fault) {
    case FileFault::TooManyRows:
        return screenRows(failure.limit);
    case FileFault::TooManyCharacters:
        return QCoreApplication::translate("kit::Files", "more than %1 characters").arg(failure.limit);
    case FileFault::NotUtf8:
        return QCoreApplication::translate("kit::Files",
                                           "not UTF-8, though the text begins with a UTF-8 byte order mark");
    // Of the four faults that reach lineReason, only NotLatin1 is left for the text below.
    default:
        break;
    }
    // The code is padded to at least four digits, as Unicode code points are usually written:
    // 0x100 gives "0100" and 0x20AC gives "20AC". A longer code is not cut.
    const QString number = QString::number(failure.character, 16).toUpper().rightJustified(4, '0');
    return QCoreApplication::translate("kit::Files", "character %1 (U+%2) is not in Latin-1")
        .arg(failure.column)
        .arg(number);
}

QString lineReason(const FileFailure& failure)
{
    return QCoreApplication::translate("kit::Files", "line %1: %2").arg(failure.line).arg(lineFault(failure));
}

}  // namespace

QString fileFailureReason(const FileFailure& failure)
{
    switch (failure.fault) {
    case FileFault::CannotOpen:
    case FileFault::NotRegular:
    case FileFault::CannotRead:
        return systemReason(failure);
    case FileFault::TooLarge:
        return TooLarge(failure);
    case FileFault::Format:
        return notOfItsKind(failure.kind);
    case FileFault::VideoFormat:
        return QCoreApplication::translate("kit::Files", "Video Format problem in %1 file")
            .arg(kitFileName(failure.kind));
    case FileFault::DamagedHeader:
        return QCoreApplication::translate("kit::Files", "the PNG picture's header is damaged");
    case FileFault::WrongSize:
        return WrongSize(failure.size);
    case FileFault::CutShort:
        return CutShort(failure.kind);
    case FileFault::Undecodable:
        return QCoreApplication::translate("kit::Files", "the picture cannot be read: %1").arg(failure.reason);
    case FileFault::TooManyRows:
    case FileFault::TooManyCharacters:
    case FileFault::NotUtf8:
    case FileFault::NotLatin1:
        return lineReason(failure);
    case FileFault::CannotSave:
        // A failed save leaves the switch for the return below, which also gives the function a
        // result on every path.
        break;
    }
    return QCoreApplication::translate("kit::Files", "cannot be written (%1)").arg(failure.reason);
}

}  // namespace kit
