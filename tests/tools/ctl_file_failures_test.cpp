// krt2910ctl's one-line reason for each way a file can fail.
#include "ctl_file_failures.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using kit::FileFault;
using kit::FileKind;

TEST(ToolsCtlFileFailures, EachFailureIsOneReason)
{
    // Each failure holds the fault, the kind of file, its name, the system's error number and the
    // system's text. The reason never repeats the file name, which leaves the caller to put it in
    // front. A failed opening passes the system's text on as it is, while a failed save wraps it:
    // "cannot be written (No space left on device)".
    const struct {
        kit::FileFailure failure;
        QString reason;
    } cases[] = {
        {{FileFault::CannotOpen, FileKind::CharacterMemory, "f.kcm", ENOENT, "No such file or directory"},
         "No such file or directory"},
        {{FileFault::NotRegular, FileKind::DisplayMemory, "fifo.kdm", 0, {}}, "not a regular file"},
        {{FileFault::Format, FileKind::CharacterMemory, "f.kcm", 0, {}}, "Format problem in Character Memory file"},
        {{FileFault::Format, FileKind::DisplayMemory, "s.kdm", 0, {}}, "Format problem in Display Memory file"},
        {{FileFault::VideoFormat, FileKind::DisplayMemory, "s.kdm", 0, {}},
         "Video Format problem in Display Memory file"},
        {{FileFault::CannotSave, FileKind::DisplayMemory, "s.kdm", 0, "No space left on device"},
         "cannot be written (No space left on device)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ctl::FailureReason(c.failure), c.reason) << c.reason.toStdString();
}

}  // namespace
