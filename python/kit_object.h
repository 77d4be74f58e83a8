#pragma once

#include "kit/link/memory_uploads.h"
#include "kit/link/port_connection.h"

#include <pybind11/pybind11.h>

#include <filesystem>
#include <mutex>
#include <optional>

namespace pykit {

// krt2910.Kit: the kit on one serial port, through the link of krt2910ctl. Every method releases
// the GIL while the link waits; one thread at a time uses the port.
class KitObject {
public:
    explicit KitObject(const std::optional<std::filesystem::path>& port);

    int read(int address);
    void write(int address, int value);
    void uploadScreen(const std::filesystem::path& file);
    void uploadFont(const std::filesystem::path& file, const kit::GlyphSelection& glyphs);
    void close();
    pybind11::object port();

private:
    // Holds the port for a method; a closed kit raises ValueError.
    std::unique_lock<std::mutex> useOpenPort();

    std::mutex portLock;
    kit::PortConnection connection;
};

// Defines krt2910.Kit in the module.
void defineKit(pybind11::module_& module);

}  // namespace pykit
