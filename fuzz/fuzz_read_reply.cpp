// A byte stream from the kit's side of a pseudo-terminal, read reply after reply by ReadReply
// through the program's own serial port layer.
#include "link_transfer.h"

#include <QString>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// The kit's side of the line, open for the whole run; the port is reopened for every input, which
// empties its queues.
int kitSide = -1;
QString portPath;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kitSide = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    char name[128];
    if (kitSide < 0 || grantpt(kitSide) != 0 || unlockpt(kitSide) != 0 || ptsname_r(kitSide, name, sizeof name) != 0)
        abort();
    portPath = QString::fromLocal8Bit(name);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    krt::PortConnection connection;
    if (!connection.OpenPort(portPath))
        abort();
    const ssize_t sent = size ? ::write(kitSide, data, size) : 0;
    // Each whole reply waiting in the queue is read at once; a short rest would only wait out the time-out.
    for (ssize_t replies = sent > 0 ? sent / 3 : 0; replies > 0; --replies) {
        std::uint8_t value = 0;
        krt::ReadReply(connection, &value);
    }
    return 0;
}
