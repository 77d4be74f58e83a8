/*
 * Lays the Controls tab's settings over the starting registers of the screen's standard, then
 * joins the result with a screen and a font into one chip state. In the video and row fields -1
 * means no selection and keeps the starting value. The registers are made first, because the chip
 * state takes them as they are.
 */
#include "preview/preview_screen.h"

#include "packed_glyphs.h"

namespace kit {

namespace {

// The field shown, or the power-on field where the control has no selection.
int Shown(int field, int powerOn)
{
    return field == -1 ? powerOn : field;
}

std::uint8_t Video0(const Video0Fields& shown, std::uint8_t powerOn)
{
    // Without a video standard the other fields are not looked at, and the power-on byte stays
    // whole.
    if (shown.videoStandard == -1)
        return powerOn;
    return ComposeVideo0(shown, false);
}

std::uint8_t Video1(const Video1Fields& shown, std::uint8_t powerOn)
{
    // Decoding the power-on byte gives each field its own fallback, so one missing selection does
    // not discard the others.
    const Video1Fields initial = DecodeVideo1(powerOn);
    return ComposeVideo1({Shown(shown.backgroundMode, initial.backgroundMode),
                          Shown(shown.brightness, initial.brightness), Shown(shown.blinkTime, initial.blinkTime),
                          Shown(shown.blinkDuty, initial.blinkDuty)});
}

std::uint8_t RowColor(const RowColorFields& shown, std::uint8_t powerOn)
{
    const RowColorFields initial = DecodeRowColor(powerOn);
    return ComposeRowColor({Shown(shown.blackLevel, initial.blackLevel), Shown(shown.whiteLevel, initial.whiteLevel)});
}

}  // namespace

picture::ChipRegisters PreviewRegisters(const ControlSettings& settings, VideoStandard screenStandard)
{
    picture::ChipRegisters registers = picture::ScreenFileRegisters(screenStandard);
    registers.videoMode0 = Video0(settings.video0, registers.videoMode0);
    registers.videoMode1 = Video1(settings.video1, registers.videoMode1);
    // Offsets are added to the starting byte, so -1 is a real offset here and not "no selection".
    // The sum is cut to eight bits: 32 and -5 give 27, while 256 would wrap to 0.
    registers.horizontalOffset = static_cast<std::uint8_t>(registers.horizontalOffset + settings.horizontalOffset);
    registers.verticalOffset = static_cast<std::uint8_t>(registers.verticalOffset + settings.verticalOffset);
    for (int row = 0; row < BrightnessRows; ++row)
        registers.rowBrightness[row] = RowColor(settings.rows[row], registers.rowBrightness[row]);
    return registers;
}

picture::ChipScreen PreviewScreen(const picture::ChipRegisters& registers, const DisplayMemoryImage& screen,
                                  const CharacterPixelImage& font)
{
    picture::ChipScreen chip;
    chip.registers = registers;
    // The copy runs to PalCellCount whatever standard the registers select.
    for (int i = 0; i < PalCellCount; ++i)
        chip.cells[i] = {screen.codes[i], screen.attributes[i]};
    chip.glyphs = picture::PackedFont(font);
    return chip;
}

}  // namespace kit
