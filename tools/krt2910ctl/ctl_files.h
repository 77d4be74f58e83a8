#pragma once

#include "ctl_arguments.h"

namespace ctl {

// The commands that make one file from another: font sheets, fonts from TrueType files and
// screens from text. Each returns the exit status, after telling a failure on standard error.
int RunFontExport(const Request& request);
int RunFontImport(const Request& request);
int RunFontFromTtf(const Request& request);
int RunScreenFromText(const Request& request);

}  // namespace ctl
