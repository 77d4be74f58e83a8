// The Qt message and input boxes as the programs show them.
#include "ui/qt_dialogs.h"

#include "tests/support/scripted_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Makes the message, input and number boxes through their factory functions and reads back their
// properties without running them modally, so no test waits for a user. The last test takes the
// other way in, through ui::dialogs(), with a scripted answer in place of a box. Together they fix
// how a number's range and the text for its minimum behave in both forms.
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
    // The width is read after show, when the box has its final size. The next check makes sure
    // captionWidth asks for more than the bare text, since a title bar holds more than its
    // caption.
    EXPECT_GE(box->width(), ui::captionWidth(caption));
    EXPECT_GT(ui::captionWidth(caption), QFontMetrics(QApplication::font()).horizontalAdvance(caption));
    EXPECT_EQ(box->windowTitle(), caption);
    EXPECT_EQ(box->labelText(), "Password:");
    EXPECT_EQ(box->textEchoMode(), QLineEdit::Password);
}

// The range starts at 6, one below the 7 named in the prompt: that extra value means "As large as
// fits", and the spin box shows the words in place of the number.
TEST(UiQtDialogs, TheNumberBoxIsASpinBoxOfItsRangeWhoseMinimumReadsItsText)
{
    const QString caption = "Import TrueType Font";
    const auto box = ui::makeNumberBox(caption, "Cap height in pixels, 7 to 14:", 9, 6, 14, "As large as fits");
    box->show();
    EXPECT_GE(box->width(), ui::captionWidth(caption));
    EXPECT_EQ(box->intValue(), 9);
    const auto* spinBox = box->findChild<QSpinBox*>();
    ASSERT_NE(spinBox, nullptr);
    EXPECT_EQ(spinBox->minimum(), 6);
    EXPECT_EQ(spinBox->maximum(), 14);
    box->setIntValue(6);
    EXPECT_EQ(spinBox->text(), "As large as fits");
    // The spin box limits a value from code to its range, so 20 becomes 14.
    box->setIntValue(20);
    EXPECT_EQ(box->intValue(), 14) << "nothing beyond the range";
}

// Dialogs without a spin box ask for a number as a line of text.
TEST(UiQtDialogs, ANumberAskedAsTextTakesOnlyTheRangeOrTheMinimumsText)
{
    // An entry left empty and the special text both give the minimum, 6, whereas no entry at all
    // stands for a cancelled box and gives no number. Spaces around a number are accepted. Numbers
    // outside 6 to 14, fractions and words are refused and do not fall back to the initial 9.
    const struct {
        std::optional<QString> entered;
        std::optional<int> number;
    } cases[] = {{"9", 9},
                 {" 14 ", 14},
                 {"7", 7},
                 {QString(), 6},
                 {"As large as fits", 6},
                 {"6", 6},
                 {"15", std::nullopt},
                 {"5", std::nullopt},
                 {"9.5", std::nullopt},
                 {"nine", std::nullopt},
                 {std::nullopt, std::nullopt}};
    for (const auto& c : cases) {
        // A new script for each case keeps an answer from carrying over to the next one.
        ui::ScriptedDialogs dialogs;
        dialogs.enter(c.entered);
        EXPECT_EQ(ui::dialogs().number("Import", "Height:", 9, 6, 14, "As large as fits"), c.number)
            << c.entered.value_or("(cancelled)").toStdString();
    }
}

}  // namespace
