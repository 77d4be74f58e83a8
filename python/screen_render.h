#pragma once

#include <pybind11/pybind11.h>

namespace pykit {

// Defines krt2910.render in the module: a screen file drawn as the chip shows it, as PNG bytes,
// through krt2910ctl's render.
void defineRender(pybind11::module_& module);

}  // namespace pykit
