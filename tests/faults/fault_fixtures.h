#pragma once

// What the fault tests share: the messages the user must see, files made here, and an upload
// progress that can act at a chosen glyph.

#include "kit/link/upload_progress.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace kit::test {

// A chip access message as the Controls tab shows it.
QString chipAccessText(const QString& firstLine);

// A .kcm file of 256 glyphs whose bytes differ from glyph to glyph, including 0xAA and 0x80.
QByteArray patternFontFile();

bool WriteFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

// Calls the action when the upload reaches the given glyph.
class ProgressTrap : public kit::UploadProgress {
public:
    ProgressTrap(int glyph, std::function<void()> action) : glyph(glyph), action(std::move(action)) {}

    void start(const QString&, int) override { visible = true; }
    void step(int position) override
    {
        if (position == glyph && action)
            action();
    }
    void finish() override { visible = false; }

    bool visible = false;

private:
    int glyph;
    std::function<void()> action;
};

}  // namespace kit::test
