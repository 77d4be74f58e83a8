#pragma once

#include "kitsim/chip_model.h"
#include "kitsim/chip_picture_writer.h"
#include "kitsim/chip_state_file.h"
#include "kitsim/frame_decoder.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kitsim {

// A fault the kit shows on one frame, counted from 1 over the frames it accepted.
enum class FaultKind {
    Drop,     // no reply
    Corrupt,  // a reply whose check byte is not the complement of its data
    Delay,    // the reply after delayMs
    Split,    // the first reply byte, then the other two after delayMs
    Hangup,   // no reply; the kit's side of the line closes, so the port vanishes
};

struct Fault {
    int frameNumber = 0;
    FaultKind kind = FaultKind::Drop;
    int delayMs = 0;
};

struct SimulatorOptions {
    // Take in and send out bytes no faster than a 19200-baud line carries them.
    bool paced = false;
    std::uint8_t status = 0x02;
    std::vector<Fault> faults;
    // When set, the chip's state is written there as JSON at start and whenever it changes
    // (chip_state_file.h).
    QString statePath;
    // When set, the chip's picture is kept in this PNG file, drawn at pictureScale.
    QString picturePath;
    int pictureScale = 1;
    // What the picture lies over.
    kit::Background pictureBackground;
};

// The evaluation kit on a pseudo-terminal: a thread answers every frame on the line.
class KitSimulator {
public:
    explicit KitSimulator(SimulatorOptions options = {});
    ~KitSimulator();
    KitSimulator(const KitSimulator&) = delete;
    KitSimulator& operator=(const KitSimulator&) = delete;

    // Opens the pseudo-terminal and starts answering; false when no terminal can be had.
    bool start();
    // Stops answering and closes the line; the port vanishes.
    void stop();

    // The path of the port that the PC side opens.
    QString portPath() const { return port; }

    ChipState state() const;
    void setStatus(std::uint8_t status);

    // The last keptBytes bytes that came in on the line, and the last keptFrames frames accepted,
    // in order: a kit that runs for long keeps no more.
    std::vector<std::uint8_t> received() const;
    std::vector<DecodedFrame> frames() const;
    static constexpr std::size_t keptBytes = 1 << 20;
    static constexpr std::size_t keptFrames = 4096;
    // All bytes and frames so far. A byte counts once the frame it ends is carried out on the chip
    // and recorded.
    std::size_t byteCount() const;
    std::size_t frameCount() const;
    // Waits until at least `count` frames were accepted or the limit passed.
    bool waitForFrames(std::size_t count, std::chrono::milliseconds limit) const;
    // Waits until at least `count` bytes were taken in or the limit passed.
    bool waitForBytes(std::size_t count, std::chrono::milliseconds limit) const;

    // Puts bytes on the line towards the PC, as a kit that says something of its own would.
    bool sendRaw(const std::vector<std::uint8_t>& bytes);

private:
    void run();
    // True when the bytes ended a frame.
    bool takeIn(const std::uint8_t* bytes, long count);
    void sendReply(std::uint8_t data, const Fault* fault);
    void sendBytes(const std::uint8_t* bytes, std::size_t count);
    bool pause(std::chrono::nanoseconds length);
    bool waitUntil(std::chrono::steady_clock::time_point moment);
    std::chrono::steady_clock::time_point crossed(std::chrono::steady_clock::time_point& lineClear, std::size_t count,
                                                  bool backToBack);
    void hangUp();
    const Fault* faultFor(int frameNumber) const;
    void saveState() const;

    SimulatorOptions options;
    QString port;
    int master = -1;
    int wakeRead = -1;
    int wakeWrite = -1;
    std::thread worker;
    std::atomic<bool> stopping{false};

    mutable std::mutex stateFileMutex;
    std::unique_ptr<ChipStateFile> stateFile;
    std::unique_ptr<ChipPictureWriter> pictureWriter;
    mutable std::mutex mutex;
    mutable std::condition_variable taken;
    ChipModel chip;
    FrameDecoder decoder;
    std::deque<std::uint8_t> line;
    std::deque<DecodedFrame> accepted;
    std::size_t bytesSoFar = 0;
    std::size_t framesSoFar = 0;
    // When the bytes on a paced line have crossed it, towards the kit and towards the PC.
    std::chrono::steady_clock::time_point inboundClear;
    std::chrono::steady_clock::time_point outboundClear;
};

}  // namespace kitsim
