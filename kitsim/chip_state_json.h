#pragma once

#include "kitsim/chip_model.h"
#include "kit/files/whole_file.h"

#include <QByteArray>
#include <QString>

namespace kitsim {

// The chip as JSON: "status", "registers" (128, by write address), "codes" and "attributes"
// (480 each, by cell) and "glyphs" (256 arrays of 54 bytes).
QByteArray chipStateJson(const ChipState& state);

// Replaces the file with the chip's JSON in one step; when it cannot be written, the result says
// why.
kit::SaveResult writeChipState(const QString& path, const ChipState& state);

}  // namespace kitsim
