#pragma once

namespace ui {

// Held while the QApplication of a GUI program is constructed: when Qt cannot start its window
// system (no display, or one that cannot be reached) and would abort, the program ends instead
// with status 2 and a line that says why. Other messages of Qt pass as before.
class WindowSystemStart {
public:
    explicit WindowSystemStart(const char* program);
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;
};

}  // namespace ui
