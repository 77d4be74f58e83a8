#pragma once

#include "install/core/manifest/ini_file.h"
#include "install/core/runs/run_view.h"

#include <QString>

namespace install {

struct DiskCheckResult {
    bool failed = false;
    QString reason;
    QString fileName;
    // The message of the last failing test, for the window's failure text.
    QString failureText;
};

// Looks for every file that the manifest's [Main] lists in the source folder and compares it
// with its [Size] and [Checksum] entries; stops at the first failing file.
DiskCheckResult checkDisk(const IniFile& manifest, const QString& sourceFolder, RunView& view);

}  // namespace install
