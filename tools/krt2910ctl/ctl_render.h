#pragma once

#include "ctl_arguments.h"

namespace ctl {

// Draws the request's screen file with its font into the request's PNG file; the exit status,
// after telling a failure on standard error.
int RunRender(const Request& request);

}  // namespace ctl
