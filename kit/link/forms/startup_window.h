#pragma once

class QWidget;

namespace kit {

// What the connection dialog does to the main window when the user has chosen a mode.
class StartupWindow {
public:
    virtual ~StartupWindow() = default;

    virtual void DisableDeviceControls() = 0;
    virtual void EnableDeviceControls() = 0;
    virtual bool RefreshControls() = 0;
    virtual void startStatusPoll() = 0;
    // The main window itself: its caption, enabling and focus.
    virtual QWidget& mainWindow() = 0;
};

}  // namespace kit
