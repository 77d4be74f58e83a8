/*
 * Creates the Python exception type and raises it with a failure's lines as its text.
 */
#include "python/kit_error.h"

#include "python/python_text.h"

namespace pykit {

namespace {
// Null until defineKitError() has run, which must precede any raise.
PyObject* kitError = nullptr;
}

void defineKitError(pybind11::module_& module)
{
    kitError = PyErr_NewExceptionWithDoc(
        "krt2910.KitError", "A failure on the link to the kit or of a file; its text is krt2910ctl's line for it.",
        PyExc_OSError, nullptr);
    if (!kitError)
        throw pybind11::error_already_set();
    // The module takes its own reference, so kitError keeps the one it was created with.
    module.add_object("KitError", pybind11::handle(kitError));
}

void raiseKitError(const ctl::Failure& failure)
{
    const QStringList lines = failure.earlierLines + QStringList{failure.line()};
    PyErr_SetObject(kitError, pythonText(lines.join('\n')).ptr());
    throw pybind11::error_already_set();
}

}  // namespace pykit
