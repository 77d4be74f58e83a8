// The test registers dialog against the kit simulator, with a status poll of its own.
#include "tests/support/kit_on_line.h"
#include "tests/support/scripted_dialogs.h"
#include "kit/control/access/test_regs_form.h"
#include "tests/support/form_child.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using ui::test::child;

namespace kit {
namespace {

// The tests click the dialog's buttons and follow what reached the simulated kit, the result
// labels, the messages and the state of the status poll. A write is followed by a read of the
// eleven registers, and the first transaction that fails ends the operation, shows a message and
// switches the poll off. start() has to come first in each test, because line and form are null
// until then. The expected frames and labels follow the order of the dialog's rows.
const QString continuation = "\n\nMake certain:\n"
                             "     1. The EVKit is connected to Serial Port\n"
                             "     2. The EVkit is powered (LED should be on)\n"
                             "     3. The EVKit is not running in Demo Mode.\n\n"
                             "Polling of status register has been canceled.";
const QString readFailure = "Error Reading from Test Register." + continuation;
const QString writeFailure = "Error Writing to Test Register." + continuation;
const QString badNumber = "Number format incorrect.";

// In row order, which is not the order of addresses: 0xDF comes fourth, before 0xD3. Each is the
// write address plus 0x80, so the row written as 0x50 is read as 0xD0.
const QStringList readAll = {"RD0", "RD1", "RD2", "RDF", "RD3", "RD4", "RD5", "RE0", "RE4", "RE8", "REC"};

QStringList repeated(int count, const QString& text)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << text;
    return texts;
}

void click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// Scripted dialogs that also note whether both windows were disabled while a message showed.
class WatchingDialogs : public ui::ScriptedDialogs {
public:
    QWidget* mainWindow = nullptr;
    QWidget* form = nullptr;
    bool windowsDisabledAtMessage = false;

    // The windows are looked at while the message is up, because they are usable again once the
    // operation is over. Both pointers must be set before a message can come, which start() does.
    ui::Answer message(ui::MessageType type, const QString& caption, const QString& text, ui::Buttons buttons) override
    {
        windowsDisabledAtMessage = !mainWindow->isEnabled() && !form->isEnabled();
        return ScriptedDialogs::message(type, caption, text, buttons);
    }
};

class AccessTestRegisters : public testing::Test {
protected:
    // May be called again within a test, but the old form has to be destroyed first, since line is
    // replaced here before form is.
    void start(kitsim::SimulatorOptions options = {}, bool polling = true)
    {
        line = std::make_unique<KitOnLine>(std::move(options));
        ASSERT_TRUE(line->ready());
        pollItem.setCheckable(true);
        // The item is checked even when polling is false, so a test can tell a timer that was
        // merely not running from a poll that was cancelled.
        pollItem.setChecked(true);
        pollTimer.setInterval(1000);
        if (polling)
            pollTimer.start();
        mainWindow.show();
        form = std::make_unique<TTestRegsForm>(line->connection, pollTimer, pollItem, mainWindow);
        dialogs.mainWindow = &mainWindow;
        dialogs.form = form.get();
        form->show();
    }

    QStringList labelTexts() const
    {
        QStringList texts;
        for (const QLabel* label : form->resultLabels())
            texts << label->text();
        return texts;
    }

    QStringList boxTexts() const
    {
        QStringList texts;
        for (const QLineEdit* box : form->valueBoxes())
            texts << box->text();
        return texts;
    }

    void expectWindowsUsable()
    {
        EXPECT_TRUE(mainWindow.isEnabled());
        EXPECT_TRUE(form->isEnabled());
    }

