/*
 * Turns a file failure into krt2910ctl's own short reason and pairs it with the kit program's full
 * message, so that both describe the same fault.
 */
#include "ctl_file_failures.h"

#include "ctl_report.h"
#include "messages/file_messages.h"

namespace ctl {

QString FailureReason(const kit::FileFailure& failure)
{
    const QString kind =
        failure.kind == kit::FileKind::CharacterMemory ? QString("Character Memory") : QString("Display Memory");
    switch (failure.fault) {
    case kit::FileFault::CannotOpen:
    case kit::FileFault::NotRegular:
        return kit::SystemReason(failure);
    case kit::FileFault::Format:
        return "Format problem in " + kind + " file";
    case kit::FileFault::VideoFormat:
        return "Video Format problem in " + kind + " file";
    // A failed save leaves the switch for the return below, which adds the system's reason in
    // brackets.
    case kit::FileFault::CannotSave:
        break;
    }
    return "cannot be written (" + failure.reason + ")";
}

Failure FileFailureOf(const kit::FileFailure& failure)
{
    // Failures in a file's contents get the status CannotOpen too.
    return {CannotOpen, failure.fileName, FailureReason(failure), kit::FileFailureMessage(failure), {}};
}

int FileFailed(const Request& request, const kit::FileFailure& failure)
{
    return Fail(request, FileFailureOf(failure));
}

}  // namespace ctl
