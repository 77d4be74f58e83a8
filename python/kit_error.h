#pragma once

#include "tools/krt2910ctl/ctl_report.h"

#include <pybind11/pybind11.h>

namespace pykit {

// Defines krt2910.KitError, a subclass of OSError, in the module.
void defineKitError(pybind11::module_& module);

// Raises KitError with krt2910ctl's lines for the failure: those of the failures that led to it,
// then its own "what: reason".
[[noreturn]] void raiseKitError(const ctl::Failure& failure);

}  // namespace pykit
