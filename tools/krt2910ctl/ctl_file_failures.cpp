#include "tools/krt2910ctl/ctl_file_failures.h"

#include "tools/krt2910ctl/ctl_report.h"
#include "kit/messages/file_messages.h"
#include "kit/messages/file_reasons.h"

#include <QCoreApplication>

namespace ctl {

Failure fileFailureOf(const kit::FileFailure& failure)
{
    // The kit program has a message of its own for its .kcm and .kdm files only.
    const bool kitFile = failure.kind == kit::FileKind::CharacterMemory || failure.kind == kit::FileKind::DisplayMemory;
    return {CannotOpen,
            failure.fileName,
            kit::fileFailureReason(failure),
            kitFile ? kit::fileFailureMessage(failure) : QString(),
            {}};
}

int fileFailed(const Request& request, const kit::FileFailure& failure)
{
    return Fail(request, fileFailureOf(failure));
}

}  // namespace ctl
