// The form framework stand-ins: the behaviours the program relies on, with real widgets.
#include "ui/hourglass_cursor.h"
#include "ui/image_control.h"
#include "ui/menu_items.h"
#include "ui/mouse_up_check_box.h"
#include "ui/page_control.h"
#include "ui/pending_events.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Records the order in which signals arrive, which separate counters could not show. The connected
// lambdas capture this, so the recorder must stay where it was built for as long as the image can
// emit.
struct ImageEvents {
    QStringList order;
    explicit ImageEvents(ui::ImageControl& image)
    {
        QObject::connect(&image, &ui::ImageControl::Click, [this] { order << "Click"; });
        QObject::connect(&image, &ui::ImageControl::dblClick, [this] { order << "DblClick"; });
        QObject::connect(&image, &ui::ImageControl::mouseUp,
                         [this](Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
                             order << (b == Qt::RightButton ? "RightUp" : "Up");
                         });
    }
};

TEST(ShellUiImageControl, KeepsItsPixelSizeAndPicture)
{
    ui::ImageControl image(213, 30);
    EXPECT_EQ(image.size(), QSize(213, 30));
    EXPECT_EQ(image.picture().size(), QSize(213, 30));
    QImage bigger(300, 40, QImage::Format_ARGB32);
    bigger.fill(Qt::red);
    image.setPicture(bigger);
    EXPECT_EQ(image.picture().size(), QSize(213, 30));
    // (212, 29) is the bottom right pixel of a 213 by 30 picture, so red there shows that the new
    // picture reaches the last row and column.
    EXPECT_EQ(image.picture().pixelColor(212, 29), QColor(Qt::red));
    // Equal minimum and maximum sizes keep a layout from stretching or shrinking the control.
    EXPECT_EQ(image.minimumSize(), image.maximumSize());
}

TEST(ShellUiImageControl, ADrawingLeftForLaterIsMadeWhenThePictureIsShownOrRead)
{
    ui::ImageControl image(20, 10);
    int drawings = 0;
    // The drawing runs after fillWith has returned, so it holds the colour by value; the counter
    // outlives it and is held by reference.
    const auto fillWith = [&drawings](QColor color) {
        return [&drawings, color](QImage& picture) {
            ++drawings;
            picture.fill(color);
        };
    };
    // Only one drawing can be waiting: blue takes the place of red, which is never run, so the
    // first read below brings the counter to 1, not 2.
    image.drawLater(fillWith(Qt::red));
    image.drawLater(fillWith(Qt::blue));
    EXPECT_EQ(drawings, 0) << "nothing is drawn while the control is hidden and its picture unread";
    EXPECT_EQ(image.picture().pixelColor(19, 9), QColor(Qt::blue)) << "the later drawing replaces the earlier";
    EXPECT_EQ(drawings, 1);
    image.picture();
    EXPECT_EQ(drawings, 1) << "made once";

    image.drawLater(fillWith(Qt::green));
    image.show();
    // show alone only schedules the painting; handling the events delivers it, and the waiting
    // drawing is made then.
    QApplication::processEvents();
    EXPECT_EQ(drawings, 2) << "made when shown";
    EXPECT_EQ(image.picture().pixelColor(0, 0), QColor(Qt::green));

    // This red drawing is still waiting when the yellow picture arrives and must be dropped. Were
    // it kept, the next read would turn the picture red and raise the counter to 3.
    image.drawLater(fillWith(Qt::red));
    QImage yellow(20, 10, QImage::Format_ARGB32);
    yellow.fill(Qt::yellow);
    image.setPicture(yellow);
    EXPECT_EQ(image.picture().pixelColor(0, 0), QColor(Qt::yellow)) << "a picture set replaces the drawing left";
    EXPECT_EQ(drawings, 2);
}

TEST(ShellUiImageControl, StoresPointerMovesWithoutAButton)
{
    ui::ImageControl image(100, 50);
    image.show();
    // (-1, -1) lies outside the control, so it stands for a pointer that has not been seen yet.
    EXPECT_EQ(image.lastPointer(), QPoint(-1, -1));
    QPoint reported;
    QObject::connect(&image, &ui::ImageControl::MouseMove,
                     [&](Qt::KeyboardModifiers, int x, int y) { reported = QPoint(x, y); });
    // No button is held, so this covers plain hovering; the position must reach both the signal
    // and lastPointer.
    QTest::mouseMove(&image, QPoint(37, 12));
    EXPECT_EQ(reported, QPoint(37, 12));
    EXPECT_EQ(image.lastPointer(), QPoint(37, 12));
}

TEST(ShellUiImageControl, ReportsClicksInTheFrameworkOrder)
{
    ui::ImageControl image(100, 50);
    image.show();
    ImageEvents events(image);
    QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(events.order, QStringList({"Click", "Up"}));

    events.order.clear();
    QTest::mouseDClick(&image, Qt::LeftButton, {}, QPoint(5, 5));
    // Qt sends press, release, double-click, release: one Click, then dblClick with no Click after it.
    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(events.order, QStringList({"DblClick", "Up"}));

    events.order.clear();
    QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(events.order, QStringList({"Click", "Up"})) << "a click after a double click counts again";
}

