// The Register Access page against the kit simulator on a pseudo-terminal.
#include "tests/support/kit_on_line.h"
#include "kit/control/access/register_access_tab.h"
#include "tests/support/form_child.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using ui::test::child;

namespace kit {
namespace {

// The tests work the page as a user does, by choosing addresses, typing data and clicking, with
// the kit simulator at the other end of the connection. Each operation is checked by what reached
// the kit, by the line added to the log and by the PASS or FAIL label with its colour.
// AccessRegisterPage gives its tests a working line and a page already shown. The tests of
// AccessRegisterFailures build their own, because each needs a different fault.
const QColor lime(0, 255, 0);
const QColor red(255, 0, 0);

// Sends real mouse events to the middle of the widget, so a disabled button would not react as it
// would to a direct call of its slot.
void click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

QString lastLogLine(const RegisterAccessTab& page)
{
    return child<QPlainTextEdit>(page, "MemoLowLevelLog")->toPlainText().split('\n').last();
}

QColor resultColour(const RegisterAccessTab& page)
{
    return child<QLabel>(page, "LabelLowPassFail")->palette().color(QPalette::Window);
}

class AccessRegisterPage : public testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so tests may use page without
    // checking it.
    void SetUp() override
    {
        ASSERT_TRUE(line.ready());
        page = std::make_unique<RegisterAccessTab>(line.connection);
        page->show();
    }

    void write(int address, const QString& data)
    {
        child<QComboBox>(*page, "cbxBusWrCmd")->setCurrentIndex(address);
        child<QLineEdit>(*page, "EditBusData")->setText(data);
        click(child<QPushButton>(*page, "btnBusWriteByte"));
    }

    void read(int address)
    {
        child<QComboBox>(*page, "cbxBusRdCmd")->setCurrentIndex(address - 0x80);
        click(child<QPushButton>(*page, "btnBusWr8Rd8"));
    }

