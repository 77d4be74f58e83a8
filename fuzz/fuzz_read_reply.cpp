// Replies read one after the other by ReadReply from a line whose every read the input decides:
// how many bytes come, whether the read fails, and how far the clock moves meanwhile. No terminal
// and no real waiting, so the reading of replies, time-outs and all, runs thousands of times a
// second. An accepted reply must be the first three bytes that came for it.
#include "kit/link/link_transfer.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Every read takes one control byte from the input: bits 0-1 the most bytes it gives (they follow
// the control byte), bit 2 a failed read, bits 3-7 the clock's step in units of 8 ms, which
// reaches past the reply deadline. Dropping the received bytes takes a count byte and skips up
// to 7 bytes. An input used up fails every further read.
class ScriptedLine : public kit::ReplyLine {
public:
    ScriptedLine(const std::uint8_t* data, std::size_t size) : input(data, data + size) {}

    bool exhausted() const { return next >= input.size(); }

    // Starts the record of what comes for one reply; the request has just left the line.
    void startReply()
    {
        delivered.clear();
        requestGone = clock;
    }
    const std::vector<std::uint8_t>& deliveredBytes() const { return delivered; }

    long readBytes(std::uint8_t* bytes, std::size_t asked) override
    {
        if (exhausted())
            return -1;
        const std::uint8_t control = input[next++];
        clock += std::chrono::milliseconds(8 * (control >> 3));
        if (control & 0x04)
            return -1;
        const std::size_t count = std::min({asked, std::size_t(control & 0x03), input.size() - next});
        std::copy_n(input.begin() + static_cast<long>(next), count, bytes);
        delivered.insert(delivered.end(), bytes, bytes + count);
        next += count;
        return static_cast<long>(count);
    }

    void dropReceivedBytes() override
    {
        if (exhausted())
            return;
        const std::size_t skipped = input[next++] & 0x07;
        next = std::min(input.size(), next + skipped);
    }

    Clock::time_point now() const override { return clock; }
    Clock::time_point lastWriteGone() const override { return requestGone; }
    std::chrono::milliseconds replyDeadline() const override
    {
        return std::chrono::milliseconds(kit::REPLY_TIMEOUT_MS);
    }

private:
    std::vector<std::uint8_t> input;
    std::size_t next = 0;
    Clock::time_point clock{};
    Clock::time_point requestGone{};
    std::vector<std::uint8_t> delivered;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ScriptedLine line(data, size);
    while (!line.exhausted()) {
        line.startReply();
        std::uint8_t value = 0x5A;
        const bool accepted = kit::ReadReply(line, &value);
        const auto& bytes = line.deliveredBytes();
        if (accepted && (bytes.size() != kit::REPLY_SIZE || bytes[0] != kit::FRAME_START || bytes[1] != value ||
                         bytes[2] != static_cast<std::uint8_t>(0xFF - value)))
            abort();
        if (!accepted && value != 0x5A)
            abort();
    }
    return 0;
}
