#include "upload_commands.h"

#include "busy_wait.h"
#include "register_map.h"
#include "register_transactions.h"

namespace krt {

namespace {
constexpr int settleMs = 100;
}

bool RunDisplayMemoryUpload(PortConnection& connection, const QString& fileName, QString* failedStep)
{
    if (!UploadDisplayMemory(connection, fileName, failedStep))
        return false;
    BusyWait(settleMs);
    return true;
}

bool RunCharacterMemoryUpload(PortConnection& connection, const QString& fileName, UploadProgress& progress,
                              QString* failedStep)
{
    return RunCharacterMemoryUpload(connection, fileName, AllGlyphs(), progress, failedStep);
}

bool RunCharacterMemoryUpload(PortConnection& connection, const QString& fileName, const GlyphSelection& glyphs,
                              UploadProgress& progress, QString* failedStep)
{
    // The file is read before anything reaches the chip, so a bad file leaves the chip as it was.
    const auto image = ReadFontForUpload(fileName, failedStep);
    return image && RunGlyphUpload(connection, *image, glyphs, progress, failedStep);
}

bool RunGlyphUpload(PortConnection& connection, const kit::CharacterMemoryImage& image, const GlyphSelection& glyphs,
                    UploadProgress& progress, QString* failedStep)
{
    std::uint8_t videoMode = 0;
    // A failed read leaves 0: the OSD goes off all the same, and the glyphs show whether the kit answers.
    ReadRegister(connection, ReadAddress(VM0), videoMode);
    WriteRegister(connection, VM0, videoMode & ~VM0_ENABLE_OSD);
    const bool uploaded = UploadGlyphs(connection, image, glyphs, progress, failedStep);
    if (uploaded)
        BusyWait(settleMs);
    WriteRegister(connection, VM0, videoMode);
    return uploaded;
}

QString DisplayUploadFailureLine()
{
    return "Error Writing to Display Memory.";
}

QString CharacterUploadFailureLine()
{
    return "Error Writing to Character Memory.";
}

}  // namespace krt
