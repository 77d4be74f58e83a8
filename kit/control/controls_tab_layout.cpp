// The Controls tab's controls at their design positions.
#include "kit/control/controls_tab.h"

#include "kit/control/control_items.h"
#include "kit/control/position_offsets.h"
#include "ui/image_control.h"
#include "kit/link/forms/maker_logo.h"
#include "ui/mouse_up_check_box.h"
#include "ui/object_name.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace kit {

namespace {

// Design pixels: a combo box is 21 high, so rows 26 apart leave a gap of 5 between neighbours.
constexpr int ROW_HEIGHT = 26;
constexpr int COMBO_HEIGHT = 21;
constexpr int BUTTON_HEIGHT = 25;

// The caller places a group in the tab's coordinates, but everything created with the group as
// parent is placed from the group's own corner. Moving a group therefore moves its contents with
// it.
QGroupBox* group(QWidget* parent, const char* name, const QString& caption, int x, int y, int width, int height)
{
    auto* box = ui::named(new QGroupBox(caption, parent), name);
    box->setGeometry(x, y, width, height);
    return box;
}

// Labels get the height of a combo box, so a caption and the box beside it can share one y value.
// Callers that drop the returned pointer leak nothing, because the parent owns the label.
QLabel* label(QWidget* parent, const QString& text, int x, int y, int width)
{
    auto* caption = new QLabel(text, parent);
    caption->setGeometry(x, y, width, COMBO_HEIGHT);
    return caption;
}

QComboBox* comboBox(QWidget* parent, const char* name, const QStringList& items, int x, int y, int width)
{
    auto* box = ui::named(new QComboBox(parent), name);
    box->addItems(items);
    // Qt selects the first item when items are added to an empty box. Going back to -1 leaves the
    // box blank, so it shows no setting before one has been chosen or read.
    box->setCurrentIndex(-1);
    box->setGeometry(x, y, width, COMBO_HEIGHT);
    return box;
}

// Buttons are 4 pixels taller than labels and boxes, so callers place them 2 pixels higher to line
// up the centres: a label at 18 goes with a button at 16.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, int x, int y, int width)
{
    auto* pushButton = ui::named(new QPushButton(caption, parent), name);
    pushButton->setGeometry(x, y, width, BUTTON_HEIGHT);
    return pushButton;
}

// Creates the caption and the value beside it but returns only the value, the part whose text
// changes later. The value ends at 124 + 64 = 188, inside the group's width of 193.
QLabel* statusLabel(QWidget* parent, const char* name, const QString& caption, const QString& initial, int y)
{
    label(parent, caption, 12, y, 110);
    QLabel* value = ui::named(label(parent, initial, 124, y, 64), name);
    // The font is copied, changed and set again, so family and size stay as they were and only the
    // weight differs.
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    return value;
}

}  // namespace

