#pragma once

#include <QString>

namespace kit {

// Shows how far a long upload has come: the progress dialog in the program, a bar on a terminal.
class UploadProgress {
public:
    virtual ~UploadProgress() = default;

    // Shows the progress at 0 of `maximum` under the caption.
    virtual void start(const QString& caption, int maximum) = 0;
    // Moves the progress to the position and lets the display catch up.
    virtual void step(int position) = 0;
    // Hides the progress.
    virtual void finish() = 0;
};

}  // namespace kit
