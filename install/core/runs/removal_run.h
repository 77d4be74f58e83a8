#pragma once

#include "install/core/manifest/ini_file.h"
#include "install/core/menu/program_manager.h"
#include "install/core/runs/run_settings.h"
#include "install/core/runs/run_view.h"

#include <optional>

namespace install {

// Why a removal with the manifest and the destination folder would not be sound, or nothing: the
// manifest's [Main] Path must be the folder that holds it, and the destination that folder, so
// that the files it names are deleted only where it was installed.
std::optional<QString> removalRefusalOf(const IniFile& manifest, const QString& destination);

// Removes what the installed manifest lists: files, ShellNew templates, the manifest itself,
// the folder when it is empty, the menu group, the uninstall entry and the registry keys;
// ends with the final message. The uninstaller's own file stays. Refused settings, or a manifest
// refused as above, change nothing.
RunOutcome runRemoval(const IniFile& manifest, const RunSettings& settings, ProgmanConversation& conversation,
                      RunView& view);

}  // namespace install
