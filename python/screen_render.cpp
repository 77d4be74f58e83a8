/*
 * Checks the scale, draws the screen with krt2910ctl's code and returns it to Python as PNG bytes.
 * Drawing and encoding run without the GIL, so a drawing failure is carried out of that stretch as
 * a value and raised once the GIL is held again.
 */
#include "python/screen_render.h"

#include "tools/krt2910ctl/ctl_render.h"
#include "python/kit_error.h"
#include "python/module_default_font.h"
#include "kit/picture/picture_scale.h"
#include "python/python_text.h"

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
    // save gives no reason when it fails; pybind11 turns bad_alloc into MemoryError.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        throw std::bad_alloc();
    return png;
}

py::bytes render(const std::filesystem::path& screen, const std::optional<std::filesystem::path>& font, int scale)
{
    if (scale < 1 || scale > kit::MaximumScale)
        throw py::value_error("scale must be a whole number from 1 to " + std::to_string(kit::MaximumScale));
    const QString screenFile = nameOf(screen);
    std::optional<ctl::Failure> failed;
    QByteArray png;
    {
        // No Python object may be touched in this block, so py::bytes is made only after it. An
        // exception from pngBytes passes this guard's destructor, which takes the GIL back first.
        py::gil_scoped_release released;
        // A screen that cannot be read is told by the drawing below.
        const QString fontFile = font ? nameOf(*font) : defaultFontOfScreen(screenFile);
        QImage image;
        failed = ctl::drawScreen(screenFile, fontFile, QString(), scale, image);
        if (!failed)
            png = pngBytes(image);
    }
    if (failed)
        raiseKitError(*failed);
    return py::bytes(png.constData(), static_cast<std::size_t>(png.size()));
}

}  // namespace

void defineRender(py::module_& module)
{
    module.def("render", &render, py::arg("screen"), py::arg("font") = py::none(), py::arg("scale") = 1,
               "The .kdm screen as the chip shows it with the font (the one the screen names when None), "
               "each pixel scale x scale, as the bytes of a PNG picture.");
}

}  // namespace pykit
