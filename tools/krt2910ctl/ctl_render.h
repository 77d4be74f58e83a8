#pragma once

#include "tools/krt2910ctl/ctl_arguments.h"
#include "tools/krt2910ctl/ctl_report.h"

#include <QImage>

#include <optional>

namespace ctl {

// Draws the request's screen file with its font into the request's PNG file; the exit status,
// after telling a failure on standard error.
int runRender(const Request& request);

// The screen file drawn as the chip shows it with the font (the one the screen names when
// empty), over the background (as --background takes it; the flat colour when empty), scaled.
// Nothing on success, otherwise the failure.
std::optional<Failure> drawScreen(const QString& screenFile, const QString& fontFile, const QString& background,
                                  int scale, QImage& image);

}  // namespace ctl
