#pragma once

namespace ui {

// Held while the QApplication of a GUI program is constructed: when Qt cannot start its window
// system (no display, or one that cannot be reached) and would abort, the program ends instead
// with status 2 and a line that says why, without the warnings Qt gave on the way. Other
// messages of Qt are held until the window system has started, then passed on.
class WindowSystemStart {
public:
    explicit WindowSystemStart(const char* program);
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;
};

}  // namespace ui
