#pragma once

#include "ctl_arguments.h"
#include "ctl_report.h"
#include "files/file_result.h"

#include <QString>

namespace ctl {

// krt2910ctl's reason for a file that failed, for its one line: the system's reason ("No such
// file or directory", "not a regular file"), what is wrong with the contents ("Format problem in
// Character Memory file"), or for a save "cannot be written (the system's reason)".
QString FailureReason(const kit::FileFailure& failure);

// The failure as krt2910ctl tells it: status CannotOpen, the file and its reason, and the kit
// program's message for --verbose.
Failure FileFailureOf(const kit::FileFailure& failure);

// Tells the failure as one line "krt2910ctl: FILE: reason", under --verbose followed by the kit
// program's message for it. Returns CannotOpen.
int FileFailed(const Request& request, const kit::FileFailure& failure);

}  // namespace ctl
