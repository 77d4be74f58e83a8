// Scaling a form to a 144 DPI screen (the test's environment says so): design units grow by
// half, pictures keep their pixels, and a second call scales only what was added since. Qt's
// file dialog grows as the forms do.
#include "ui/form_scale.h"
#include "ui/image_control.h"
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeView>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Builds small forms with known design coordinates, scales them at a factor of 1.5 and compares
// the resulting geometry with numbers worked out by hand. The first test covers plain widgets,
// pictures, a canvas that keeps its pixels and layout margins, the second the file dialog. Both
// rely on the DPI having been set before the process started.
TEST(UiFormScale, DesignUnitsGrowWithTheDpiAndPicturesKeepTheirPixels)
{
    ASSERT_DOUBLE_EQ(ui::formScale(), 1.5);
    QWidget form;
    form.setFixedSize(200, 100);
    auto* placed = new QWidget(&form);
    placed->setGeometry(10, 20, 31, 41);
    auto* picture = new ui::ImageControl(50, 50, &form);
    picture->move(100, 8);
    auto* canvas = new QWidget(&form);
    // The canvas still moves with the form, from 4,70 to 6,105, but neither its size nor the label
    // inside it is scaled.
    ui::keepPixelSize(*canvas);
    canvas->setGeometry(4, 70, 40, 20);
    auto* number = new QLabel("7", canvas);
    number->setGeometry(2, 2, 10, 12);
    auto* row = new QWidget(&form);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(4, 4, 4, 4);

    ui::scaleForm(form);
    // The repeated call must change nothing: scaling twice would make the form 450 by 225 instead
    // of 300 by 150.
    ui::scaleForm(form);

    EXPECT_EQ(form.minimumSize(), QSize(300, 150));
    EXPECT_EQ(form.maximumSize(), QSize(300, 150));
    // Edges are rounded, not sizes: 61.5 becomes 62 and 91.5 becomes 92, so the width is 62 - 15 =
    // 47 and the height 92 - 30 = 62.
    EXPECT_EQ(placed->geometry(), QRect(15, 30, 47, 62)) << "edges at 10 + 31 and 20 + 41 go to 62 and 92";
    EXPECT_EQ(picture->geometry(), QRect(150, 12, 50, 50));
    EXPECT_EQ(canvas->geometry(), QRect(6, 105, 40, 20));
    EXPECT_EQ(number->geometry(), QRect(2, 2, 10, 12));
    EXPECT_EQ(rowLayout->contentsMargins(), QMargins(6, 6, 6, 6));

    auto* added = new QWidget(&form);
    added->setGeometry(2, 2, 4, 4);
    ui::scaleForm(form);
    EXPECT_EQ(added->geometry(), QRect(3, 3, 6, 6));
    EXPECT_EQ(placed->geometry(), QRect(15, 30, 47, 62));
}

TEST(UiFormScale, FileDialogsGrowWithTheDpi)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("screen.kdm"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const bool forSaving : {false, true}) {
        const auto dialog =
            ui::makeFileDialog("Open Display Memory File", "Display memory files (*.kdm)", file.fileName(), forSaving);
        // The tree view looked up below exists only in Qt's own dialog, not in the platform's
        // native one.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->show();
        QApplication::processEvents();
        const auto* view = dialog->findChild<QTreeView*>();
        ASSERT_TRUE(view);
        EXPECT_GE(dialog->width(), 1140) << "saving: " << forSaving;
        EXPECT_GE(dialog->height(), 660) << "saving: " << forSaving;
        // The first three columns together must fit the viewport, so they can be read without
        // scrolling sideways.
        EXPECT_GE(view->viewport()->width(),
                  view->header()->sectionSize(0) + view->header()->sectionSize(1) + view->header()->sectionSize(2));
    }
}

}  // namespace
