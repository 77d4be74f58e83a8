// A zoomed canvas in a shown window: the user's zoom stops where the window would leave its screen.
#include "kit/builder/canvas_zoom.h"
#include "kit/builder/zoomed_image_control.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace kit::test {
namespace {

TEST(ZoomedCanvas, ZoomsInOnlyAsFarAsTheWindowFitsTheScreen)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Twice its height, with the layout's margins, fits the offscreen screen's 600 pixels; three
    // times does not.
    auto* canvas = new ZoomedImageControl(100, 280, &window);
    layout->addWidget(canvas);
    window.show();
    QApplication::processEvents();
    const QRect room = window.screen()->availableGeometry();
    const QMargins margins = layout->contentsMargins();
    ASSERT_LE(2 * 280 + margins.top() + margins.bottom(), room.height());
    ASSERT_GT(3 * 280, room.height());

    for (int step = 0; step < MaxCanvasZoom; ++step) {
        QTest::keyClick(canvas, Qt::Key_Plus, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_LE(window.frameGeometry().height(), room.height()) << "after " << step + 1 << " steps in";
    }
    EXPECT_EQ(canvas->zoom(), 2);
    QTest::keyClick(canvas, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(canvas->zoom(), 1);
}

}  // namespace
}  // namespace kit::test
