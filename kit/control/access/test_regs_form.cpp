#include "kit/control/access/test_regs_form.h"

#include "kit/link/link_messages.h"
#include "kit/messages/error_box.h"
#include "kit/link/register_map.h"
#include "kit/link/register_transactions.h"
#include "ui/form_scale.h"
#include "ui/object_name.h"
#include "ui/screen_position.h"
#include "kit/control/access/test_register_values.h"
#include "ui/window_buttons.h"

#include <QCoreApplication>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QShowEvent>

namespace kit {

namespace {

constexpr int FORM_WIDTH = 376;
constexpr int FORM_HEIGHT = 410;
constexpr int FIRST_ROW_Y = 16;
constexpr int ROW_SPACING = 32;
constexpr int LABEL_X = 8;
constexpr int VALUE_X = 96;
constexpr int WRITE_X = 168;
// The result labels stand between the Write and Read buttons, apart from both.
constexpr int RESULT_X = 240;
constexpr int READ_X = 288;
constexpr int BUTTON_WIDTH = 65;
constexpr int BUTTON_HEIGHT = 25;
constexpr int VALUE_WIDTH = 65;
constexpr int RESULT_WIDTH = 44;
constexpr int LINE_HEIGHT = 21;

const char* const tagProperty = "tag";

int rowY(int row)
{
    return FIRST_ROW_Y + ROW_SPACING * row;
}

QPushButton* rowButton(QWidget* form, const char* name, const QString& caption, int x, int row)
{
    auto* button = ui::named(new QPushButton(caption, form), name);
    button->setGeometry(x, rowY(row), BUTTON_WIDTH, BUTTON_HEIGHT);
    button->setProperty(tagProperty, row);
    return button;
}

// An object without the property yields 0, so it would be taken for row 0; each button given to
// the write handler must therefore come from rowButton.
int tagOf(const QObject& control)
{
    return control.property(tagProperty).toInt();
}

}  // namespace

TTestRegsForm::TTestRegsForm(kit::PortConnection& connection, QTimer& pollTimer, QAction& pollMenuItem,
                             QWidget& mainWindow)
    : QWidget(&mainWindow, Qt::Window), connection(connection), poll(pollTimer, pollMenuItem), mainWindow(mainWindow)
{
    setWindowTitle(tr("KRT2910 Test Registers"));
    setFixedSize(FORM_WIDTH, FORM_HEIGHT);
    ui::showCloseButtonOnly(*this);
    createButtons();
    ui::scaleForm(*this);
    ui::centerOnScreen(*this);
}

void TTestRegsForm::createButtons()
{
    for (int row = 0; row < kit::TEST_REGISTER_COUNT; ++row) {
        auto* label =
            new QLabel(QCoreApplication::translate("krt::Registers", kit::TestRegisterTable[row].label), this);
        label->setGeometry(LABEL_X, rowY(row), VALUE_X - LABEL_X, LINE_HEIGHT);
    }
    auto write = [this](const char* name, int row) {
        QPushButton* button = rowButton(this, name, tr("Write "), WRITE_X, row);
        connect(button, &QPushButton::clicked, this, [this, button] { btTestWriteClick(*button); });
        return button;
    };
    auto read = [this](const char* name, int row) {
        QPushButton* button = rowButton(this, name, tr("Read "), READ_X, row);
        connect(button, &QPushButton::clicked, this, &TTestRegsForm::btTestReadClick);
        return button;
    };
    btTestMode0Write = write("btTestMode0Write", 0);
    btTestMode1Write = write("btTestMode1Write", 1);
    btTestMode2Write = write("btTestMode2Write", 2);
    btTestMode3Write = write("btTestMode3Write", 3);
    btTestTrim0Write = write("btTestTrim0Write", 7);
    btTestTrim1Write = write("btTestTrim1Write", 8);
    btTestTrim2Write = write("btTestTrim2Write", 9);
    btTestTrim3Write = write("btTestTrim3Write", 10);
    btTestMode0Read = read("btTestMode0Read", 0);
    btTestMode1Read = read("btTestMode1Read", 1);
    btTestMode2Read = read("btTestMode2Read", 2);
    btTestMode3Read = read("btTestMode3Read", 3);
    btTestStat0Read = read("btTestStat0Read", 4);
    btTestStat1Read = read("btTestStat1Read", 5);
    btTestStat2Read = read("btTestStat2Read", 6);
    btTestTrim0Read = read("btTestTrim0Read", 7);
    btTestTrim1Read = read("btTestTrim1Read", 8);
    btTestTrim2Read = read("btTestTrim2Read", 9);
    btTestTrim3Read = read("btTestTrim3Read", 10);
}

void TTestRegsForm::showInFront()
{
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    show();
}

void TTestRegsForm::keyPressEvent(QKeyEvent* event)
{
    // Escape with a modifier goes on to the base class. Closing hides the window, and hideEvent
    // then removes the rows.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TTestRegsForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored. Rebuilding the rows then would throw away typed values and results.
    if (!event->spontaneous()) {
        emit ShownChanged(true);
        FormShow();
    }
}

void TTestRegsForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The same test as in showEvent keeps the rows alive while the window is merely minimized.
    if (!event->spontaneous()) {
        FormClose();
        emit ShownChanged(false);
    }
}

