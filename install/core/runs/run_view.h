#pragma once

#include <QString>

namespace install {

// What the install, the removal and the disk check show while they run: the main window's
// labels and progress bar, each repainted at once, and the caption of its message boxes.
class RunView {
public:
    virtual ~RunView() = default;

    virtual void showFileName(const QString& text) = 0;
    virtual void showDescription(const QString& text) = 0;
    virtual void showStatus(const QString& text) = 0;
    virtual void showVerifyStatus(const QString& text) = 0;
    // The bar runs from 0 to max.
    virtual void setProgressRange(int max) = 0;
    virtual void setProgressPosition(int position) = 0;
    virtual void finishProgress() = 0;
    // An install or a removal has done its work; its final message follows.
    virtual void showRunEnded() {}
    virtual QString messageCaption() const = 0;
};

}  // namespace install
