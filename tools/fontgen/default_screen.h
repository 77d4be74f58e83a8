#pragma once

#include "kit/display/display_memory_image.h"

namespace fontgen {

// The default screen, in the default font: a framed title, a few lines of text, and each of the
// three attributes in use.
kit::DisplayMemoryImage defaultScreen();

}  // namespace fontgen
