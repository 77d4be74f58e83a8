#include "upload_commands.h"

#include "busy_wait.h"
#include "memory_uploads.h"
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
    std::uint8_t videoMode = 0;
    ReadRegister(connection, ReadAddress(VM0), videoMode);
    WriteRegister(connection, VM0, videoMode & ~VM0_ENABLE_OSD);
    if (!UploadCharacterMemory(connection, fileName, progress, failedStep))
        return false;
    BusyWait(settleMs);
    WriteRegister(connection, VM0, videoMode);
    return true;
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