    KitOnLine line;
    // Declared after line, so the page is destroyed before the connection it was built on.
    std::unique_ptr<RegisterAccessTab> page;
};

TEST_F(AccessRegisterPage, AddressListsHoldEveryAddressInOrder)
{
    const QString video0 = "Video Mode 0: 0 PAL /AutoSync syncInt enOSD updateVsync Reset enVideo";
    EXPECT_EQ(child<QComboBox>(*page, "cbxBusWrCmd")->count(), 128);
    EXPECT_EQ(child<QComboBox>(*page, "cbxBusRdCmd")->count(), 128);
    EXPECT_EQ(child<QComboBox>(*page, "cbxBusWrCmd")->currentText(), "0x00 " + video0);
    EXPECT_EQ(child<QComboBox>(*page, "cbxBusRdCmd")->currentText(), "0x80 " + video0);

    struct Case {
        QComboBox* list;
        int index;
        QString text;
    };
    const Case cases[] = {
        {child<QComboBox>(*page, "cbxBusWrCmd"), 0x0C, "0x0C Pixel DAC: x x dacTime[3] pixelTime[3]"},
        {child<QComboBox>(*page, "cbxBusWrCmd"), 0x0D, "0x0D Reserved"},
        {child<QComboBox>(*page, "cbxBusWrCmd"), 0x1A, "0x1A Row A: x x x x blackLevel[2] whiteLevel[2]"},
        {child<QComboBox>(*page, "cbxBusWrCmd"), 0x20, "0x20 Reserved"},
        {child<QComboBox>(*page, "cbxBusWrCmd"), 0x7F, "0x7F Reserved"},
        {child<QComboBox>(*page, "cbxBusRdCmd"), 0x0D, "0x8D Reserved"},
        {child<QComboBox>(*page, "cbxBusRdCmd"), 0x1F, "0x9F Row F: x x x x blackLevel[2] whiteLevel[2]"},
        {child<QComboBox>(*page, "cbxBusRdCmd"), 0x20, "0xA0 Status: x resetting NVbusy x x LOS PAL NTSC"},
        {child<QComboBox>(*page, "cbxBusRdCmd"), 0x21, "0xA1 Reserved"},
        {child<QComboBox>(*page, "cbxBusRdCmd"), 0x30, "0xB0 Display (Character) Memory Code Out"},
        {child<QComboBox>(*page, "cbxBusRdCmd"), 0x40, "0xC0 Font (Shape) Memory Code Out"},
        {child<QComboBox>(*page, "cbxBusRdCmd"), 0x7F, "0xFF Reserved"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.list->itemText(c.index), c.text);
        EXPECT_EQ(c.list->itemData(c.index).toInt(),
                  (c.list == child<QComboBox>(*page, "cbxBusRdCmd") ? 0x80 : 0) + c.index)
            << c.index;
    }
}

TEST_F(AccessRegisterPage, DataTextIsANumberInEightBitsOrZero)
{
    struct Case {
        const char* text;
        const char* written;
    };
    // The low eight bits are written: 300 is 0x12C and gives 2C, and -1 gives FF. Leading blanks
    // are accepted, but a trailing blank or a minus before a hex number makes the text no number,
    // which is written as 00.
    const Case cases[] = {
        {"300", "2C"},   {"abc", "00"},   {"", "00"},   {"$1F", "1F"},        {"x1F", "1F"},    {"0x1f", "1F"},
        {"-0x10", "00"}, {"0x1FF", "FF"}, {"-1", "FF"}, {"0xFFFFFFFF", "FF"}, {"  0XaB", "AB"}, {"12 ", "00"},
    };
    for (const auto& c : cases) {
        write(0x1A, c.text);
        EXPECT_EQ(line.newFrames(), QStringList{QString("W1A=") + c.written}) << '"' << c.text << '"';
        EXPECT_EQ(lastLogLine(*page), QString("KRT2910 Write Reg 0x1A unknown register <-- 0x%1 ok").arg(c.written))
            << '"' << c.text << '"';
    }
}

TEST_F(AccessRegisterPage, WriteThenReadBackLogsBothAndPasses)
{
    write(0x3B, "0x2C");
    read(0xBB);

    EXPECT_EQ(line.newFrames(), (QStringList{"W3B=2C", "RBB"}));
    EXPECT_EQ(line.chipRegister(0x3B), 0x2C);
    const QStringList log = child<QPlainTextEdit>(*page, "MemoLowLevelLog")->toPlainText().split('\n');
    EXPECT_EQ(log, (QStringList{"MemoLowLevelLog", "KRT2910 Write Reg 0x3B unknown register <-- 0x2C ok",
                                "KRT2910 Read Reg 0xBB unknown register --> 0x2C"}));
    EXPECT_EQ(child<QLabel>(*page, "LabelBusData")->text(), "0x2C = 44 = 0010 1100");
    EXPECT_EQ(child<QLabel>(*page, "LabelLowPassFail")->text(), "PASS");
    EXPECT_EQ(resultColour(*page), lime);
}

TEST_F(AccessRegisterPage, ReadShowsTheValueInHexDecimalAndBits)
{
    struct Case {
        const char* value;
        const char* shown;
    };
    const Case cases[] = {
        {"0xA5", "0xA5 = 165 = 1010 0101"},
        {"0x00", "0x00 = 0 = 0000 0000"},
        {"0xFF", "0xFF = 255 = 1111 1111"},
        {"0x4C", "0x4C = 76 = 0100 1100"},
    };
    for (const auto& c : cases) {
        write(0x5E, c.value);
        read(0xDE);
        EXPECT_EQ(child<QLabel>(*page, "LabelBusData")->text(), c.shown);
        EXPECT_EQ(lastLogLine(*page),
                  QString("KRT2910 Read Reg 0xDE unknown register --> %1").arg(QString(c.shown).left(4)));
    }
}

class AccessRegisterFailures : public testing::Test {
protected:
    void expectFail(const RegisterAccessTab& page)
    {
        EXPECT_EQ(child<QLabel>(page, "LabelLowPassFail")->text(), "FAIL");
        EXPECT_EQ(resultColour(page), red);
    }
};

TEST_F(AccessRegisterFailures, UnansweredTransactionsLogFailedAndShowFail)
{
    // Frames 3 and 4 go unanswered: the second write and the second read.
    KitOnLine line(droppingReplies({3, 4}));
    ASSERT_TRUE(line.ready());
    RegisterAccessTab page(line.connection);
    page.show();
    child<QComboBox>(page, "cbxBusWrCmd")->setCurrentIndex(0x2A);
    child<QLineEdit>(page, "EditBusData")->setText("0x3C");
    child<QComboBox>(page, "cbxBusRdCmd")->setCurrentIndex(0x2A);
    click(child<QPushButton>(page, "btnBusWriteByte"));
    click(child<QPushButton>(page, "btnBusWr8Rd8"));
    ASSERT_EQ(child<QLabel>(page, "LabelBusData")->text(), "0x3C = 60 = 0011 1100");

    click(child<QPushButton>(page, "btnBusWriteByte"));
    EXPECT_EQ(lastLogLine(page), "KRT2910 Write Reg 0x2A unknown register <-- 0x3C FAILED");
    expectFail(page);
    click(child<QPushButton>(page, "btnBusWr8Rd8"));
    EXPECT_EQ(lastLogLine(page), "KRT2910 Read Reg 0xAA unknown register --> FAILED");
    EXPECT_EQ(child<QLabel>(page, "LabelBusData")->text(), "0x3C = 60 = 0011 1100");
    expectFail(page);

    click(child<QPushButton>(page, "btnBusWr8Rd8"));
    EXPECT_EQ(child<QLabel>(page, "LabelLowPassFail")->text(), "PASS");
    EXPECT_EQ(resultColour(page), lime);
}

TEST_F(AccessRegisterFailures, WithoutAKitEveryOperationFails)
{
    kit::PortConnection standalone;
    RegisterAccessTab page(standalone);
    page.show();
    click(child<QPushButton>(page, "btnBusWriteByte"));
    EXPECT_EQ(lastLogLine(page), "KRT2910 Write Reg 0x00 unknown register <-- 0x12 FAILED");
    expectFail(page);
    click(child<QPushButton>(page, "btnBusWr8Rd8"));
    EXPECT_EQ(lastLogLine(page), "KRT2910 Read Reg 0x80 unknown register --> FAILED");
    EXPECT_EQ(child<QLabel>(page, "LabelBusData")->text(), "0x8001 = 32769 = 1000000000000001");
    expectFail(page);
}

}  // namespace
}  // namespace kit
