#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// A folder of the process's own under the temporary folder, made on first use and removed at exit.
const QString& workFolder();

// Writes the bytes to one file in the work folder, replacing the last input; its path.
QString writeInputFile(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
