#pragma once

#include "install/core/manifest/ini_file.h"
#include "install/core/menu/program_manager.h"
#include "install/core/runs/run_settings.h"
#include "install/core/runs/run_view.h"

namespace install {

// Installs what the manifest lists: folder, files and shortcuts, ShellNew templates, the
// uninstaller and its registration, the installed manifest's Path and Group, registry values
// and post-launch programs; ends with the final message. Refused settings change nothing.
RunOutcome runInstall(const IniFile& manifest, const RunSettings& settings, ProgmanConversation& conversation,
                      RunView& view);

}  // namespace install
