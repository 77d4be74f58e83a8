// The timed "Saving..." dialog: it locks itself while shown and closes on its timer.
#include "editor_fixture.h"

#include "font/tab/file_dialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

namespace kit::test {
namespace {

TEST(EditorsTimedDialog, LocksItselfWhileShownAndClosesOnItsTimer)
{
    TfrmTimedDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "KRT2910 EVKit");
    EXPECT_EQ(dialog.lbSaving->text(), "Saving...");
    EXPECT_EQ(dialog.tiClose->interval(), 500);
    EXPECT_FALSE(dialog.tiClose->isActive()) << "disabled until shown";

    dialog.show();
    EXPECT_TRUE(dialog.tiClose->isActive());
    EXPECT_FALSE(dialog.isEnabled());
    EXPECT_FALSE(dialog.close()) << "the user cannot close it";
    EXPECT_TRUE(dialog.isVisible());

    dialog.Timer1Timer();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_FALSE(dialog.tiClose->isActive());
}

TEST(EditorsTimedDialog, ShownModallyReturnsOnItsTimer)
{
    TfrmTimedDialog dialog;
    WhenShown(dialog, [&] { dialog.Timer1Timer(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

TEST(EditorsFileDialog, DefaultExtensionOnlyForANameWithoutOne)
{
    QTemporaryDir dir;
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const struct {
        QString name;
        QString expected;
    } cases[] = {
        {dir.filePath("screen"), dir.filePath("screen.kdm")},
        {dir.filePath("screen.kdm"), dir.filePath("screen.kdm")},
        {dir.filePath("screen.txt"), dir.filePath("screen.txt")},
        {dir.filePath("plain"), dir.filePath("plain")},
        {dir.filePath("my.folder/screen"), dir.filePath("my.folder/screen.kdm")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithDefaultExtension(c.name, "kdm"), c.expected) << c.name.toStdString();
}

}  // namespace
}  // namespace kit::test
