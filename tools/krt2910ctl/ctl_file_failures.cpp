#include "ctl_file_failures.h"

#include "ctl_report.h"
#include "messages/file_messages.h"
#include "messages/file_reasons.h"

#include <QCoreApplication>

namespace ctl {

Failure FileFailureOf(const kit::FileFailure& failure)
{
    // The kit program has a message of its own for its .kcm and .kdm files only.
    const bool kitFile = failure.kind == kit::FileKind::CharacterMemory || failure.kind == kit::FileKind::DisplayMemory;
    return {CannotOpen,
            failure.fileName,
            kit::FileFailureReason(failure),
            kitFile ? kit::FileFailureMessage(failure) : QString(),
            {}};
}

int FileFailed(const Request& request, const kit::FileFailure& failure)
{
    return Fail(request, FileFailureOf(failure));
}

}  // namespace ctl