// Gives the control pointers their values; they have no initialisers in the class, so this must
// run before any method that uses one. Each object gets a parent, directly or through its group,
// and is deleted with the tab. Positions are fixed: no layout moves the controls when the tab is
// resized.
void ControlsTab::createControls()
{
    gbGlobalVideoOptions = group(this, "gbGlobalVideoOptions", tr(" Global Video Options "), 16, 8, 313, 265);
    // Shared by the group's boxes: 176 + 125 = 301, which leaves a margin of 12 in the width of
    // 313.
    const int comboX = 176;
    const int comboWidth = 125;
    label(gbGlobalVideoOptions, tr("Video Standard:"), 12, 20, 160);
    cbCtrlVideoStd = comboBox(gbGlobalVideoOptions, "cbCtrlVideoStd", videoStandardItems(), comboX, 20, comboWidth);
    label(gbGlobalVideoOptions, tr("Sync Select Mode:"), 12, 20 + ROW_HEIGHT, 160);
    cbCtrlSyncMode =
        comboBox(gbGlobalVideoOptions, "cbCtrlSyncMode", syncModeItems(), comboX, 20 + ROW_HEIGHT, comboWidth);
    label(gbGlobalVideoOptions, tr("Display New OSD"), 12, 20 + 2 * ROW_HEIGHT, 160);
    cbCtrlDispOSD =
        comboBox(gbGlobalVideoOptions, "cbCtrlDispOSD", displayNewOsdItems(), comboX, 20 + 2 * ROW_HEIGHT, comboWidth);
    label(gbGlobalVideoOptions, tr("Background Mode: "), 12, 20 + 3 * ROW_HEIGHT, 160);
    cbCtrlBgMode =
        comboBox(gbGlobalVideoOptions, "cbCtrlBgMode", backgroundModeItems(), comboX, 20 + 3 * ROW_HEIGHT, comboWidth);
    label(gbGlobalVideoOptions, tr("Background Mode Brightness:"), 12, 20 + 4 * ROW_HEIGHT, 160);
    cbCtrlGrayLvl =
        comboBox(gbGlobalVideoOptions, "cbCtrlGrayLvl", brightnessItems(), comboX, 20 + 4 * ROW_HEIGHT, comboWidth);
    label(gbGlobalVideoOptions, tr("Blink Time:"), 12, 20 + 5 * ROW_HEIGHT, 160);
    // Starts without items. Qt selects the first item once some are added, so code that fills the
    // box must set the index afterwards if it wants another one.
    cbCtrlBlinkRate = comboBox(gbGlobalVideoOptions, "cbCtrlBlinkRate", {}, comboX, 20 + 5 * ROW_HEIGHT, comboWidth);
    label(gbGlobalVideoOptions, tr("Blink Duty Cycle:"), 12, 20 + 6 * ROW_HEIGHT, 160);
    cbCtrlBlinkDuty =
        comboBox(gbGlobalVideoOptions, "cbCtrlBlinkDuty", blinkDutyItems(), comboX, 20 + 6 * ROW_HEIGHT, comboWidth);
    cbCtrlEnOSD = ui::named(new ui::MouseUpCheckBox(tr("Enable OSD Display"), gbGlobalVideoOptions), "cbCtrlEnOSD");
    // The eighth row, 4 pixels lower than the pitch gives: 20 + 7 * 26 + 4 = 206. It ends at 227,
    // just above the buttons at 228.
    cbCtrlEnOSD->setGeometry(12, 20 + 7 * ROW_HEIGHT + 4, 145, COMBO_HEIGHT);
    cbCtrlEnVideoBuf =
        ui::named(new ui::MouseUpCheckBox(tr("Video Buffer Enable"), gbGlobalVideoOptions), "cbCtrlEnVideoBuf");
    cbCtrlEnVideoBuf->setGeometry(160, 20 + 7 * ROW_HEIGHT + 4, 145, COMBO_HEIGHT);
    btCtrlClrCharMem = button(gbGlobalVideoOptions, "btCtrlClrCharMem", tr("Clear Display Memory"), 12, 228, 140);
    btCtrlSwRst = button(gbGlobalVideoOptions, "btCtrlSwRst", tr("Software Reset"), 161, 228, 140);

    // The right column's three groups end at 113, 193 and 273, with gaps of 7. The last bottom
    // edge matches that of the video options, 8 + 265 = 273, so a change of one height affects the
    // others.
    gbRowBrightness = group(this, "gbRowBrightness", tr(" Row Brightness "), 344, 8, 217, 105);
    label(gbRowBrightness, tr("Row Number:"), 12, 20, 100);
    cbCtrlRow = comboBox(gbRowBrightness, "cbCtrlRow", rowItems(), 112, 20, 93);
    // Unlike the other boxes, the row number has a choice from the start: the two levels below
    // belong to a row, and they stay blank until they are set.
    cbCtrlRow->setCurrentIndex(0);
    label(gbRowBrightness, tr("Black Level:"), 12, 20 + ROW_HEIGHT, 100);
    cbCtrlRowBlack = comboBox(gbRowBrightness, "cbCtrlRowBlack", blackLevelItems(), 112, 20 + ROW_HEIGHT, 93);
    label(gbRowBrightness, tr("White Level:"), 12, 20 + 2 * ROW_HEIGHT, 100);
    cbCtrlRowWhite = comboBox(gbRowBrightness, "cbCtrlRowWhite", whiteLevelItems(), 112, 20 + 2 * ROW_HEIGHT, 93);

    gbOsdPositionOffset = group(this, "gbOsdPositionOffset", tr(" OSD Position Offset "), 344, 120, 217, 73);
    label(gbOsdPositionOffset, tr("Horizontal"), 12, 18, 70);
    // Offset 0 stands for the register's centre value and is only a starting text, matching the
    // initial value of the stored offset.
    lbCtrlPiHorzOff = ui::named(label(gbOsdPositionOffset, offsetText(0), 84, 18, 70), "lbCtrlPiHorzOff");
    btCtrlHorzOffUp = button(gbOsdPositionOffset, "btCtrlHorzOffUp", "+", 154, 16, 24);
    btCtrlHorzOffDown = button(gbOsdPositionOffset, "btCtrlHorzOffDown", "-", 181, 16, 24);
    label(gbOsdPositionOffset, tr("Vertical"), 12, 44, 70);
    lbCtrlPiVertOff = ui::named(label(gbOsdPositionOffset, offsetText(0), 84, 44, 70), "lbCtrlPiVertOff");
    btCtrlVertOffUp = button(gbOsdPositionOffset, "btCtrlVertOffUp", "+", 154, 42, 24);
    btCtrlVertOffDown = button(gbOsdPositionOffset, "btCtrlVertOffDown", "-", 181, 42, 24);

    gbOsdSharpness = group(this, "gbOsdSharpness", tr(" OSD Sharpness "), 344, 200, 217, 73);
    label(gbOsdSharpness, tr("Rise and Fall Time:"), 12, 18, 112);
    // Both sharpness boxes start empty, like the blink time.
    cbCtrlDACTime = comboBox(gbOsdSharpness, "cbCtrlDACTime", {}, 126, 18, 79);
    label(gbOsdSharpness, tr("Mux Switch Time:"), 12, 18 + ROW_HEIGHT, 112);
    cbCtrlPiTime = comboBox(gbOsdSharpness, "cbCtrlPiTime", {}, 126, 18 + ROW_HEIGHT, 79);

    gbStatus = group(this, "gbStatus", tr(" KRT2910 Status "), 16, 280, 193, 137);
    // The four rows are 28 apart, at 22, 50, 78 and 106. The last ends at 127 in a group 137 high.
    // The texts given here are placeholders, not the result of a status read.
    lbCtrlRstHold = statusLabel(gbStatus, "lbCtrlRstHold", tr("Device Status: "), tr("Ready"), 22);
    lbCtrlNvStatus = statusLabel(gbStatus, "lbCtrlNvStatus", tr("NV Memory Status:"), tr("Ready"), 22 + ROW_HEIGHT + 2);
    lbCtrlLos = statusLabel(gbStatus, "lbCtrlLos", tr("Loss of Sync:"), tr("No"), 22 + 2 * (ROW_HEIGHT + 2));
    lbCtrlVideoFormat =
        statusLabel(gbStatus, "lbCtrlVideoFormat", tr("Input Format:"), tr("None"), 22 + 3 * (ROW_HEIGHT + 2));

    gbDisplayMemoryUpload =
        group(this, "gbDisplayMemoryUpload", tr(" Upload Display Memory to the KRT2910 "), 224, 280, 337, 65);
    // The name is only the initial text of the field; no file is opened here.
    edCtrlCmFile = ui::named(new QLineEdit("defaultDM.kdm", gbDisplayMemoryUpload), "edCtrlCmFile");
    edCtrlCmFile->setGeometry(12, 26, 198, COMBO_HEIGHT);
    btCtrlOpenCmFile = button(gbDisplayMemoryUpload, "btCtrlOpenCmFile", "...", 214, 24, 28);
    btCtrlCmUpload = button(gbDisplayMemoryUpload, "btCtrlCmUpload", tr("Upload "), 250, 24, 75);

    gbCharacterMemoryUpload =
        group(this, "gbCharacterMemoryUpload", tr(" Upload Character Memory to the KRT2910 "), 224, 352, 336, 65);
    edCtrlFmFile = ui::named(new QLineEdit("defaultCM.kcm", gbCharacterMemoryUpload), "edCtrlFmFile");
    edCtrlFmFile->setGeometry(12, 26, 198, COMBO_HEIGHT);
    btCtrlOpenFmFile = button(gbCharacterMemoryUpload, "btCtrlOpenFmFile", "...", 214, 24, 28);
    btCtrlFmUpload = button(gbCharacterMemoryUpload, "btCtrlFmUpload", tr("Upload "), 250, 24, 75);

    imMakerLogo = ui::named(new ui::ImageControl(MAKER_LOGO_WIDTH, MAKER_LOGO_HEIGHT, this), "imMakerLogo");
    imMakerLogo->move(348, 424);
    imMakerLogo->setPicture(makerLogo());
    imMakerLogo->setToolTip(makerName());

    // Only the interval is set here. The timer is not started, so creating the tab sends nothing
    // to the kit.
    tiPollStatusReg = ui::named(new QTimer(this), "tiPollStatusReg");
    tiPollStatusReg->setInterval(1000);
    // Uses the tab's own connection, so that reference must be bound before this method runs.
    liveScreen = ui::named(new LiveScreenSender(connection, this), "liveScreen");
    // The tab stays the owner even when the action is put into a menu elsewhere, since adding an
    // action to a Qt menu does not hand it over.
    menuOptionsPollStatusReg = ui::named(new QAction(tr("&Poll Status Register"), this), "menuOptionsPollStatusReg");
    menuOptionsPollStatusReg->setCheckable(true);
    // Checked from the start although the timer is not running yet, so the tick alone does not
    // tell whether polling is active.
    menuOptionsPollStatusReg->setChecked(true);

    // The right column ends at 344 + 217 = 561; another 16 pixels, the same margin as on the left,
    // give 577.
    setMinimumSize(577, 462);
}

}  // namespace kit
