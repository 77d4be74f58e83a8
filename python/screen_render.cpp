/*
 * Draws a .kdm screen file into PNG bytes for Python. render checks the scale and converts the
 * names first, then chooses the font, draws and encodes without the GIL, so other Python threads
 * run meanwhile. With the GIL back it returns the bytes or raises KitError.
 */
#include "screen_render.h"

#include "ctl_render.h"
#include "kit_error.h"
#include "module_default_font.h"
#include "picture_scale.h"
#include "python_text.h"

#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <QBuffer>

#include <filesystem>
#include <optional>

namespace py = pybind11;

namespace pykit {

namespace {

QByteArray pngBytes(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    // Writing goes to memory only, so a failure here is reported as lack of memory, which Python
    // sees as MemoryError.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        throw std::bad_alloc();
    return png;
}

py::bytes render(const std::filesystem::path& screen, const std::optional<std::filesystem::path>& font, int scale)
{
    if (scale < 1 || scale > picture::MaximumScale)
        throw py::value_error("scale must be a whole number from 1 to " + std::to_string(picture::MaximumScale));
    const QString screenFile = NameOf(screen);
    std::optional<ctl::Failure> failed;
    QByteArray png;
    {
        // Nothing in this block may touch a Python object; the paths are C++ values already.
        py::gil_scoped_release released;
        // A screen that cannot be read is told by the drawing below.
        const QString fontFile = font ? NameOf(*font) : DefaultFontOfScreen(screenFile);
        QImage image;
        failed = ctl::DrawScreen(screenFile, fontFile, QString(), scale, image);
        if (!failed)
            png = pngBytes(image);
    }
    // Must follow the block, since raising sets a Python exception and that needs the GIL.
    if (failed)
        RaiseKitError(*failed);
    // The size is passed because PNG data holds zero bytes, at which a plain C string would end.
    return py::bytes(png.constData(), static_cast<std::size_t>(png.size()));
}

}  // namespace

void DefineRender(py::module_& module)
{
    module.def("render", &render, py::arg("screen"), py::arg("font") = py::none(), py::arg("scale") = 1,
               "The .kdm screen as the chip shows it with the font (the one the screen names when None), "
               "each pixel scale x scale, as the bytes of a PNG picture.");
}

}  // namespace pykit
