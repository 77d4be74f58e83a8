#include "kit/control/access/register_access_tab.h"

#include "kit/control/access/history_log.h"
#include "kit/control/access/register_access_texts.h"
#include "kit/control/access/register_combo.h"
#include "kit/link/register_map.h"
#include "kit/link/register_transactions.h"
#include "ui/object_name.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit {

namespace {

constexpr int PANEL_HEIGHT = 121;
constexpr int BUTTON_WIDTH = 75;
constexpr int BUTTON_HEIGHT = 25;
constexpr int LINE_HEIGHT = 21;
constexpr int ADDRESS_LIST_WIDTH = 465;
constexpr int CAPTION_WIDTH = 90;

const QColor passColour(0, 255, 0);
const QColor failColour(255, 0, 0);
const QColor unknownColour(Qt::yellow);

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& place, Qt::Alignment alignment)
{
    auto* caption = ui::named(new QLabel(text, parent), name);
    caption->setGeometry(place);
    caption->setAlignment(alignment | Qt::AlignVCenter);
    return caption;
}

QComboBox* addressList(QWidget* parent, const char* name, int x, int y)
{
    auto* list = ui::named(new QComboBox(parent), name);
    list->setGeometry(x, y, ADDRESS_LIST_WIDTH, LINE_HEIGHT);
    return list;
}

// Changes only the window colour in the label's own palette, which shows as a background just
// where the label fills it itself.
void paintBackground(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    label->setPalette(palette);
}

}  // namespace

RegisterAccessTab::RegisterAccessTab(kit::PortConnection& connection, QWidget* parent)
    : QWidget(parent), connection(connection)
{
    createControls();
    fillAddressLists();
    connect(btnBusWriteByte, &QPushButton::clicked, this, &RegisterAccessTab::btnBusWriteByteClick);
    connect(btnBusWr8Rd8, &QPushButton::clicked, this, &RegisterAccessTab::btnBusWr8Rd8Click);
}

void RegisterAccessTab::createControls()
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 4, 0, 0);
    LabeltbRegisterAccess = ui::named(new QLabel(tr("Diagnostic: Arbitrary Register Access (not yet implemented)")),
                                      "LabeltbRegisterAccess");
    LabeltbRegisterAccess->setAlignment(Qt::AlignCenter);
    QFont bold = LabeltbRegisterAccess->font();
    bold.setBold(true);
    LabeltbRegisterAccess->setFont(bold);
    gbRegisterAccess = ui::named(new QGroupBox(tr("Arbitrary Register Access")), "gbRegisterAccess");
    page->addWidget(LabeltbRegisterAccess);
    page->addWidget(gbRegisterAccess, 1);

    auto* group = new QVBoxLayout(gbRegisterAccess);
    group->setContentsMargins(4, 4, 4, 4);
    PanelRegisterAccess = ui::named(new QFrame, "PanelRegisterAccess");
    PanelRegisterAccess->setFrameShape(QFrame::Panel);
    PanelRegisterAccess->setFrameShadow(QFrame::Raised);
    PanelRegisterAccess->setFixedHeight(PANEL_HEIGHT);
    MemoLowLevelLog = ui::named(new QPlainTextEdit("MemoLowLevelLog"), "MemoLowLevelLog");
    group->addWidget(PanelRegisterAccess);
    group->addWidget(MemoLowLevelLog, 1);

    QWidget* panel = PanelRegisterAccess;
    const int listX = 8 + BUTTON_WIDTH + 8;
    const int valueX = listX + CAPTION_WIDTH + 8;
    btnBusWriteByte = ui::named(new QPushButton(tr("Wr 8, Wr 8"), panel), "btnBusWriteByte");
    btnBusWriteByte->setGeometry(8, 8, BUTTON_WIDTH, BUTTON_HEIGHT);
    cbxBusWrCmd = addressList(panel, "cbxBusWrCmd", listX, 10);
    LabelBusDataWr =
        label(panel, "LabelBusDataWr", tr("Data to write:"), {listX, 38, CAPTION_WIDTH, LINE_HEIGHT}, Qt::AlignRight);
    EditBusData = ui::named(new QLineEdit("0x12", panel), "EditBusData");
    EditBusData->setGeometry(valueX, 38, 73, LINE_HEIGHT);
    LabelLowPassFail = label(panel, "LabelLowPassFail", "?????", {valueX + 81, 36, 41, 25}, Qt::AlignHCenter);
    LabelLowPassFail->setAutoFillBackground(true);
    paintBackground(LabelLowPassFail, unknownColour);
    btnBusWr8Rd8 = ui::named(new QPushButton(tr("Wr 8, Rd 8"), panel), "btnBusWr8Rd8");
    btnBusWr8Rd8->setGeometry(8, 64, BUTTON_WIDTH, BUTTON_HEIGHT);
    cbxBusRdCmd = addressList(panel, "cbxBusRdCmd", listX, 66);
    LabelBusDataRd =
        label(panel, "LabelBusDataRd", tr("Data received:"), {listX, 94, CAPTION_WIDTH, LINE_HEIGHT}, Qt::AlignRight);
    LabelBusData = label(panel, "LabelBusData", "0x8001 = 32769 = 1000000000000001", {valueX, 94, 209, LINE_HEIGHT},
                         Qt::AlignLeft);
}

void RegisterAccessTab::fillAddressLists()
{
    const kit::RegisterNameTable& table = kit::registerNameTable();
    FillRegisterCombo(cbxBusWrCmd, 0x00, 0x7F, table.writeNames, tr("Reserved"), 0x00, 1);
    FillRegisterCombo(cbxBusRdCmd, 0x80, 0xFF, table.readNames, tr("Reserved"), 0x80, 1);
}

void RegisterAccessTab::btnBusWriteByteClick()
{
    const std::uint8_t address = itemAddress(cbxBusWrCmd->currentText());
    const std::uint8_t data = dataByte(EditBusData->text());
    const bool ok = kit::WriteRegister(connection, address, data);
    HistoryAdd(MemoLowLevelLog, writeLogLine(address, data, ok));
    showResult(ok);
}

void RegisterAccessTab::btnBusWr8Rd8Click()
{
    const std::uint8_t address = itemAddress(cbxBusRdCmd->currentText());
    std::uint8_t value = 0;
    const bool ok = kit::ReadRegister(connection, address, value);
    if (ok) {
        LabelBusData->setText(receivedDataText(value));
        HistoryAdd(MemoLowLevelLog, readLogLine(address, value));
    } else {
        HistoryAdd(MemoLowLevelLog, readFailedLogLine(address));
    }
    showResult(ok);
}

void RegisterAccessTab::showResult(bool ok)
{
    LabelLowPassFail->setText(ok ? tr("PASS") : tr("FAIL"));
    paintBackground(LabelLowPassFail, ok ? passColour : failColour);
}

}  // namespace kit