    WatchingDialogs dialogs;
    QWidget mainWindow;
    QTimer pollTimer;
    QAction pollItem{"Poll Status Register"};
    std::unique_ptr<KitOnLine> line;
    std::unique_ptr<TTestRegsForm> form;
};

TEST_F(AccessTestRegisters, EveryShowingStartsWithFreshRows)
{
    start();
    ASSERT_EQ(form->valueBoxes().size(), 11u);
    ASSERT_EQ(form->resultLabels().size(), 11u);
    for (int row = 0; row < 11; ++row) {
        const bool statusRow = row >= 4 && row <= 6;
        const QLineEdit* box = form->valueBoxes()[row];
        EXPECT_EQ(box->isVisible(), !statusRow) << row;
        EXPECT_EQ(box->isEnabled(), !statusRow) << row;
        EXPECT_EQ(box->geometry(), QRect(96, 16 + 32 * row, 65, 21)) << row;
        EXPECT_EQ(form->resultLabels()[row]->geometry(), QRect(240, 16 + 32 * row, 44, 21)) << row;
        for (const QPushButton* button : form->findChildren<QPushButton*>())
            EXPECT_FALSE(form->resultLabels()[row]->geometry().intersects(button->geometry()))
                << row << " " << button->text().toStdString() << " at " << button->x();
    }

    form->valueBoxes()[2]->setText("0x7E");
    click(child<QPushButton>(*form, "btTestMode0Read"));
    ASSERT_EQ(labelTexts(), repeated(11, "0x00"));
    form->close();
    EXPECT_TRUE(form->valueBoxes().empty());
    form->show();

    EXPECT_EQ(boxTexts(), repeated(11, "0x00"));
    EXPECT_EQ(labelTexts(), repeated(11, "?"));
    EXPECT_FALSE(form->valueBoxes()[5]->isVisible());
}

TEST_F(AccessTestRegisters, EscapeClosesTheDialog)
{
    start();
    // The key goes to a value box, not to the dialog itself, so the box has to let Escape through.
    QTest::keyClick(form->valueBoxes()[0], Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->valueBoxes().empty());
}

TEST_F(AccessTestRegisters, AnyReadButtonReadsAllElevenRegisters)
{
    start();
    const std::pair<std::uint8_t, std::uint8_t> chip[] = {
        {0x50, 0x0A}, {0x51, 0x1B}, {0x52, 0x2C}, {0x5F, 0x3D}, {0x53, 0x4E}, {0x54, 0x5F},
        {0x55, 0x60}, {0x60, 0x71}, {0x64, 0x82}, {0x68, 0x93}, {0x6C, 0xA4},
    };
    for (const auto& [address, value] : chip)
        ASSERT_TRUE(kit::WriteRegister(line->connection, address, value));
    line->newFrames();

    for (QPushButton* button :
         {child<QPushButton>(*form, "btTestStat1Read"), child<QPushButton>(*form, "btTestTrim3Read")}) {
        click(button);
        EXPECT_EQ(line->newFrames(), readAll);
        EXPECT_EQ(labelTexts(), (QStringList{"0x0A", "0x1B", "0x2C", "0x3D", "0x4E", "0x5F", "0x60", "0x71", "0x82",
                                             "0x93", "0xA4"}));
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(AccessTestRegisters, ValueTextIsANumberInEightBitsOtherThanMinusOne)
{
    start();
    struct Case {
        const char* text;
        const char* written;
    };
    const Case cases[] = {
        {"0x1FF", "FF"},  {"300", "2C"}, {"$1F", "1F"},      {"x1F", "1F"},   {"0x1f", "1F"},          {"-2", "FE"},
        {"abc", nullptr}, {"", nullptr}, {"-0x10", nullptr}, {"-1", nullptr}, {"0xFFFFFFFF", nullptr},
    };
    for (const auto& c : cases) {
        dialogs.clear();
        form->valueBoxes()[8]->setText(c.text);
        click(child<QPushButton>(*form, "btTestTrim1Write"));
        if (c.written) {
            EXPECT_EQ(line->newFrames(), QStringList{QString("W64=") + c.written} + readAll) << '"' << c.text << '"';
            EXPECT_EQ(form->resultLabels()[8]->text(), QString("0x") + c.written) << '"' << c.text << '"';
            EXPECT_TRUE(dialogs.texts().isEmpty()) << '"' << c.text << '"';
        } else {
            EXPECT_TRUE(line->newFrames().isEmpty()) << '"' << c.text << '"';
            EXPECT_EQ(dialogs.texts(), QStringList{badNumber}) << '"' << c.text << '"';
        }
        EXPECT_TRUE(pollTimer.isActive()) << '"' << c.text << '"';
    }
}

TEST_F(AccessTestRegisters, FailedReadStopsAtTheFirstRegister)
{
    // The first round of reads succeeds; the first read of the second goes unanswered.
    start(droppingReplies({12}));
    click(child<QPushButton>(*form, "btTestMode0Read"));
    line->newFrames();
    form->resultLabels()[0]->setText("old");

    click(child<QPushButton>(*form, "btTestMode2Read"));

    EXPECT_EQ(line->newFrames(), QStringList{"RD0"});
    EXPECT_EQ(dialogs.texts(), QStringList{readFailure});
    EXPECT_TRUE(dialogs.windowsDisabledAtMessage);
    EXPECT_EQ(labelTexts(), QStringList{"old"} + repeated(10, "0x00"));
    EXPECT_FALSE(pollItem.isChecked());
    EXPECT_FALSE(pollTimer.isActive());
    expectWindowsUsable();
}

TEST_F(AccessTestRegisters, FailedWriteReadsNothing)
{
    start(droppingReplies({1}));
    form->valueBoxes()[0]->setText("0x05");

    click(child<QPushButton>(*form, "btTestMode0Write"));

    EXPECT_EQ(line->newFrames(), QStringList{"W50=05"});
    EXPECT_EQ(dialogs.texts(), QStringList{writeFailure});
    EXPECT_TRUE(dialogs.windowsDisabledAtMessage);
    EXPECT_EQ(labelTexts(), repeated(11, "?"));
    EXPECT_FALSE(pollItem.isChecked());
    EXPECT_FALSE(pollTimer.isActive());
    expectWindowsUsable();
}

TEST_F(AccessTestRegisters, PollResumesAfterEachOperationUnlessATransactionFailed)
{
    enum class Operation { Read, Write, WriteBadNumber, WriteThenReadFails };
    struct Case {
        const char* what;
        Operation operation;
        bool pollingBefore;
        std::vector<int> unanswered;
        bool pollingAfter;
        bool checkedAfter;
    };
    const Case cases[] = {
        {"read", Operation::Read, true, {}, true, true},
        {"read, poll off", Operation::Read, false, {}, false, true},
        {"write", Operation::Write, true, {}, true, true},
        {"write, poll off", Operation::Write, false, {}, false, true},
        {"bad number", Operation::WriteBadNumber, true, {}, true, true},
        {"bad number, poll off", Operation::WriteBadNumber, false, {}, false, true},
        {"read fails", Operation::Read, true, {5}, false, false},
        {"write fails", Operation::Write, true, {1}, false, false},
        {"read after write fails", Operation::WriteThenReadFails, true, {12}, false, false},
    };
    for (const auto& c : cases) {
        kitsim::SimulatorOptions options;
        for (int frame : c.unanswered)
            options.faults.push_back({frame, kitsim::FaultKind::Drop, 0});
        form.reset();
        pollTimer.stop();
        start(options, c.pollingBefore);
        switch (c.operation) {
        case Operation::Read:
            click(child<QPushButton>(*form, "btTestMode3Read"));
            break;
        case Operation::Write:
        case Operation::WriteThenReadFails:
            click(child<QPushButton>(*form, "btTestTrim0Write"));
            break;
        case Operation::WriteBadNumber:
            form->valueBoxes()[7]->setText("nine");
            click(child<QPushButton>(*form, "btTestTrim0Write"));
            break;
        }
        EXPECT_EQ(pollTimer.isActive(), c.pollingAfter) << c.what;
        EXPECT_EQ(pollItem.isChecked(), c.checkedAfter) << c.what;
        expectWindowsUsable();
    }
}

}  // namespace
}  // namespace kit
