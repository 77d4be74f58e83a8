// One edit of the display builder's screen sent as you edit, to the kit simulator on a line paced
// at 19200 baud: from the edit until the kit has taken the last frame of the screen, against the
// pause plus the line's own time for the same bytes (every encoded byte of every frame and reply,
// ten bits a byte).
#include "bench/bench_table.h"
#include "kit/control/live_screen_sender.h"
#include "tests/support/kit_on_line.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr double byteSeconds = 10.0 / 19200.0;
constexpr int replySize = 3;

// A PAL screen with every attribute and a few codes 0xFF, so that the DMM and cell writes follow.
kit::DisplayMemoryImage testScreen()
{
    kit::DisplayMemoryImage screen;
    for (int i = 0; i < kit::PalCellCount; ++i) {
        screen.codes[i] = static_cast<std::uint8_t>(i % 256);
        screen.attributes[i] = {static_cast<std::uint8_t>(i & 1), static_cast<std::uint8_t>((i >> 1) & 1),
                                static_cast<std::uint8_t>((i >> 2) & 1)};
    }
    return screen;
}

// Runs the event loop until the kit has taken `count` frames; false after ten seconds.
bool runUntilFrames(const kitsim::KitSimulator& kit, std::size_t count)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (kit.frames().size() < count) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    kitsim::SimulatorOptions options;
    options.paced = true;
    KitOnLine line(options, std::chrono::seconds(1));
    if (!line.ready()) {
        std::fprintf(stderr, "the kit simulator did not start\n");
        return 1;
    }
    kitsim::KitSimulator& kit = line.kit();
    kit::PortConnection& connection = line.connection;
    kit::LiveScreenSender sender(connection);
    kit::DisplayMemoryImage screen = testScreen();
    sender.turnOn(screen);
    const std::size_t framesPerScreen = 1 + 1 + 3 * 1;  // the block, DMM, one cell of code 0xFF
    if (!runUntilFrames(kit, framesPerScreen)) {
        std::fprintf(stderr, "the first screen did not reach the kit\n");
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    QCoreApplication::processEvents();

    std::size_t bytesBefore = 0;
    bool arrived = true;
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        const std::size_t frames = kit.frames().size();
        bytesBefore = kit.received().size();
        screen.codes[0] = static_cast<std::uint8_t>(screen.codes[0] + 1);
        const auto start = std::chrono::steady_clock::now();
        sender.screenEdited(screen);
        arrived = runUntilFrames(kit, frames + framesPerScreen) && arrived;
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // The last reply comes back, and the sender is idle again.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        QCoreApplication::processEvents();
    }
    std::sort(times.begin(), times.end());
    const double seconds = times[times.size() / 2];
    if (!arrived || sender.isSending()) {
        std::fprintf(stderr, "an edited screen did not reach the kit\n");
        return 1;
    }
    const std::size_t lineBytes = kit.received().size() - bytesBefore + replySize * framesPerScreen;
    const double lineSeconds = static_cast<double>(lineBytes) * byteSeconds;
    const double pause = kit::LiveScreenSender::PauseMs / 1000.0;
    bench::printRow("screen sent as you edit, 19200 baud", seconds, "pause + line time", pause + lineSeconds,
                    QString("(figure - pause) / line time %1, goal at most 1.05; %2 bytes")
                        .arg((seconds - pause) / lineSeconds, 0, 'f', 3)
                        .arg(lineBytes));
    return 0;
}
