// The Qt message and input boxes as the programs show them.
#include "qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

TEST(UiQtDialogs, EachMessageTypeShowsItsIconAndAPlainMessageNone)
{
    const struct {
        ui::MessageType type;
        QMessageBox::Icon icon;
    } cases[] = {{ui::MessageType::Error, QMessageBox::Critical},
                 {ui::MessageType::Warning, QMessageBox::Warning},
                 {ui::MessageType::Information, QMessageBox::Information},
                 {ui::MessageType::Confirmation, QMessageBox::Question},
                 {ui::MessageType::Plain, QMessageBox::NoIcon}};
    for (const auto& c : cases) {
        const auto box = ui::makeMessageBox(c.type, "Installer", "Installation is complete.", ui::Buttons::Ok);
        EXPECT_EQ(box->icon(), c.icon) << int(c.type);
        EXPECT_EQ(box->text(), "Installation is complete.");
        EXPECT_EQ(box->windowTitle(), "Installer");
    }
}

TEST(UiQtDialogs, TheInputBoxIsAsWideAsItsCaptionAndMasksWhenAsked)
{
    const QString caption = "View KRT2910 Test Registers";
    const auto box = ui::makeInputBox(caption, "Password:", QString(), true);
    box->show();
    EXPECT_GE(box->width(), ui::captionWidth(caption));
    EXPECT_GT(ui::captionWidth(caption), QFontMetrics(QApplication::font()).horizontalAdvance(caption));
    EXPECT_EQ(box->windowTitle(), caption);
    EXPECT_EQ(box->labelText(), "Password:");
    EXPECT_EQ(box->textEchoMode(), QLineEdit::Password);
}

}  // namespace