TEST(ShellUiImageControl, OnlyTheLeftButtonReleasedInsideClicks)
{
    ui::ImageControl image(100, 50);
    image.show();
    ImageEvents events(image);
    // The right button gives its mouseUp but no Click, with or without Shift.
    QTest::mouseClick(&image, Qt::RightButton, Qt::ShiftModifier, QPoint(5, 5));
    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(5, 5));
    // x = 150 is beyond the width of 100. The release still arrives as Up, because the press was
    // made inside, but it must not count as a Click.
    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(150, 5));
    EXPECT_EQ(events.order, QStringList({"RightUp", "Up"}));
}

TEST(ShellUiMouseUpCheckBox, WritesOnlyOnAMouseReleaseWithTheNewState)
{
    ui::MouseUpCheckBox box("Enable OSD Display");
    box.show();
    QList<bool> stateAtRelease;
    // The state is read inside the handler, so the test also shows that the box has toggled before
    // mouseUp is emitted.
    QObject::connect(&box, &ui::MouseUpCheckBox::mouseUp,
                     [&](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { stateAtRelease << box.isChecked(); });

    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_TRUE(box.isChecked());
    // Back to unchecked, so that the left click below turns the box on and the right click finds
    // it on: true both times.
    box.setChecked(false);
    EXPECT_TRUE(stateAtRelease.isEmpty()) << "keyboard and code report nothing";

    QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().center());
    QTest::mouseClick(&box, Qt::RightButton, {}, box.rect().center());
    EXPECT_EQ(stateAtRelease, QList<bool>({true, true})) << "any button reports, the right one without toggling";
}

TEST(ShellUiPageControl, ReportsChangeOnlyForTheUsersTurn)
{
    ui::PageControl pages;
    for (const char* name : {"one", "two", "three"})
        pages.addTab(new QLabel(name), name);
    pages.show();
    int changes = 0;
    QObject::connect(&pages, &ui::PageControl::Change, [&] { ++changes; });

    pages.setActivePage(2);
    // Page 2 is the active one, so hiding it forces a turn to another page. That turn comes from
    // code and must stay as silent as setActivePage.
    pages.setPageVisible(2, false);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(pages.isPageVisible(2));

    // Which page took over is left open: the click goes to page 1 if page 0 is current, otherwise
    // to page 0. Clicking the current tab would change nothing.
    const int other = pages.currentIndex() == 0 ? 1 : 0;
    QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {}, pages.tabBar()->tabRect(other).center());
    EXPECT_EQ(pages.currentIndex(), other);
    EXPECT_EQ(changes, 1);
}

TEST(ShellUiMenuItems, ACheckableItemChangesOnlyThroughItsHandler)
{
    QAction item("Poll Status Register");
    item.setCheckable(true);
    item.setChecked(true);
    QList<bool> seen;
    // Qt toggles a checkable action when it is triggered. The handler must nevertheless see the
    // state from before the click, and that state must remain unless the handler changes it.
    ui::onMenuClick(item, [&] { seen << item.isChecked(); });
    item.trigger();
    EXPECT_EQ(seen, QList<bool>({true}));
    EXPECT_TRUE(item.isChecked());
}

TEST(ShellUiMenuItems, AHiddenItemsShortcutWorks)
{
    QMainWindow window;
    QMenu* options = window.menuBar()->addMenu("Options");
    QAction* hidden = options->addAction("Test Registers");
    hidden->setShortcut(QKeySequence("Ctrl+Alt+T"));
    hidden->setVisible(false);
    // The window is what keeps the shortcut alive while the action is hidden; the last check rules
    // out that this was done by showing the item.
    ui::holdShortcut(window, *hidden);
    int triggered = 0;
    QObject::connect(hidden, &QAction::triggered, [&] { ++triggered; });
    window.show();
    window.activateWindow();
    // Qt matches a window's shortcuts only while that window is active, so a key sent earlier
    // could be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 2000));

    QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(hidden->isVisible());
}

TEST(ShellUiCursor, ShowsTheHourglassAndRestoresTheCursorBefore)
{
    // Override cursors form a stack. With a cross below the hourglass, the test can tell restoring
    // the previous cursor from clearing them all.
    QApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    {
        ui::HourglassCursor hourglass;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    // Takes away the test's own cross. Nothing may be left after it, which shows that the
    // hourglass removed exactly what it had added.
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Counts paint events and draws nothing.
class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(ShellUiPendingEvents, RepaintsAtOnceAndHandlesWaitingEvents)
{
    PaintCounter widget;
    widget.resize(40, 40);
    widget.show();
    ui::processPendingEvents();
    // The count is taken after the paints caused by show have been handled, so they cannot be
    // mistaken for the ones tested below.
    const int before = widget.paints;
    ui::repaintNow(widget);
    // No events are handled between the call and this check, so the paint must have happened
    // inside repaintNow.
    EXPECT_EQ(widget.paints, before + 1);

    // update only posts a request; the paint comes when processPendingEvents delivers it.
    widget.update();
    ui::processPendingEvents();
    EXPECT_EQ(widget.paints, before + 2);
}

}  // namespace
