#pragma once

#include "tools/krt2910ctl/ctl_arguments.h"

namespace ctl {

// The commands that make one file from another: font sheets, fonts from TrueType files and
// screens from text. Each returns the exit status, after telling a failure on standard error.
int runFontExport(const Request& request);
int runFontImport(const Request& request);
int runFontFromTtf(const Request& request);
int runScreenFromText(const Request& request);

}  // namespace ctl
