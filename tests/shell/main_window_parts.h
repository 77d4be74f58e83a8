#pragma once

// The main window with what the program makes beside it, its boxes scripted, not yet connected.

#include "kit/builder/timed_dialog.h"
#include "kit/display/tab/character_picker.h"
#include "kit/link/forms/progress_form.h"
#include "kit/link/port_connection.h"
#include "kit/shell/main_window.h"
#include "tests/support/scripted_dialogs.h"

namespace kit::test {

struct MainWindowParts {
    ui::ScriptedDialogs dialogs;
    kit::PortConnection connection;
    TProgressForm progress;
    TcmbFontForm cmbFontForm;
    TfrmTimedDialog frmTimedDialog;
    TForm1 form{connection, progress, cmbFontForm, frmTimedDialog};
};

}  // namespace kit::test