void TTestRegsForm::FormShow()
{
    FormClose();
    for (int row = 0; row < kit::TEST_REGISTER_COUNT; ++row) {
        auto* value = new QLineEdit("0x00", this);
        value->setGeometry(VALUE_X, rowY(row), VALUE_WIDTH, LINE_HEIGHT);
        value->setProperty(tagProperty, row);
        const bool readOnly = kit::TestRegisterTable[row].readOnly;
        value->setEnabled(!readOnly);
        value->setVisible(!readOnly);
        auto* result = new QLabel("?", this);
        result->setGeometry(RESULT_X, rowY(row), RESULT_WIDTH, LINE_HEIGHT);
        result->setProperty(tagProperty, row);
        result->show();
        ValueBoxes.push_back(value);
        ResultLabels.push_back(result);
    }
    ui::scaleForm(*this);
}

void TTestRegsForm::FormClose()
{
    // Deleting a widget also takes it out of its parent, so nothing is deleted twice; the vectors
    // are cleared afterwards to leave no dangling pointers.
    qDeleteAll(ValueBoxes);
    qDeleteAll(ResultLabels);
    ValueBoxes.clear();
    ResultLabels.clear();
}

// This is a plain switch and not a counter: when a write calls ReadAllTestRegisters, that call has
// already enabled both windows again before the write does so itself.
void TTestRegsForm::setBusy(bool busy)
{
    mainWindow.setEnabled(!busy);
    setEnabled(!busy);
}

void TTestRegsForm::btTestWriteClick(const QPushButton& sender)
{
    const std::size_t row = tagOf(sender);
    const bool polling = poll.pause();
    setBusy(true);
    const auto value = testRegisterValue(row < ValueBoxes.size() ? ValueBoxes[row]->text() : QString());
    if (!value) {
        ShowErrorBox(tr("Number format incorrect."));
        poll.resume(polling);
    } else if (!kit::WriteRegister(connection, kit::TestRegisterTable[row].writeAddress, *value)) {
        poll.cancel();
        ShowErrorBox(kit::chipAccessMessage(tr("Error Writing to Test Register.")));
    } else if (ReadAllTestRegisters()) {
        poll.resume(polling);
    }
    setBusy(false);
}

void TTestRegsForm::btTestReadClick()
{
    ReadAllTestRegisters();
}

bool TTestRegsForm::ReadAllTestRegisters()
{
    const bool polling = poll.pause();
    setBusy(true);
    for (std::size_t row = 0; row < kit::TestRegisterTable.size(); ++row) {
        std::uint8_t value = 0;
        if (!kit::ReadRegister(connection, kit::TestRegisterTable[row].readAddress, value)) {
            ShowErrorBox(kit::chipAccessMessage(tr("Error Reading from Test Register.")));
            poll.cancel();
            setBusy(false);
            return false;
        }
        if (row < ResultLabels.size())
            ResultLabels[row]->setText(testRegisterResultText(value));
    }
    poll.resume(polling);
    setBusy(false);
    return true;
}

}  // namespace kit
