#pragma once

#include "ctl_arguments.h"

namespace ctl {

// Draws the request's screen file with its font into the request's PNG file. The exit status:
// 0 on success, 1 on failure, with the message shown through the program's dialogs.
int RunRender(const Request& request);

}  // namespace ctl
