/*
 * Supplies the fixture and input helpers that let a test work the builders as a user would. A
 * glyph, pixel or cell number is turned into a point inside its place on the image, which then
 * receives pointer events. A derived fixture owns the port connection and must construct it before
 * BuilderWindow. Tests usually call activate(), then turnTo() for the page they need, since the
 * Edit commands act on the page in front. Key helpers send their keys to the main window, not to a
 * control.
 */
#pragma once

// The main window with both builders as the program starts it in standalone mode, its
// settings in a folder of the test's own, and the pointer and keys driven through real events.

#include "kit/builder/timed_dialog.h"
#include "kit/builder/zoomed_image_control.h"
#include "kit/display/tab/character_picker.h"
#include "kit/display/tab/display_builder_tab.h"
#include "kit/link/port_connection.h"
#include "kit/link/forms/progress_form.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/scripted_dialogs.h"
#include "kit/shell/main_window.h"
#include "kit/shell/settings.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ui/image_control.h"
#include "ui/page_control.h"
#include "tests/support/form_child.h"

namespace kit::test {

using ui::test::child;

// Pointer moves and clicks as the window system delivers them to an image control.
inline void sendMouse(ui::ImageControl& image, QEvent::Type type, QPoint position)
{
    // A move has no button of its own. The buttons held are those after the event, so a press or
    // double-click reports the left one and a release reports none.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, position, image.mapToGlobal(position), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&image, &event);
}

inline void clickAt(ui::ImageControl& image, QPoint position)
{
    sendMouse(image, QEvent::MouseMove, position);
    sendMouse(image, QEvent::MouseButtonPress, position);
    sendMouse(image, QEvent::MouseButtonRelease, position);
}

inline void doubleClickAt(ui::ImageControl& image, QPoint position)
{
    // Qt delivers a double-click as press, release, double-click, release; the third event takes
    // the place of a second press.
    clickAt(image, position);
    sendMouse(image, QEvent::MouseButtonDblClick, position);
    sendMouse(image, QEvent::MouseButtonRelease, position);
}

// Glyphs stand 16 to a row in places of 16 by 22 pixels. Glyph 0x5A is in column 10 of row 5,
// which gives (168, 120).
inline QPoint GlyphPoint(int glyph)
{
    return QPoint((glyph % 16) * 16 + 8, (glyph / 16) * 22 + 10);
}

inline QPoint editorPoint(int column, int row)
{
    return QPoint(column * 13 + 6, row * 13 + 6);
}

// Cells stand 30 to a row at 13 by 19 pixels, so cell 35 is column 5 of row 1 and gives (71, 28).
inline QPoint cellPoint(int cell)
{
    return QPoint((cell % 30) * 13 + 6, (cell / 30) * 19 + 9);
}

class BuilderWindow : public testing::Test {
protected:
    explicit BuilderWindow(kit::PortConnection& port) : form(port, progress, cmbFontForm, frmTimedDialog)
    {
        // With an interval of 0 the timer fires as soon as the event loop runs, so no test waits
        // for the dialog's usual time.
        child<QTimer>(frmTimedDialog, "tiClose")->setInterval(0);
        form.setEnabled(true);
        form.show();
    }

    void SetUp() override
    {
        // Checked here and not in the constructor because a fatal assertion returns from its
        // function, which a constructor does not allow.
        ASSERT_TRUE(config.isValid());
        ASSERT_TRUE(files.isValid());
        environment.set(SettingsFolderVariable, config.path().toLocal8Bit());
    }

    void activate()
    {
        form.activateWindow();
        // A failed assertion leaves only this helper; the failure is recorded, but the calling
        // test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 2000));
    }

    void turnTo(int page)
    {
        QTabBar* bar = child<ui::PageControl>(form, "pgTabs")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        ASSERT_EQ(child<ui::PageControl>(form, "pgTabs")->currentIndex(), page);
    }

    // The keys go to the main window, active again after any modal dialog.
    void pressKeys(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        activate();
        QTest::keyClick(&form, key, modifiers);
    }
    void undo() { pressKeys(Qt::Key_Z, Qt::ControlModifier); }
    void redoWithShift() { pressKeys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    void redoWithY() { pressKeys(Qt::Key_Y, Qt::ControlModifier); }

    // Double-clicks the cell and picks the glyph in the character picker.
    void changeCell(int cell, int glyph)
    {
        // Scheduled before the double-click because the picker blocks that call until it closes;
        // the timer fires inside the picker's own event loop. The glyph is captured by value as
        // the lambda runs later.
        QTimer::singleShot(0, &cmbFontForm, [this, glyph] {
            clickAt(*child<ZoomedImageControl>(cmbFontForm, "imFontAll"), GlyphPoint(glyph));
            QTest::mouseClick(child<QPushButton>(cmbFontForm, "btOk"), Qt::LeftButton);
        });
        doubleClickAt(*child<ZoomedImageControl>(form, "imCmbDispAll"), cellPoint(cell));
    }

    QTemporaryDir config;
    ScopedEnvironment environment;
    QTemporaryDir files;
    ui::ScriptedDialogs dialogs;
    TProgressForm progress;
    TcmbFontForm cmbFontForm;
    TfrmTimedDialog frmTimedDialog;
    // Declared last: it is constructed from the forms above and must be destroyed before them.
    TForm1 form;
};

}  // namespace kit::test
