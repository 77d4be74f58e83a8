#pragma once

// What the editor tests share: a working folder of their own with fonts and screens made here,
// scripted dialogs, the main window's menu items, a timed dialog that closes at once, and the
// pointer driven through real mouse events.

#include "kit/builder/timed_dialog.h"
#include "kit/builder/zoomed_image_control.h"
#include "kit/display/display_memory_image.h"
#include "kit/display/tab/display_builder_tab.h"
#include "kit/font/character_images.h"
#include "kit/font/tab/character_builder_tab.h"
#include "tests/support/scripted_dialogs.h"

#include <QColor>
#include <QMenuBar>
#include <QScrollArea>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class QDialog;

namespace kit::test {

// A font in which every glyph differs: pixel (x, y) of glyph g is code (g + x + 2y) mod 3,
// then shifted by the seed.
std::unique_ptr<CharacterPixelImage> patternFont(int seed = 0);

// A PAL screen whose cell i holds code i mod 256 and whose attributes cycle through all eight.
DisplayMemoryImage patternScreen();

// The main window's menu items of both builders, in a menu bar of their own.
struct BuilderMenus {
    BuilderMenus();
    QMenuBar bar;
    CharacterBuilderMenu character;
    DisplayBuilderMenu display;
};

// Shows a page inside a scroll area for as long as it lives: its window then keeps its size at
// every zoom, where the test screen is smaller than a page zoomed in three times.
class ShownInScrollArea {
public:
    explicit ShownInScrollArea(QWidget& page);
    ~ShownInScrollArea();

private:
    QScrollArea area;
};

// Pointer moves and clicks as the user makes them.
void moveTo(ui::ImageControl& image, QPoint position);
void clickAt(ui::ImageControl& image, QPoint position);
// A press on the first position, moves to the others with the button held, the release on the last.
void dragAcross(ui::ImageControl& image, const std::vector<QPoint>& positions);
// A click followed by the second press of a double click, then its release.
void doubleClickAt(ui::ImageControl& image, QPoint position);

// A turn of the mouse wheel over the middle of the widget, in eighths of a degree.
void turnWheel(QWidget& widget, int angleDelta, Qt::KeyboardModifiers modifiers);

// Runs the action in the event loop of the dialog's next modal showing; a dialog the action
// leaves open is then cancelled.
void whenShown(QDialog& dialog, std::function<void()> action);

// The picture pixel at (x, y) as an opaque colour.
QRgb pixelAt(const QImage& picture, int x, int y);

class EditorTest : public ::testing::Test {
protected:
    EditorTest();
    ~EditorTest() override;

    QString path(const QString& name) const;
    // Writes the font with the program's writer, under a name in the working folder.
    void writeFont(const QString& name, const CharacterPixelImage& font) const;
    void writeScreen(const QString& name, const DisplayMemoryImage& screen, const QString& fontName) const;
    QByteArray fileBytes(const QString& name) const;
    // The messages shown since the last call, then forgets them.
    QStringList takeTexts();

    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    BuilderMenus menus;
    TfrmTimedDialog timedDialog;
    int savedDialogsShown = 0;

private:
    QString previousFolder;
};

}  // namespace kit::test
