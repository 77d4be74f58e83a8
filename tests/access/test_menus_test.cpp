// The two hidden Options items behind the access code, with the scripted input box.
#include "kit/control/access/access_code.h"
#include "kit/link/port_connection.h"
#include "tests/support/scripted_dialogs.h"
#include "kit/control/access/test_menus.h"
#include "kit/control/access/test_regs_form.h"

#include <QAction>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace kit {
namespace {

// The two menu handlers are called directly, with the answer to the password box queued beforehand
// through dialogs.enter(). What counts is the prompt shown, the message that follows and whether
// the test registers form is visible. Both handlers go through the same table of entries, so they
// must agree on what passes as the code.
const QString rightCode = "KRT2910-3388";
const QString notImplemented =
    "Password Correct but Automated Testing is not implemented in this version of the software.";

// Scripted dialogs that also note whether the input boxes masked what is typed.
class MaskWatchingDialogs : public ui::ScriptedDialogs {
public:
    // One element for each input box, in order. ScriptedDialogs::clear() does not know this list,
    // so it keeps growing over the passes of a loop.
    std::vector<bool> masked;

    std::optional<QString> input(const QString& caption, const QString& prompt, const QString& initial,
                                 bool maskedEntry) override
    {
        masked.push_back(maskedEntry);
        return ScriptedDialogs::input(caption, prompt, initial, maskedEntry);
    }
};

// An entry of std::nullopt stands for a cancelled box, while an empty string is a box confirmed
// with nothing typed.
struct EntryCase {
    const char* what;
    std::optional<QString> entry;
    bool granted;
};

// The comparison is exact: letter case counts and blanks at the ends are not trimmed away.
const EntryCase entries[] = {
    {"the code", rightCode, true},
    {"another letter case", QString("krt2910-3388"), false},
    {"a blank before", " " + rightCode, false},
    {"a blank after", rightCode + " ", false},
    {"nothing typed", QString(), false},
    {"cancelled", std::nullopt, false},
};

class AccessTestMenus : public testing::Test {
protected:
    void SetUp() override
    {
        pollItem.setCheckable(true);
        form = std::make_unique<TTestRegsForm>(standalone, pollTimer, pollItem, mainWindow);
    }

    MaskWatchingDialogs dialogs;
    kit::PortConnection standalone;
    QWidget mainWindow;
    QTimer pollTimer;
    QAction pollItem;
    // Declared last, so the form is destroyed before the timer, action and window it was given.
    std::unique_ptr<TTestRegsForm> form;
};

TEST_F(AccessTestMenus, TestRegistersOpenOnlyForTheExactCode)
{
    for (const auto& c : entries) {
        dialogs.clear();
        form->hide();
        dialogs.enter(c.entry);
        testRegistersMenuChosen({defaultAccessCode(), {}}, *form);
        EXPECT_EQ(dialogs.prompts(), QStringList{"View KRT2910 Test Registers: Password:"}) << c.what;
        EXPECT_EQ(form->isVisible(), c.granted) << c.what;
        EXPECT_EQ(dialogs.texts(), c.granted ? QStringList() : QStringList{"Incorrect Password"}) << c.what;
    }
    EXPECT_EQ(dialogs.masked, std::vector<bool>(std::size(entries), true));
}

TEST_F(AccessTestMenus, AutoTestingAnswersOnlyThatItIsNotAvailable)
{
    for (const auto& c : entries) {
        dialogs.clear();
        dialogs.enter(c.entry);
        autoTestingMenuChosen({defaultAccessCode(), {}});
        EXPECT_EQ(dialogs.prompts(), QStringList{"KRT2910 Automated Testing: Password:"}) << c.what;
        EXPECT_EQ(dialogs.texts(), QStringList{c.granted ? notImplemented : "Incorrect Password"}) << c.what;
        EXPECT_FALSE(form->isVisible()) << c.what;
    }
    EXPECT_EQ(dialogs.masked, std::vector<bool>(std::size(entries), true));
}

TEST_F(AccessTestMenus, OpenDialogComesToTheFrontAsItIs)
{
    dialogs.enter(rightCode);
    testRegistersMenuChosen({defaultAccessCode(), {}}, *form);
    ASSERT_TRUE(form->isVisible());
    form->valueBoxes()[0]->setText("0x42");

    dialogs.enter(rightCode);
    testRegistersMenuChosen({defaultAccessCode(), {}}, *form);

    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->valueBoxes()[0]->text(), "0x42");
}

TEST_F(AccessTestMenus, AnOwnersCodeReplacesTheDefault)
{
    const AccessCode kept = newAccessCode("bench 12");
    dialogs.enter(rightCode);
    testRegistersMenuChosen({kept, {}}, *form);
    EXPECT_FALSE(form->isVisible());
    dialogs.enter(QString("bench 12"));
    testRegistersMenuChosen({kept, {}}, *form);
    EXPECT_TRUE(form->isVisible());
}

}  // namespace
}  // namespace kit
