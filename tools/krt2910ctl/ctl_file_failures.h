#pragma once

#include "tools/krt2910ctl/ctl_arguments.h"
#include "tools/krt2910ctl/ctl_report.h"
#include "kit/files/file_result.h"

#include <QString>

namespace ctl {

// The failure as krt2910ctl tells it: status CannotOpen, the file and its reason
// (kit::fileFailureReason), and for a .kcm or .kdm file the kit program's message for --verbose.
Failure fileFailureOf(const kit::FileFailure& failure);

// Tells the failure as one line "krt2910ctl: FILE: reason", under --verbose followed by the kit
// program's message for it where it has one. Returns CannotOpen.
int fileFailed(const Request& request, const kit::FileFailure& failure);

}  // namespace ctl
