/*
 * Builds the extension module by running its three define functions on it at import.
 */
#include "python/kit_error.h"
#include "python/kit_object.h"
#include "python/screen_render.h"

PYBIND11_MODULE(_krt2910, module)
{
    module.doc() = "The KRT2910 evaluation kit through the link of krt2910ctl.";
    pykit::defineKitError(module);
    pykit::defineKit(module);
    pykit::defineRender(module);
}
