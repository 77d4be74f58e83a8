// The main window's size at start-up, at the DPI the test's environment gives: the same as once
// every page is made, whichever page is shown, for a default screen of either standard.
#include "tests/shell/main_window_parts.h"
#include "tests/support/form_child.h"
#include "tests/support/qt_printers.h"
#include "ui/page_control.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kit {
namespace {

// Handles the pending layout and resize events first, since a size read before them may still
// change.
QSize shownSize(QWidget& window)
{
    QApplication::processEvents();
    return window.size();
}

TEST(ShellWindowSize, TheStartSizeIsTheSizeWithEveryPageMade)
{
    for (const char* standard : {"NTSC", "PAL"}) {
        SCOPED_TRACE(standard);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(
            QFile::copy(QString(KRT2910_DEFAULT_FILES_DIR) + "/defaultCM.kcm", folder.filePath("defaultCM.kcm")));
        QFile defaultScreen(QString(KRT2910_DEFAULT_FILES_DIR) + "/defaultDM.kdm");
        ASSERT_TRUE(defaultScreen.open(QIODevice::ReadOnly));
        // Splitting at '\n' leaves the '\r' on each line, so the new second line brings its own,
        // as in "PAL\r", and join() restores the other lines unchanged.
        QList<QByteArray> lines = defaultScreen.readAll().split('\n');
        lines[1] = QByteArray(standard) + '\r';
        QFile screen(folder.filePath("defaultDM.kdm"));
        ASSERT_TRUE(screen.open(QIODevice::WriteOnly));
        screen.write(lines.join('\n'));
        screen.close();
        const QString previous = QDir::currentPath();
        // Has to come before the window is made, so that it starts with this folder as the current
        // one.
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        {
            // The inner block destroys the window before the current folder is set back and the
            // temporary one removed.
            test::MainWindowParts window;
            TForm1& form = window.form;
            form.show();
            // Taken before the loop switches to any page, as the size all three must keep.
            const QSize start = shownSize(form);
            for (int page : {TForm1::DISPLAY_BUILDER_PAGE, TForm1::FONT_BUILDER_PAGE, TForm1::CONTROLS_PAGE}) {
                ui::test::child<ui::PageControl>(form, "pgTabs")->setActivePage(page);
                form.pgTabsChange();
                EXPECT_EQ(shownSize(form), start) << "page " << page;
            }
            // A message here would mean that the window did not start normally with the edited
            // screen.
            EXPECT_TRUE(window.dialogs.shown().empty()) << window.dialogs.texts().join(" | ").toStdString();
        }
        QDir::setCurrent(previous);
    }
}

}  // namespace
}  // namespace kit
