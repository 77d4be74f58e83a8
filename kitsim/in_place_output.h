#pragma once

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <optional>

namespace kitsim {

// Set as the error when a write into a FIFO or device waited in vain.
constexpr int WaitedInVain = ETIMEDOUT;

// True when the name holds something that is written into rather than replaced: a FIFO, a device.
bool writtenInPlace(const QByteArray& name);

// Writes into the FIFO or device under the name without ever blocking in a write or in opening:
// a FIFO that nobody reads fails at once; while the reader takes nothing, the write waits for it
// until the output is ended, and from then on (or at once, for an output made without a thread to
// end) a second more before it fails with WaitedInVain. Several threads may use one output.
class InPlaceOutput {
public:
    InPlaceOutput();
    ~InPlaceOutput();
    InPlaceOutput(const InPlaceOutput&) = delete;
    InPlaceOutput& operator=(const InPlaceOutput&) = delete;

    // 0 when every byte was written, else the error number.
    int write(const QByteArray& name, const QByteArray& bytes) const;
    // Bounds the wait of every write, the one under way too.
    void end();

private:
    int endRead = -1;
    int endWrite = -1;
};

// Writes once into the FIFO or device under the name, waiting a second at most for its reader.
// 0 when written, else the error number.
int writeInPlaceOnce(const QByteArray& name, const QByteArray& bytes);

// Makes a reader that went away fail this thread's writes instead of ending the process.
void blockPipeSignalOnThisThread();

// Why a write into a FIFO or device failed, from its error number.
QString inPlaceErrorText(int error);

// Nothing for 0, else the error's text.
std::optional<QString> inPlaceProblem(int error);

}  // namespace kitsim
