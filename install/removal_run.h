#pragma once

#include "ini_file.h"
#include "program_manager.h"
#include "run_settings.h"
#include "run_view.h"

namespace install {

// Removes what the installed manifest lists: files, ShellNew templates, the manifest itself,
// the folder when it is empty, the menu group, the uninstall entry and the registry keys;
// ends with the final message. The uninstaller's own file stays. Refused settings change nothing.
RunOutcome runRemoval(const IniFile& manifest, const RunSettings& settings, ProgmanConversation& conversation,
                      RunView& view);

}  // namespace install
