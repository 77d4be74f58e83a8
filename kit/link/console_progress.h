#pragma once

#include "kit/link/upload_progress.h"

namespace kit {

// A bar on standard error when it is a terminal; nothing otherwise.
class ConsoleProgress : public UploadProgress {
public:
    void start(const QString& caption, int maximum) override;
    void step(int position) override;
    void finish() override;

private:
    void draw();

    bool shown = false;
    QString title;
    int top = 0;
    int current = 0;
};

}  // namespace kit
