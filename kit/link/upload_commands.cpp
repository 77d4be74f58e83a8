#include "kit/link/upload_commands.h"

#include "kit/link/busy_wait.h"
#include "kit/link/register_map.h"
#include "kit/link/register_transactions.h"

#include <QCoreApplication>

namespace kit {

namespace {
constexpr int settleMs = 100;
}

bool runDisplayMemoryUpload(PortConnection& connection, const QString& fileName, UploadStep* failedStep)
{
    if (!UploadDisplayMemory(connection, fileName, failedStep))
        return false;
    BusyWait(settleMs);
    return true;
}

bool runDisplayCellsUpload(PortConnection& connection, const kit::CellCodes& codes,
                           const kit::CellAttributeBytes& attributes, UploadStep* failedStep)
{
    if (!uploadDisplayCells(connection, codes, attributes, failedStep))
        return false;
    BusyWait(settleMs);
    return true;
}

bool runCharacterMemoryUpload(PortConnection& connection, const QString& fileName, UploadProgress& progress,
                              UploadStep* failedStep, const UploadStop& stop)
{
    return runCharacterMemoryUpload(connection, fileName, allGlyphs(), progress, failedStep, stop);
}

bool runCharacterMemoryUpload(PortConnection& connection, const QString& fileName, const GlyphSelection& glyphs,
                              UploadProgress& progress, UploadStep* failedStep, const UploadStop& stop)
{
    // The file is read before anything reaches the chip, so a bad file leaves the chip as it was.
    const auto image = readFontForUpload(fileName, failedStep);
    return image && runGlyphUpload(connection, *image, glyphs, progress, failedStep, stop);
}

bool runGlyphUpload(PortConnection& connection, const kit::CharacterMemoryImage& image, const GlyphSelection& glyphs,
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
                              ? uploadGlyphs(connection, image, glyphs, progress, failedStep, stop)
                              : fail({UploadStep::Kind::WriteUnacknowledged, {}, VM0});
    if (uploaded)
        BusyWait(settleMs);
    // An upload that already failed keeps its own reason; one that went up fails here instead of
    // leaving a chip whose overlay may be off.
    if (!WriteRegister(connection, VM0, videoMode) && uploaded)
        return fail({UploadStep::Kind::VideoMode0NotGivenBack});
    return uploaded;
}

QString displayUploadFailureLine()
{
    return QCoreApplication::translate("krt::Link", "Error Writing to Display Memory.");
}

QString characterUploadFailureLine()
{
    return QCoreApplication::translate("krt::Link", "Error Writing to Character Memory.");
}

}  // namespace kit
