/*
 * Gives Python a Kit object over one connection. The methods follow one pattern: arguments are
 * converted while the GIL is held, then the GIL is released, portLock is taken and the slow port
 * or file work is done. Its result is kept in a local variable and turned into an exception or a
 * Python value only when the GIL is back. The order of the two locks matters, because an upload
 * takes the GIL again for a moment while it holds portLock.
 */
#include "python/kit_object.h"

#include "tools/krt2910ctl/ctl_commands.h"
#include "tools/krt2910ctl/ctl_glyph_codes.h"
#include "python/kit_error.h"
#include "python/python_text.h"

#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <algorithm>
#include <memory>

namespace py = pybind11;

namespace pykit {

namespace {

// Checked before narrowing, as 256 would otherwise silently become 0.
std::uint8_t byteArgument(int number, const char* name)
{
    if (number < 0 || number > 0xFF)
        throw py::value_error(std::string(name) + " " + std::to_string(number) + " is not from 0 to 255");
    return static_cast<std::uint8_t>(number);
}

// Progress is for people at a terminal; a script sees the upload end.
class NoProgress : public kit::UploadProgress {
public:
    void start(const QString&, int) override {}
    void step(int) override {}
    void finish() override {}
};

// The glyphs of codes=: every one for None, a list as krt2910ctl's --codes takes it for a text,
// else the codes of an iterable; ascending, each once.
kit::GlyphSelection glyphsOf(const py::object& codes)
{
    if (codes.is_none())
        return kit::allGlyphs();
    // Tested before the loop below, because a Python text is itself iterable and would be taken
    // character by character.
    if (py::isinstance<py::str>(codes)) {
        QString problem;
        const auto glyphs = ctl::parseGlyphCodes(QString::fromStdString(codes.cast<std::string>()), problem);
        if (!glyphs)
            throw py::value_error("codes: " + problem.toStdString());
        return *glyphs;
    }
    kit::GlyphSelection glyphs;
    // An element that cannot be converted to an int makes the cast throw, which ends the call
    // before anything is sent.
    for (const py::handle code : codes)
        glyphs.push_back(byteArgument(code.cast<int>(), "glyph code"));
    if (glyphs.empty())
        throw py::value_error("codes: no glyph code given");
    // unique() drops only equal neighbours, so sorting comes first: 0x41, 0x30, 0x41 becomes 0x30,
    // 0x41.
    std::sort(glyphs.begin(), glyphs.end());
    glyphs.erase(std::unique(glyphs.begin(), glyphs.end()), glyphs.end());
    return glyphs;
}

// Whether the upload is to stop before the next glyph: when Python has a signal to handle
// (Ctrl-C), whose exception then stays set.
bool signalPending()
{
    // The upload calls this with the GIL released, and the signal check needs it.
    py::gil_scoped_acquire acquired;
    return PyErr_CheckSignals() != 0;
}

void raiseOnFailure(const std::optional<ctl::Failure>& failed)
{
    // A Python exception that is already set goes first. An upload stopped by Ctrl-C may report a
    // failure as well, and raising KitError for it would replace the KeyboardInterrupt. Must be
    // called with the GIL held.
    if (PyErr_Occurred())
        throw py::error_already_set();
    if (failed)
        raiseKitError(*failed);
}

}  // namespace

KitObject::KitObject(const std::optional<std::filesystem::path>& port)
{
    // None becomes an empty name, which asks connectKit() to look for the kit.
    const QString name = port ? nameOf(*port) : QString();
    std::optional<ctl::Failure> failed;
    {
        py::gil_scoped_release released;
        failed = ctl::connectKit(connection, name);
    }
    raiseOnFailure(failed);
}

std::unique_lock<std::mutex> KitObject::useOpenPort()
{
    // Call this only with the GIL released. A thread that waited here while holding the GIL would
    // block an upload that owns portLock and needs the GIL in signalPending(), and neither could
    // go on.
    std::unique_lock held(portLock);
    // Checked under the lock, so another thread cannot close the port between this check and the
    // caller's use of it.
    if (!connection.isOpen())
        throw py::value_error("the kit is closed");
    return held;
}

int KitObject::read(int address)
{
    const std::uint8_t readAddress = byteArgument(address, "address");
    std::uint8_t value = 0;
    std::optional<ctl::Failure> failed;
    {
        py::gil_scoped_release released;
        // Declared after the GIL release, so it is destroyed first: portLock is free again before
        // this thread waits for the GIL. The other methods rely on the same order.
        const auto held = useOpenPort();
        failed = ctl::readKitRegister(connection, readAddress, value);
    }
    raiseOnFailure(failed);
    return value;
}

void KitObject::write(int address, int value)
{
    const std::uint8_t writeAddress = byteArgument(address, "address");
    const std::uint8_t byte = byteArgument(value, "value");
    std::optional<ctl::Failure> failed;
    {
        py::gil_scoped_release released;
        const auto held = useOpenPort();
        failed = ctl::writeKitRegister(connection, writeAddress, byte);
    }
    raiseOnFailure(failed);
}

void KitObject::uploadScreen(const std::filesystem::path& file)
{
    const QString name = nameOf(file);
    std::optional<ctl::Failure> failed;
    {
        py::gil_scoped_release released;
        const auto held = useOpenPort();
        ctl::DisplayCells cells;
        failed = ctl::readDisplayFile(name, cells);
        // The file is read in full first, so one that cannot be read sends nothing to the kit.
        if (!failed)
            failed = ctl::uploadDisplayCells(connection, name, cells);
    }
    raiseOnFailure(failed);
}

void KitObject::uploadFont(const std::filesystem::path& file, const kit::GlyphSelection& glyphs)
{
    const QString name = nameOf(file);
    std::optional<ctl::Failure> failed;
    {
        py::gil_scoped_release released;
        const auto held = useOpenPort();
        NoProgress progress;
        const auto image = std::make_unique<kit::CharacterMemoryImage>();
        failed = ctl::readFontFile(name, *image);
        // signalPending lets Ctrl-C end the upload between glyphs; the exception it leaves set is
        // raised below.
        if (!failed)
            failed = ctl::uploadFontImage(connection, name, *image, glyphs, progress, signalPending);
    }
    raiseOnFailure(failed);
}

void KitObject::close()
{
    py::gil_scoped_release released;
    // Takes the lock directly instead of through useOpenPort(), so closing twice does not raise an
    // error. It waits for a transfer in progress to end.
    const std::lock_guard held(portLock);
    connection.ClosePort();
}

py::object KitObject::port()
{
    QString name;
    {
        py::gil_scoped_release released;
        const std::lock_guard held(portLock);
        // Only the Qt name is copied here; the Python text has to be made after the GIL is back.
        name = connection.portName();
    }
    if (name.isEmpty())
        return py::none();
    return pythonText(name);
}

void defineKit(py::module_& module)
{
    py::class_<KitObject>(module, "Kit", "The kit on a serial port, through the link of krt2910ctl.")
        .def(py::init<const std::optional<std::filesystem::path>&>(), py::arg("port") = py::none(),
             "Opens the port, or finds the kit on every serial port (as krt2910ctl does) when it is None.")
        .def("read", &KitObject::read, py::arg("addr"), "The value of the register at the read address.")
        .def("write", &KitObject::write, py::arg("addr"), py::arg("value"),
             "Writes the value to the register at the write address.")
        .def("upload_screen", &KitObject::uploadScreen, py::arg("path"), "Uploads a .kdm screen to display memory.")
        .def(
            "upload_font",
            [](KitObject& kit, const std::filesystem::path& file, const py::object& codes) {
                // The codes are converted here, with the GIL held, since iterating over them runs
                // Python code.
                kit.uploadFont(file, glyphsOf(codes));
            },
            py::arg("path"), py::arg("codes") = py::none(),
            "Uploads a .kcm font to character memory: every glyph, or those of codes (an iterable of "
            "codes, or a text such as \"0x41-0x5A,0x30\").")
        .def("close", &KitObject::close, "Closes the port; the kit cannot be used afterwards.")
        .def_property_readonly("port", &KitObject::port, "The name of the open port; None once closed.")
        .def("__enter__", [](py::object self) { return self; })
        .def("__exit__", [](KitObject& kit, const py::args&) { kit.close(); });
}

}  // namespace pykit
