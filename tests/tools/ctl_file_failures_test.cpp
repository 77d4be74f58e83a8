// krt2910ctl's failure for a file: its one line, and the kit program's message for --verbose
// where the kit program has one.
#include "tools/krt2910ctl/ctl_file_failures.h"
#include "kit/messages/file_messages.h"
#include "kit/messages/file_reasons.h"

#include <gtest/gtest.h>

namespace {

using kit::FileFault;
using kit::FileKind;

// Runs kit failures through ctl::fileFailureOf() and compares the result with the kit's own texts,
// so a change of wording there needs no change here. Files of every kind listed end with the
// status CannotOpen, even when the fault is the format or the saving.
TEST(ToolsCtlFileFailures, EachFailureIsOneLineAndTheKitProgramsMessage)
{
    // kitMessage is true for the two memory file kinds; for the sheet, TrueType, text and picture
    // files fullMessage must stay empty, leaving --verbose nothing longer to show.
    const struct {
        kit::FileFailure failure;
        bool kitMessage;
    } cases[] = {
        {{FileFault::Format, FileKind::CharacterMemory, "f.kcm"}, true},
        {{FileFault::CannotSave, FileKind::DisplayMemory, "s.kdm", 0, "No space left on device"}, true},
        {{FileFault::Format, FileKind::FontSheet, "sheet.png"}, false},
        {{FileFault::Format, FileKind::TrueTypeFont, "font.ttf"}, false},
        {{FileFault::NotUtf8, FileKind::ScreenText, "screen.txt"}, false},
        {{FileFault::NotRegular, FileKind::BackgroundPicture, "fifo.png"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure.fileName.toStdString());
        const ctl::Failure failure = ctl::fileFailureOf(c.failure);
        EXPECT_EQ(failure.status, ctl::CannotOpen);
        EXPECT_EQ(failure.line(), c.failure.fileName + ": " + kit::fileFailureReason(c.failure));
        EXPECT_EQ(failure.fullMessage, c.kitMessage ? kit::fileFailureMessage(c.failure) : QString());
        EXPECT_TRUE(failure.earlierLines.isEmpty());
    }
}

}  // namespace
