/*
 * Plays the kit on the master side of a pseudo-terminal. A worker thread in run() polls the line,
 * passes what it reads to takeIn(), which decodes it byte by byte, carries out finished frames on
 * the chip, saves a changed state and answers through sendReply(), where a fault may alter the
 * answer. The mutex guards the chip, the records and the master descriptor, while stateFileMutex
 * guards the two writers. A pipe wakes the worker from polls and timed waits when stop() is
 * called. On a paced line, crossed() works out when bytes are due and waitUntil() sleeps until
 * then.
 */
#include "kitsim/kit_simulator.h"

#include "kitsim/kit_firmware.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kitsim {

namespace {

// Ten bits a byte (start, eight data bits, stop) at 19200 baud.
constexpr std::chrono::nanoseconds byteTime(10'000'000'000LL / 19200);
// How long to wait before looking again while no one holds the port open.
constexpr std::chrono::milliseconds idleWait(5);
// At 520,833 ns a byte, 16 bytes take about 8.3 ms, the longest stretch a paced read takes in at
// once.
constexpr std::size_t pacedChunk = 16;

}  // namespace

// The chip reads its status from the member options, which is declared before it and so is already
// filled.
KitSimulator::KitSimulator(SimulatorOptions simOptions) : options(std::move(simOptions)), chip(options.status)
{
}

KitSimulator::~KitSimulator()
{
    // A std::thread that is still joinable when destroyed ends the program, so the worker is
    // joined first.
    stop();
}

bool KitSimulator::start()
{
    master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0)
        return false;
    char name[128];
    int wake[2];
    // The pipe comes last, so a failure of any of these steps leaves only the master to close.
    if (grantpt(master) != 0 || unlockpt(master) != 0 || ptsname_r(master, name, sizeof name) != 0 ||
        pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        ::close(master);
        master = -1;
        return false;
    }
    // Without raw mode the terminal would echo bytes and translate some of them, which would break
    // binary frames.
    termios tio{};
    if (tcgetattr(master, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(master, TCSANOW, &tio);
    }
    // A write to a full line then fails at once instead of blocking while the mutex is held.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    wakeRead = wake[0];
    wakeWrite = wake[1];
    port = QString::fromLocal8Bit(name);
    if (!options.statePath.isEmpty())
        stateFile = std::make_unique<ChipStateFile>(options.statePath);
    if (!options.picturePath.isEmpty())
        pictureWriter =
            std::make_unique<ChipPictureWriter>(options.picturePath, options.pictureScale, options.pictureBackground);
    // The first state is saved before the worker exists, so it comes ahead of any change a frame
    // makes.
    saveState();
    worker = std::thread(&KitSimulator::run, this);
    return true;
}

void KitSimulator::stop()
{
    if (worker.joinable()) {
        // The flag is set before the wake byte, so a woken worker sees it. The byte is not read
        // back, which leaves the pipe readable and ends later waits at once too.
        stopping = true;
        const char wake = 1;
        [[maybe_unused]] const ssize_t n = ::write(wakeWrite, &wake, 1);
        worker.join();
    }
    {
        // The worker is gone by now, but setStatus() may still be in saveState() on another
        // thread.
        std::lock_guard lock(stateFileMutex);
        stateFile.reset();
        pictureWriter.reset();
    }
    hangUp();
    for (int* fd : {&wakeRead, &wakeWrite}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void KitSimulator::hangUp()
{
    // Runs on the worker for a Hangup fault, or in stop() after the join, so run() does not have
    // its descriptor closed during a poll. The lock keeps sendRaw() from writing to a closed one,
    // and -1 ends run().
    std::lock_guard lock(mutex);
    if (master >= 0)
        ::close(master);
    master = -1;
}

ChipState KitSimulator::state() const
{
    std::lock_guard lock(mutex);
    return chip.state();
}

void KitSimulator::setStatus(std::uint8_t status)
{
    {
        std::lock_guard lock(mutex);
        chip.setStatus(status);
    }
    // The mutex must be released first: saveState() takes it again through state(), and it is not
    // recursive.
    saveState();
}

std::vector<std::uint8_t> KitSimulator::received() const
{
    std::lock_guard lock(mutex);
    return {line.begin(), line.end()};
}

std::vector<DecodedFrame> KitSimulator::frames() const
{
    std::lock_guard lock(mutex);
    return {accepted.begin(), accepted.end()};
}

std::size_t KitSimulator::byteCount() const
{
    std::lock_guard lock(mutex);
    return bytesSoFar;
}

std::size_t KitSimulator::frameCount() const
{
    std::lock_guard lock(mutex);
    return framesSoFar;
}

bool KitSimulator::waitForFrames(std::size_t count, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(mutex);
    return taken.wait_for(lock, limit, [&] { return framesSoFar >= count; });
}

bool KitSimulator::waitForBytes(std::size_t count, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(mutex);
    return taken.wait_for(lock, limit, [&] { return bytesSoFar >= count; });
}

bool KitSimulator::sendRaw(const std::vector<std::uint8_t>& bytes)
{
    std::lock_guard lock(mutex);
    // A partial write counts as failure, although some bytes have then gone out.
    return master >= 0 && ::write(master, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

// Sleeps, unless stop() is called meanwhile; false when stopping.
bool KitSimulator::pause(std::chrono::nanoseconds length)
{
    return waitUntil(std::chrono::steady_clock::now() + length);
}

bool KitSimulator::waitUntil(std::chrono::steady_clock::time_point moment)
{
    for (;;) {
        const auto left = moment - std::chrono::steady_clock::now();
        if (stopping || left <= std::chrono::nanoseconds::zero())
            return !stopping;
        // ppoll() wants whole seconds and the rest apart: 1.5 s becomes 1 s and 500,000,000 ns.
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
        const timespec timeout{static_cast<time_t>(seconds.count()),
                               static_cast<long>(std::chrono::nanoseconds(left - seconds).count())};
        pollfd p{wakeRead, POLLIN, 0};
        // Only the wake pipe is watched, so a positive result means stopping. After a timeout or
        // an interrupting signal the loop works out the remaining time afresh.
        if (ppoll(&p, 1, &timeout, nullptr) > 0)
            return false;
    }
}

// On a paced line a byte crosses in byteTime, one after the other in each direction: the time the
// last of `count` bytes will have crossed. They start when the line is clear, or now if that is
// later, unless they follow the bytes before them back to back.
std::chrono::steady_clock::time_point KitSimulator::crossed(std::chrono::steady_clock::time_point& lineClear,
                                                            std::size_t count, bool backToBack)
{
    // With a clear line, 16 bytes read now are due 8.3 ms from now. If 16 more follow back to
    // back, they are due 8.3 ms after that moment, however late the thread woke, so delays do not
    // add up.
    if (!backToBack)
        lineClear = std::max(lineClear, std::chrono::steady_clock::now());
    lineClear += byteTime * static_cast<long>(count);
    return lineClear;
}

void KitSimulator::run()
{
    // Waits end a little late; the timer's own slack would add to that.
    prctl(PR_SET_TIMERSLACK, 1UL);
    std::uint8_t buffer[4096];
    // Bytes that were already waiting when the last ones had crossed follow them on the line at
    // once: the PC wrote them together. A read that emptied the queue or ended a frame breaks that.
    bool backToBack = false;
    while (!stopping) {
        int fd;
        {
            std::lock_guard lock(mutex);
            fd = master;
        }
        if (fd < 0)
            return;
        pollfd p[2] = {{fd, POLLIN, 0}, {wakeRead, POLLIN, 0}};
        if (poll(p, 2, -1) < 0 && errno != EINTR)
            return;
        if (p[1].revents & POLLIN)
            return;
        if (!(p[0].revents & POLLIN)) {
            // No one holds the port open (POLLHUP): look again shortly.
            pause(idleWait);
            continue;
        }
        const std::size_t wanted = options.paced ? pacedChunk : sizeof buffer;
        const ssize_t n = ::read(fd, buffer, wanted);
        // EAGAIN goes straight back to poll(). Any other failure or an empty read is retried after
        // a short wait, so that a program can open the port again later.
        if (n <= 0) {
            if (n < 0 && errno == EAGAIN)
                continue;
            pause(idleWait);
            continue;
        }
        if (options.paced && !waitUntil(crossed(inboundClear, static_cast<std::size_t>(n), backToBack)))
            return;
        const bool frameEnded = takeIn(buffer, n);
        backToBack = static_cast<std::size_t>(n) == wanted && !frameEnded;
    }
}

bool KitSimulator::takeIn(const std::uint8_t* bytes, long count)
{
    bool frameEnded = false;
    for (long i = 0; i < count && !stopping; ++i) {
        std::optional<DecodedFrame> frame;
        FirmwareAnswer result;
        int frameNumber = 0;
        {
            // A byte is counted once the frame it ends is carried out and recorded.
            std::lock_guard lock(mutex);
            line.push_back(bytes[i]);
            if (line.size() > keptBytes)
                line.pop_front();
            frame = decoder.feed(bytes[i]);
            if (frame) {
                result = execute(chip, *frame);
                accepted.push_back(*frame);
                if (accepted.size() > keptFrames)
                    accepted.pop_front();
                frameNumber = static_cast<int>(++framesSoFar);
            }
            ++bytesSoFar;
        }
        // Waiters are told after the mutex is released, so they can take it at once to check their
        // counts.
        taken.notify_all();
        if (frame) {
            // The new state is handed on before the reply goes out, and outside the mutex, which
            // saveState() needs.
            if (result.changed)
                saveState();
            sendReply(result.data, faultFor(frameNumber));
            frameEnded = true;
        }
    }
    return frameEnded;
}

void KitSimulator::sendReply(std::uint8_t data, const Fault* fault)
{
    // The check byte is the complement of the data: 0x02 gives AA 02 FD. A Corrupt fault flips its
    // lowest bit, making FC.
    std::uint8_t reply[3] = {0xAA, data, static_cast<std::uint8_t>(0xFF - data)};
    if (!fault) {
        sendBytes(reply, 3);
        return;
    }
    switch (fault->kind) {
    case FaultKind::Drop:
        return;
    case FaultKind::Hangup:
        hangUp();
        return;
    case FaultKind::Corrupt:
        reply[2] ^= 0x01;
        sendBytes(reply, 3);
        return;
    case FaultKind::Delay:
        // The wait runs on the worker, so frames that arrive meanwhile are answered after it.
        if (pause(std::chrono::milliseconds(fault->delayMs)))
            sendBytes(reply, 3);
        return;
    case FaultKind::Split:
        sendBytes(reply, 1);
        if (pause(std::chrono::milliseconds(fault->delayMs)))
            sendBytes(reply + 1, 2);
        return;
    }
}

void KitSimulator::sendBytes(const std::uint8_t* bytes, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (options.paced && !waitUntil(crossed(outboundClear, 1, i > 0)))
            return;
        // Paced bytes go out one by one, each when its time has passed. Otherwise one write takes
        // the whole reply, and the step below ends the loop.
        const std::size_t piece = options.paced ? 1 : count;
        {
            std::lock_guard lock(mutex);
            if (master < 0)
                return;
            [[maybe_unused]] const ssize_t n = ::write(master, bytes + i, piece);
        }
        i += piece - 1;
    }
}

const Fault* KitSimulator::faultFor(int frameNumber) const
{
    for (const Fault& fault : options.faults) {
        // The first match wins when several faults name the same frame.
        if (fault.frameNumber == frameNumber)
            return &fault;
    }
    return nullptr;
}

void KitSimulator::saveState() const
{
    // Held from reading the state to showing it, so that an older state cannot be shown after a
    // newer one. This lock is taken before the mutex inside state(); the reverse order elsewhere
    // could deadlock.
    std::lock_guard lock(stateFileMutex);
    if (!stateFile && !pictureWriter)
        return;
    const ChipState now = state();
    if (stateFile)
        stateFile->show(now);
    if (pictureWriter)
        pictureWriter->show(now);
}

}  // namespace kitsim
