#pragma once

#include "kit/link/memory_uploads.h"

#include <QString>

#include <optional>

namespace ctl {

// The glyph codes of a list such as "0x41-0x5A,0x30": codes from 0 to 255 and ranges LOW-HIGH,
// separated by commas, each number written as ADDR and VALUE are. The codes come out ascending,
// each once. Nothing, with the reason, when an item is not a code or a range.
std::optional<kit::GlyphSelection> parseGlyphCodes(const QString& text, QString& problem);

}  // namespace ctl
