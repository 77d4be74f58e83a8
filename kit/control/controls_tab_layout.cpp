// The Controls tab's controls at their design positions.
#include "control/controls_tab.h"

#include "control/control_items.h"
#include "image_control.h"
#include "maker_logo.h"
#include "mouse_up_check_box.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace kit {

namespace {

constexpr int ROW_HEIGHT = 26;
constexpr int COMBO_HEIGHT = 21;
constexpr int BUTTON_HEIGHT = 25;

QGroupBox* group(QWidget* parent, const char* caption, int x, int y, int width, int height)
{
    auto* box = new QGroupBox(caption, parent);
    box->setGeometry(x, y, width, height);
    return box;
}

QLabel* label(QWidget* parent, const char* text, int x, int y, int width)
{
    auto* caption = new QLabel(text, parent);
    caption->setGeometry(x, y, width, COMBO_HEIGHT);
    return caption;
}

QComboBox* comboBox(QWidget* parent, const QStringList& items, int x, int y, int width)
{
    auto* box = new QComboBox(parent);
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setGeometry(x, y, width, COMBO_HEIGHT);
    return box;
}

QPushButton* button(QWidget* parent, const char* caption, int x, int y, int width)
{
    auto* pushButton = new QPushButton(caption, parent);
    pushButton->setGeometry(x, y, width, BUTTON_HEIGHT);
    return pushButton;
}

QLabel* statusLabel(QWidget* parent, const char* caption, const char* initial, int y)
{
    label(parent, caption, 12, y, 110);
    QLabel* value = label(parent, initial, 124, y, 64);
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    return value;
}

}  // namespace

