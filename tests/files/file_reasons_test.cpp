// The one-line reason of each way a file can fail, as krt2910ctl and the simulator print it after
// the file's name and the program shows it under an import's.
#include "kit/messages/file_reasons.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace kit {
namespace {

FileFailure Failure(FileFault fault, FileKind kind)
{
    // The name "f" turns up in no expected text, so a reason that included the file's name would
    // fail its case.
    return {fault, kind, "f"};
}

// The unit of the limit depends on the failure: bytes for a font sheet or font file, where 64 <<
// 20 must read as 64 MiB, pixels per side for a background picture, and rows or characters for a
// screen text.
FileFailure limited(FileFault fault, FileKind kind, qint64 limit)
{
    FileFailure failure = Failure(fault, kind);
    failure.limit = limit;
    return failure;
}

// Arguments left out stay 0, for failures whose text does not use them. The character is a
// char32_t because a code such as 0x1F600 does not fit in 16 bits; it must come out as U+1F600,
// and 0x2190 as U+2190.
FileFailure onLine(FileFault fault, int line, qint64 limit = 0, int column = 0, char32_t character = 0)
{
    FileFailure failure = limited(fault, FileKind::ScreenText, limit);
    failure.line = line;
    failure.column = column;
    failure.character = character;
    return failure;
}

// The reason is text from the system or the picture decoder. The cases expect it bare for
// CannotRead, in brackets after "cannot be written" for CannotSave, and after a colon for
// Undecodable.
FileFailure withReason(FileFault fault, FileKind kind, const QString& reason)
{
    FileFailure failure = Failure(fault, kind);
    failure.reason = reason;
    return failure;
}

// The only size tried, 200 x 300, is no whole multiple of 192 x 288, and the text has to name both
// the size found and the sizes accepted.
FileFailure ofSize(QSize size)
{
    FileFailure failure = Failure(FileFault::WrongSize, FileKind::FontSheet);
    failure.size = size;
    return failure;
}

TEST(FilesFailureReasons, EachFailureIsOneReason)
{
    // One fault can read differently by kind, so Format, TooLarge and CutShort appear once for
    // each kind with its own wording. The two TooManyRows cases differ only in line and limit: 13
    // rows must be reported as NTSC and 16 as PAL.
    const struct {
        FileFailure failure;
        QString reason;
    } cases[] = {
        {unopenedFile(FileKind::CharacterMemory, "f.kcm", ui::FileOpening::Failed, ENOENT),
         "No such file or directory"},
        {Failure(FileFault::NotRegular, FileKind::DisplayMemory), "not a regular file"},
        {withReason(FileFault::CannotRead, FileKind::ScreenText, "Input/output error"), "Input/output error"},
        {Failure(FileFault::Format, FileKind::CharacterMemory), "Format problem in Character Memory file"},
        {Failure(FileFault::Format, FileKind::DisplayMemory), "Format problem in Display Memory file"},
        {Failure(FileFault::VideoFormat, FileKind::DisplayMemory), "Video Format problem in Display Memory file"},
        {withReason(FileFault::CannotSave, FileKind::DisplayMemory, "No space left on device"),
         "cannot be written (No space left on device)"},
        {Failure(FileFault::Format, FileKind::FontSheet), "not a PNG picture"},
        {Failure(FileFault::Format, FileKind::TrueTypeFont), "not a TrueType or OpenType font"},
        {Failure(FileFault::Format, FileKind::BackgroundPicture), "not a PNG or JPEG picture"},
        {limited(FileFault::TooLarge, FileKind::FontSheet, 64 << 20),
         "the file is larger than 64 MiB, more than a font sheet takes"},
        {limited(FileFault::TooLarge, FileKind::TrueTypeFont, 256 << 20),
         "the file is larger than 256 MiB, more than a font file takes"},
        {limited(FileFault::TooLarge, FileKind::BackgroundPicture, 8192),
         "the picture is larger than 8192 x 8192 pixels"},
        {Failure(FileFault::DamagedHeader, FileKind::FontSheet), "the PNG picture's header is damaged"},
        {ofSize({200, 300}), "the picture is 200 x 300 pixels; a font sheet is 192 x 288 pixels, or 192N x 288N "
                             "with every pixel enlarged N x N (N = 2 to 8)"},
        {Failure(FileFault::CutShort, FileKind::FontSheet),
         "the picture cannot be read: the PNG file is cut short or damaged"},
        {Failure(FileFault::CutShort, FileKind::BackgroundPicture),
         "the picture cannot be read: the JPEG data is cut short or damaged"},
        {withReason(FileFault::Undecodable, FileKind::BackgroundPicture, "Unable to read image data"),
         "the picture cannot be read: Unable to read image data"},
        {onLine(FileFault::TooManyRows, 14, 13), "line 14: an NTSC screen has 13 rows"},
        {onLine(FileFault::TooManyRows, 17, 16), "line 17: a PAL screen has 16 rows"},
        {onLine(FileFault::TooManyCharacters, 2, 30), "line 2: more than 30 characters"},
        {onLine(FileFault::NotUtf8, 2), "line 2: not UTF-8, though the text begins with a UTF-8 byte order mark"},
        {onLine(FileFault::NotLatin1, 3, 0, 10, 0x2190), "line 3: character 10 (U+2190) is not in Latin-1"},
        {onLine(FileFault::NotLatin1, 1, 0, 1, 0x1F600), "line 1: character 1 (U+1F600) is not in Latin-1"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run shows every wrong text.
    for (const auto& c : cases)
        EXPECT_EQ(fileFailureReason(c.failure), c.reason);
}

}  // namespace
}  // namespace kit
