#pragma once

#include "ctl_arguments.h"

namespace ctl {

// The commands on the link to the kit. Each returns the exit status, after telling a failure
// on standard error.
int RunDetect(const Request& request);
int RunRead(const Request& request);
int RunWrite(const Request& request);
int RunUploadDisplay(const Request& request);
int RunUploadFont(const Request& request);

}  // namespace ctl