void ControlsTab::createControls()
{
    GroupBox4 = group(this, " Global Video Options ", 16, 8, 313, 265);
    const int comboX = 176;
    const int comboWidth = 125;
    label(GroupBox4, "Video Standard:", 12, 20, 160);
    cbCtrlVideoStd = comboBox(GroupBox4, VideoStandardItems(), comboX, 20, comboWidth);
    label(GroupBox4, "Sync Select Mode:", 12, 20 + ROW_HEIGHT, 160);
    cbCtrlSyncMode = comboBox(GroupBox4, SyncModeItems(), comboX, 20 + ROW_HEIGHT, comboWidth);
    label(GroupBox4, "Display New OSD", 12, 20 + 2 * ROW_HEIGHT, 160);
    cbCtrlDispOSD = comboBox(GroupBox4, DisplayNewOsdItems(), comboX, 20 + 2 * ROW_HEIGHT, comboWidth);
    label(GroupBox4, "Background Mode: ", 12, 20 + 3 * ROW_HEIGHT, 160);
    cbCtrlBgMode = comboBox(GroupBox4, BackgroundModeItems(), comboX, 20 + 3 * ROW_HEIGHT, comboWidth);
    label(GroupBox4, "Background Mode Brightness:", 12, 20 + 4 * ROW_HEIGHT, 160);
    cbCtrlGrayLvl = comboBox(GroupBox4, BrightnessItems(), comboX, 20 + 4 * ROW_HEIGHT, comboWidth);
    label(GroupBox4, "Blink Time:", 12, 20 + 5 * ROW_HEIGHT, 160);
    cbCtrlBlinkRate = comboBox(GroupBox4, {}, comboX, 20 + 5 * ROW_HEIGHT, comboWidth);
    label(GroupBox4, "Blink Duty Cycle:", 12, 20 + 6 * ROW_HEIGHT, 160);
    cbCtrlBlinkDuty = comboBox(GroupBox4, BlinkDutyItems(), comboX, 20 + 6 * ROW_HEIGHT, comboWidth);
    cbCtrlEnOSD = new ui::MouseUpCheckBox("Enable OSD Display", GroupBox4);
    cbCtrlEnOSD->setGeometry(12, 20 + 7 * ROW_HEIGHT + 4, 145, COMBO_HEIGHT);
    cbCtrlEnVideoBuf = new ui::MouseUpCheckBox("Video Buffer Enable", GroupBox4);
    cbCtrlEnVideoBuf->setGeometry(160, 20 + 7 * ROW_HEIGHT + 4, 145, COMBO_HEIGHT);
    btCtrlClrCharMem = button(GroupBox4, "Clear Display Memory", 12, 228, 140);
    btCtrlSwRst = button(GroupBox4, "Software Reset", 161, 228, 140);

    GroupBox5 = group(this, " Row Brightness ", 344, 8, 217, 105);
    label(GroupBox5, "Row Number:", 12, 20, 100);
    cbCtrlRow = comboBox(GroupBox5, RowItems(), 112, 20, 93);
    cbCtrlRow->setCurrentIndex(0);
    label(GroupBox5, "Black Level:", 12, 20 + ROW_HEIGHT, 100);
    cbCtrlRowBlack = comboBox(GroupBox5, BlackLevelItems(), 112, 20 + ROW_HEIGHT, 93);
    label(GroupBox5, "White Level:", 12, 20 + 2 * ROW_HEIGHT, 100);
    cbCtrlRowWhite = comboBox(GroupBox5, WhiteLevelItems(), 112, 20 + 2 * ROW_HEIGHT, 93);

    GroupBox7 = group(this, " OSD Position Offset ", 344, 120, 217, 73);
    label(GroupBox7, "Horizontal", 12, 18, 70);
    lbCtrlPiHorzOff = label(GroupBox7, "0 pixels", 84, 18, 70);
    btCtrlHorzOffUp = button(GroupBox7, "+", 154, 16, 24);
    btCtrlHorzOffDown = button(GroupBox7, "-", 181, 16, 24);
    label(GroupBox7, "Vertical", 12, 44, 70);
    lbCtrlPiVertOff = label(GroupBox7, "0 pixels", 84, 44, 70);
    btCtrlVertOffUp = button(GroupBox7, "+", 154, 42, 24);
    btCtrlVertOffDown = button(GroupBox7, "-", 181, 42, 24);

    GroupBox8 = group(this, " OSD Sharpness ", 344, 200, 217, 73);
    label(GroupBox8, "Rise and Fall Time:", 12, 18, 112);
    cbCtrlDACTime = comboBox(GroupBox8, {}, 126, 18, 79);
    label(GroupBox8, "Mux Switch Time:", 12, 18 + ROW_HEIGHT, 112);
    cbCtrlPiTime = comboBox(GroupBox8, {}, 126, 18 + ROW_HEIGHT, 79);

    GroupBox3 = group(this, " KRT2910 Status ", 16, 280, 193, 137);
    lbCtrlRstHold = statusLabel(GroupBox3, "Device Status: ", "Ready", 22);
    lbCtrlNvStatus = statusLabel(GroupBox3, "NV Memory Status:", "Ready", 22 + ROW_HEIGHT + 2);
    lbCtrlLos = statusLabel(GroupBox3, "Loss of Sync:", "No", 22 + 2 * (ROW_HEIGHT + 2));
    lbCtrlVideoFormat = statusLabel(GroupBox3, "Input Format:", "None", 22 + 3 * (ROW_HEIGHT + 2));

    GroupBox13 = group(this, " Upload Display Memory to the KRT2910 ", 224, 280, 337, 65);
    edCtrlCmFile = new QLineEdit("defaultDM.kdm", GroupBox13);
    edCtrlCmFile->setGeometry(12, 26, 198, COMBO_HEIGHT);
    btCtrlOpenCmFile = button(GroupBox13, "...", 214, 24, 28);
    btCtrlCmUpload = button(GroupBox13, "Upload ", 250, 24, 75);

    GroupBox6 = group(this, " Upload Character Memory to the KRT2910 ", 224, 352, 336, 65);
    edCtrlFmFile = new QLineEdit("defaultCM.kcm", GroupBox6);
    edCtrlFmFile->setGeometry(12, 26, 198, COMBO_HEIGHT);
    btCtrlOpenFmFile = button(GroupBox6, "...", 214, 24, 28);
    btCtrlFmUpload = button(GroupBox6, "Upload ", 250, 24, 75);

    Image1 = new ui::ImageControl(MAKER_LOGO_WIDTH, MAKER_LOGO_HEIGHT, this);
    Image1->move(348, 424);
    Image1->setPicture(MakerLogo());
    Image1->setToolTip(MakerName());

    tiPollStatusReg = new QTimer(this);
    tiPollStatusReg->setInterval(1000);
    menuOptionsPollStatusReg = new QAction("Poll Status Register", this);
    menuOptionsPollStatusReg->setCheckable(true);
    menuOptionsPollStatusReg->setChecked(true);

    setMinimumSize(577, 462);
}

}  // namespace kit
