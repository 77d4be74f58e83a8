#pragma once

#include "ctl_arguments.h"

namespace ctl {

// Carries out the request; messages go through the program's dialogs. The exit status: 0 on
// success, 1 on failure.
int Run(const Request& request);

}  // namespace ctl
