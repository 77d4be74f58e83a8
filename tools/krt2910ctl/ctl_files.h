#pragma once

#include "ctl_arguments.h"

namespace ctl {

// The commands that make one file from another: font sheets, fonts from TrueType files and
// screens from text. The exit status: 0 on success, 1 on failure, with the message shown through
// the program's dialogs.
int RunFontExport(const Request& request);
int RunFontImport(const Request& request);
int RunFontFromTtf(const Request& request);
int RunScreenFromText(const Request& request);

}  // namespace ctl
