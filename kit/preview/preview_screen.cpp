/*
 * Lays the control settings over the chip's starting registers, then joins the result with a
 * screen and a font into the chip state that is drawn. A field of -1 has no selection and keeps
 * its starting value.
 */
#include "kit/preview/preview_screen.h"

#include "kit/picture/packed_glyphs.h"

namespace kit {

namespace {

// The field shown, or the power-on field where the control has no selection.
int Shown(int field, int powerOn)
{
    return field == -1 ? powerOn : field;
}

std::uint8_t video0(const Video0Fields& shown, std::uint8_t powerOn)
{
    // The standard decides for the whole register: without it the other fields of video0 are
    // ignored, not merged one by one as in video1.
    if (shown.videoStandard == -1)
        return powerOn;
    return composeVideo0(shown, false);
}

std::uint8_t video1(const Video1Fields& shown, std::uint8_t powerOn)
{
    // The starting byte is split into fields so that each can fall back by itself. With brightness
    // 2 and blinkTime -1, brightness becomes 2 and the blink time stays as it was.
    const Video1Fields initial = decodeVideo1(powerOn);
    return composeVideo1({Shown(shown.backgroundMode, initial.backgroundMode),
                          Shown(shown.brightness, initial.brightness), Shown(shown.blinkTime, initial.blinkTime),
                          Shown(shown.blinkDuty, initial.blinkDuty)});
}

std::uint8_t rowColor(const RowColorFields& shown, std::uint8_t powerOn)
{
    const RowColorFields initial = decodeRowColor(powerOn);
    return composeRowColor({Shown(shown.blackLevel, initial.blackLevel), Shown(shown.whiteLevel, initial.whiteLevel)});
}

}  // namespace

kit::ChipRegisters previewRegisters(const ControlSettings& settings, VideoStandard screenStandard)
{
    // Must come first: the lines below read each starting value from the register they then
    // overwrite.
    kit::ChipRegisters registers = kit::screenFileRegisters(screenStandard);
    registers.videoMode0 = video0(settings.video0, registers.videoMode0);
    registers.videoMode1 = video1(settings.video1, registers.videoMode1);
    // The offsets are added to the starting value, so 0 changes nothing and, from a start of 32,
    // -5 gives 27. The cast keeps the low eight bits of the sum.
    registers.horizontalOffset = static_cast<std::uint8_t>(registers.horizontalOffset + settings.horizontalOffset);
    registers.verticalOffset = static_cast<std::uint8_t>(registers.verticalOffset + settings.verticalOffset);
    for (int row = 0; row < BrightnessRows; ++row)
        registers.rowBrightness[row] = rowColor(settings.rows[row], registers.rowBrightness[row]);
    return registers;
}

kit::ChipScreen previewScreen(const kit::ChipRegisters& registers, const DisplayMemoryImage& screen,
                              const CharacterPixelImage& font)
{
    kit::ChipScreen chip;
    chip.registers = registers;
    // Copies the larger PAL cell count whatever standard the registers hold.
    for (int i = 0; i < PalCellCount; ++i)
        chip.cells[i] = {screen.codes[i], screen.attributes[i]};
    chip.glyphs = kit::packedFont(font);
    return chip;
}

}  // namespace kit
