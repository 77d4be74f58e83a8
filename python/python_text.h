#pragma once

#include <pybind11/pybind11.h>

#include <QString>

#include <filesystem>

namespace pykit {

// A file or port name from Python (str, bytes or a path) as the project holds names: its bytes,
// with those that are not UTF-8 kept as they were.
QString nameOf(const std::filesystem::path& name);

// Text of the project, where names keep their bytes, as Python shows file names: what is not
// UTF-8 as surrogate escapes.
pybind11::str pythonText(const QString& text);

}  // namespace pykit
