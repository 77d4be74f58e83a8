// Bytes off the line into the kit's frame decoder, each frame it accepts carried out on a chip.
#include "kitsim/chip_model.h"
#include "kitsim/frame_decoder.h"
#include "kitsim/kit_firmware.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kitsim::FrameDecoder decoder;
    kitsim::ChipModel chip(0x02);
    for (std::size_t i = 0; i < size; ++i) {
        if (const auto frame = decoder.feed(data[i]))
            kitsim::execute(chip, *frame);
    }
    return 0;
}
