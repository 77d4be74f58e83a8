#include "ctl_file_failures.h"

#include "ctl_report.h"
#include "messages/file_messages.h"

#include <QCoreApplication>

namespace ctl {

QString FailureReason(const kit::FileFailure& failure)
{
    const QString kind = failure.kind == kit::FileKind::CharacterMemory
                             ? QCoreApplication::translate("ctl::Report", "Character Memory")
                             : QCoreApplication::translate("ctl::Report", "Display Memory");
    switch (failure.fault) {
    case kit::FileFault::CannotOpen:
    case kit::FileFault::NotRegular:
        return kit::SystemReason(failure);
    case kit::FileFault::Format:
        return QCoreApplication::translate("ctl::Report", "Format problem in %1 file").arg(kind);
    case kit::FileFault::VideoFormat:
        return QCoreApplication::translate("ctl::Report", "Video Format problem in %1 file").arg(kind);
    case kit::FileFault::CannotSave:
        break;
    }
    return QCoreApplication::translate("ctl::Report", "cannot be written (%1)").arg(failure.reason);
}

Failure FileFailureOf(const kit::FileFailure& failure)
{
    return {CannotOpen, failure.fileName, FailureReason(failure), kit::FileFailureMessage(failure), {}};
}

int FileFailed(const Request& request, const kit::FileFailure& failure)
{
    return Fail(request, FileFailureOf(failure));
}

}  // namespace ctl
