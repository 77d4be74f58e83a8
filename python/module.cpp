/*
 * Fills the _krt2910 module at import with the exception, the Kit class and the render function.
 */
#include "kit_error.h"
#include "kit_object.h"
#include "screen_render.h"

PYBIND11_MODULE(_krt2910, module)
{
    module.doc() = "The KRT2910 evaluation kit through the link of krt2910ctl.";
    pykit::DefineKitError(module);
    pykit::DefineKit(module);
    pykit::DefineRender(module);
}
