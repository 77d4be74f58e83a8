// A whole font and a whole screen uploaded to the kit simulator on a line paced at 19200 baud,
// against the line's own limit for the same bytes: every byte of every frame and reply, ten bits
// a byte.
#include "bench/bench_table.h"
#include "tests/support/kit_on_line.h"
#include "kit/link/memory_uploads.h"
#include "kit/link/register_map.h"
#include "kit/link/register_transactions.h"
#include "tests/support/scripted_dialogs.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr double byteSeconds = 10.0 / 19200.0;
constexpr int replySize = 3;

class NoProgress : public kit::UploadProgress {
public:
    void start(const QString&, int) override {}
    void step(int) override {}
    void finish() override {}
};

// The bytes the upload put on the line both ways: the encoded frames and a reply to each.
struct LineCount {
    std::size_t requestBytes = 0;
    std::size_t frames = 0;

    double limitSeconds() const { return static_cast<double>(requestBytes + replySize * frames) * byteSeconds; }
};

LineCount lineSince(const kitsim::KitSimulator& kit, std::size_t bytesBefore, std::size_t framesBefore)
{
    return {kit.byteCount() - bytesBefore, kit.frameCount() - framesBefore};
}

// The kit answered everything: the next transaction gets its own reply, not a late one.
bool lineInStep(kit::PortConnection& connection, std::uint8_t status)
{
    std::uint8_t value = 0;
    return kit::ReadRegister(connection, kit::STAT, value) && value == status;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ui::ScriptedDialogs dialogs;
    const QString folder = KRT2910_DEFAULT_FILES_DIR;
    const std::uint8_t status = 0x4C;

    kitsim::SimulatorOptions options;
    options.paced = true;
    options.status = status;
    // Every reply comes: a busy machine must not fail the run, and a longer deadline costs no time.
    KitOnLine line(options, std::chrono::seconds(1));
    if (!line.ready()) {
        std::fprintf(stderr, "the kit simulator did not start\n");
        return 1;
    }
    kitsim::KitSimulator& kit = line.kit();
    kit::PortConnection& connection = line.connection;

    NoProgress progress;
    std::size_t bytes = kit.byteCount();
    std::size_t frames = kit.frameCount();
    bool uploaded = false;
    const double fontSeconds = bench::medianSeconds(
        1, [&] { uploaded = kit::UploadCharacterMemory(connection, folder + "/defaultCM.kcm", progress); });
    const LineCount font = lineSince(kit, bytes, frames);
    if (!uploaded || font.frames != 256 || !lineInStep(connection, status)) {
        std::fprintf(stderr, "the font upload failed\n");
        return 1;
    }
    bench::printRow("font upload, 19200 baud", fontSeconds, "line limit", font.limitSeconds(),
                    QString("%1 frames, %2 bytes").arg(font.frames).arg(font.requestBytes + replySize * font.frames));

    bytes = kit.byteCount();
    frames = kit.frameCount();
    const double screenSeconds =
        bench::medianSeconds(1, [&] { uploaded = kit::UploadDisplayMemory(connection, folder + "/defaultDM.kdm"); });
    const LineCount screen = lineSince(kit, bytes, frames);
    if (!uploaded || !lineInStep(connection, status)) {
        std::fprintf(stderr, "the screen upload failed or was not acknowledged in step\n");
        return 1;
    }
    bench::printRow(
        "screen upload, 19200 baud", screenSeconds, "line limit", screen.limitSeconds(),
        QString("%1 frames, %2 bytes").arg(screen.frames).arg(screen.requestBytes + replySize * screen.frames));
    return 0;
}
