#include "upload_commands.h"

#include "busy_wait.h"
#include "register_map.h"
#include "register_transactions.h"

#include <QCoreApplication>

namespace krt {

namespace {
constexpr int settleMs = 100;
}

bool RunDisplayMemoryUpload(PortConnection& connection, const QString& fileName, UploadStep* failedStep)
{
    if (!UploadDisplayMemory(connection, fileName, failedStep))
        return false;
    BusyWait(settleMs);
    return true;
}

bool RunDisplayCellsUpload(PortConnection& connection, const kit::CellCodes& codes,
                           const kit::CellAttributeBytes& attributes, UploadStep* failedStep)
{
    if (!UploadDisplayCells(connection, codes, attributes, failedStep))
        return false;
    BusyWait(settleMs);
    return true;
}

bool RunCharacterMemoryUpload(PortConnection& connection, const QString& fileName, UploadProgress& progress,
                              UploadStep* failedStep, const UploadStop& stop)
{
    return RunCharacterMemoryUpload(connection, fileName, AllGlyphs(), progress, failedStep, stop);
}

bool RunCharacterMemoryUpload(PortConnection& connection, const QString& fileName, const GlyphSelection& glyphs,
                              UploadProgress& progress, UploadStep* failedStep, const UploadStop& stop)
{
    // The file is read before anything reaches the chip, so a bad file leaves the chip as it was.
    const auto image = ReadFontForUpload(fileName, failedStep);
    return image && RunGlyphUpload(connection, *image, glyphs, progress, failedStep, stop);
}

bool RunGlyphUpload(PortConnection& connection, const kit::CharacterMemoryImage& image, const GlyphSelection& glyphs,
                    UploadProgress& progress, UploadStep* failedStep, const UploadStop& stop)
{
    auto fail = [failedStep](const UploadStep& step) {
        if (failedStep)
            *failedStep = step;
        return false;
    };
    if (!connection.isOpen())
        return fail({UploadStep::Kind::NoPort});
    // Only a value read from the chip is ever written back to it: without one, nothing is sent.
    std::uint8_t videoMode = 0;
    if (!ReadRegister(connection, ReadAddress(VM0), videoMode))
        return fail({UploadStep::Kind::ReadUnanswered, {}, VM0});
    const bool uploaded = WriteRegister(connection, VM0, videoMode & ~VM0_ENABLE_OSD)
                              ? UploadGlyphs(connection, image, glyphs, progress, failedStep, stop)
                              : fail({UploadStep::Kind::WriteUnacknowledged, {}, VM0});
    if (uploaded)
        BusyWait(settleMs);
    // An upload that already failed keeps its own reason; one that went up fails here instead of
    // leaving a chip whose overlay may be off.
    if (!WriteRegister(connection, VM0, videoMode) && uploaded)
        return fail({UploadStep::Kind::VideoMode0NotGivenBack});
    return uploaded;
}

QString DisplayUploadFailureLine()
{
    return QCoreApplication::translate("krt::Link", "Error Writing to Display Memory.");
}

QString CharacterUploadFailureLine()
{
    return QCoreApplication::translate("krt::Link", "Error Writing to Character Memory.");
}

}  // namespace krt
