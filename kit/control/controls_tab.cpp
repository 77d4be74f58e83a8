/*
 * Ties the Controls tab to the kit: the Read methods load registers into the controls, and the
 * Write methods compose a register from what the controls show. User actions that write go through
 * runCommand(), which keeps the live screen sender and the status poll off the connection, does
 * the work, then reads the registers back so that the tab shows what the chip holds. Failed
 * transactions end in cancelPolling(), which tells the user and clears the poll's menu check. The
 * poll timer is shared by commands, live sending and the menu item, so each of them stops and
 * restarts it with care.
 */
#include "kit/control/controls_tab.h"

#include "kit/link/busy_wait.h"
#include "kit/control/control_items.h"
#include "kit/control/control_registers.h"
#include "kit/control/position_offsets.h"
#include "kit/control/status_texts.h"
#include "ui/text/default_extension.h"
#include "ui/dialogs.h"
#include "ui/hourglass_cursor.h"
#include "ui/image_control.h"
#include "kit/link/link_messages.h"
#include "ui/menu_items.h"
#include "kit/messages/error_box.h"
#include "kit/messages/file_messages.h"
#include "ui/mouse_up_check_box.h"
#include "kit/link/register_map.h"
#include "kit/link/register_transactions.h"
#include "kit/link/upload_commands.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace kit {

namespace {

// Only marked for translation here; tr() looks the text up when the file dialog is opened.
const char* const displayMemoryFilter =
    QT_TRANSLATE_NOOP("kit::ControlsTab", "Torva KRT2910 Display Memory File (*.kdm)");
const char* const characterMemoryFilter =
    QT_TRANSLATE_NOOP("kit::ControlsTab", "Torva KRT2910 Character Memory File (*.kcm)");

// Filling an empty combo box makes Qt select its first item, so the selection is cleared
// afterwards. Otherwise the box would show a value that was never read from the chip.
void replaceItems(QComboBox* box, const QStringList& items)
{
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
}

}  // namespace

ControlsTab::ControlsTab(kit::PortConnection& connection, kit::UploadProgress& progress, QWidget* parent)
    : QWidget(parent), connection(connection), progress(progress)
{
    // The calls below use the control pointers, so this comes first. The handlers are connected
    // last, so that filling the boxes does not emit settingsChanged().
    createControls();
    replaceItems(cbCtrlBlinkRate, blinkTimeItems());
    replaceItems(cbCtrlDACTime, riseFallTimeItems());
    replaceItems(cbCtrlPiTime, muxSwitchTimeItems());
    connectHandlers();
}

void ControlsTab::connectHandlers()
{
    // activated() is emitted for a user's choice but not for setCurrentIndex(). With
    // currentIndexChanged() the Read methods would trigger new writes while they fill the boxes.
    for (QComboBox* box : {cbCtrlVideoStd, cbCtrlSyncMode, cbCtrlDispOSD})
        connect(box, qOverload<int>(&QComboBox::activated), this, &ControlsTab::cbVideo0Change);
    // toggled() would not do here, because ReadVideo0() calls setChecked(), which emits it when
    // the state changes, and a read would then start a write.
    for (ui::MouseUpCheckBox* box : {cbCtrlEnOSD, cbCtrlEnVideoBuf})
        connect(box, &ui::MouseUpCheckBox::mouseUp, this, &ControlsTab::cbVideo0MouseUp);
    for (QComboBox* box : {cbCtrlBgMode, cbCtrlGrayLvl, cbCtrlBlinkRate, cbCtrlBlinkDuty})
        connect(box, qOverload<int>(&QComboBox::activated), this, &ControlsTab::cbVideo1Change);
    connect(cbCtrlRow, qOverload<int>(&QComboBox::activated), this, &ControlsTab::cbCtrlRowChange);
    for (QComboBox* box : {cbCtrlRowWhite, cbCtrlRowBlack})
        connect(box, qOverload<int>(&QComboBox::activated), this, &ControlsTab::cbCtrlRowColorChange);
    for (QComboBox* box : {cbCtrlDACTime, cbCtrlPiTime})
        connect(box, qOverload<int>(&QComboBox::activated), this, &ControlsTab::cbPixelDacChange);
    connect(btCtrlSwRst, &QPushButton::clicked, this, &ControlsTab::btCtrlSwRstClick);
    connect(btCtrlHorzOffUp, &QPushButton::clicked, this, &ControlsTab::btCtrlHorzOffUpClick);
    connect(btCtrlHorzOffDown, &QPushButton::clicked, this, &ControlsTab::btCtrlHorzOffDownClick);
    connect(btCtrlVertOffUp, &QPushButton::clicked, this, &ControlsTab::btCtrlVertOffUpClick);
    connect(btCtrlVertOffDown, &QPushButton::clicked, this, &ControlsTab::btCtrlVertOffDownClick);
    connect(btCtrlClrCharMem, &QPushButton::clicked, this, &ControlsTab::btCtrlClrCharMemClick);
    connect(btCtrlCmUpload, &QPushButton::clicked, this, &ControlsTab::btCtrlCmUploadClick);
    connect(btCtrlFmUpload, &QPushButton::clicked, this, &ControlsTab::btCtrlFmUploadClick);
    connect(btCtrlOpenCmFile, &QPushButton::clicked, this, &ControlsTab::btCtrlOpenCmFileClick);
    connect(btCtrlOpenFmFile, &QPushButton::clicked, this, &ControlsTab::btCtrlOpenFmFileClick);
    connect(tiPollStatusReg, &QTimer::timeout, this, &ControlsTab::tiPollStatusRegTimer);
    connect(liveScreen, &LiveScreenSender::SendingStarted, this, &ControlsTab::liveSendingStarted);
    connect(liveScreen, &LiveScreenSender::sendingFinished, this, &ControlsTab::liveSendingFinished);
    ui::onMenuClick(*menuOptionsPollStatusReg, [this] { menuOptionsPollStatusRegClick(); });
    // Here changes made by the program count too, so listeners hear of values loaded from the chip
    // as well as of the user's edits.
    for (QComboBox* box : {cbCtrlVideoStd, cbCtrlBgMode, cbCtrlGrayLvl, cbCtrlBlinkRate, cbCtrlBlinkDuty, cbCtrlRow,
                           cbCtrlRowBlack, cbCtrlRowWhite})
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, &ControlsTab::settingsChanged);
    connect(cbCtrlEnOSD, &QCheckBox::toggled, this, &ControlsTab::settingsChanged);
    connect(imMakerLogo, &ui::ImageControl::mouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int, int) { Image1MouseUp(button, shift); });
}

void ControlsTab::liveSendingStarted()
{
    // Remembered so that liveSendingFinished() does not start a poll that was off before the
    // sending began.
    pollingBeforeLiveSending = tiPollStatusReg->isActive();
    tiPollStatusReg->stop();
}

// After a failure the timer stays stopped, as liveSendingStarted() left it, and the reason for the
// failure is added to the message.
void ControlsTab::liveSendingFinished(bool sent)
{
    if (!sent)
        cancelPolling(kit::displayUploadFailureLine() +
                      tr("\nSending to the kit as you edit has stopped: %1.").arg(liveScreen->failure()));
    else if (pollingBeforeLiveSending)
        tiPollStatusReg->start();
}

// Clears the menu check but does not touch the timer. The commands and the poll handler stop the
// timer before they talk to the kit and skip the restart when this has been called.
void ControlsTab::cancelPolling(const QString& failure)
{
    menuOptionsPollStatusReg->setChecked(false);
    ShowErrorBox(kit::chipAccessMessage(failure));
}

void ControlsTab::characterUploadFailed(const kit::UploadStep& failedStep)
{
    // The chip may be left with its overlay off: that is told after the upload's own line.
    if (failedStep.kind == kit::UploadStep::Kind::VideoMode0NotGivenBack)
        cancelPolling(kit::characterUploadFailureLine() + '\n' + kit::uploadStepLine(failedStep));
    else
        cancelPolling(kit::characterUploadFailureLine());
}

// Returns false once the user has been told, so callers just give up without a message of their
// own. The failure text arrives untranslated, marked with QT_TR_NOOP, and is translated here.
bool ControlsTab::readRegister(std::uint8_t readAddress, std::uint8_t& value, const char* failure)
{
    if (kit::ReadRegister(connection, readAddress, value))
        return true;
    cancelPolling(tr(failure));
    return false;
}

bool ControlsTab::writeRegister(std::uint8_t writeAddress, std::uint8_t value, const char* failure)
{
    if (kit::WriteRegister(connection, writeAddress, value))
        return true;
    cancelPolling(tr(failure));
    return false;
}

// Runs one command against the kit; work returns false when it failed and has reported it.
// Whatever the outcome, the window is enabled again at the end, but the poll resumes only if it
// was running before and both the work and the refresh succeeded.
void ControlsTab::runCommand(const std::function<bool()>& work)
{
    // Must come before the isActive() test: live sending holds the timer stopped, so testing
    // earlier would read "not polling" and the poll would not come back after the command.
    liveScreen->finishSending();
    const bool polling = tiPollStatusReg->isActive();
    tiPollStatusReg->stop();
    // Keeps the user from starting a second command while this one is using the connection.
    window()->setEnabled(false);
    // The order of the tests matters: failed work skips the refresh, so a kit that does not answer
    // gives no second error box from the reads.
    if (work() && RefreshControls() && polling)
        tiPollStatusReg->start();
    window()->setEnabled(true);
}

// Stops at the first failed read, which has already shown its error. Controls of the registers
// after it keep their old values.
bool ControlsTab::RefreshControls()
{
    return ReadVideo0() && ReadVideo1() && ReadHorizontalOffset() && ReadVerticalOffset() && ReadRowColor() &&
           ReadPixelDac();
}

// Controls disabled here stay disabled when runCommand() enables the window again, since Qt does
// not enable children that were disabled explicitly.
void ControlsTab::setDeviceControlsEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             cbCtrlVideoStd,    cbCtrlSyncMode,  cbCtrlDispOSD,     cbCtrlBgMode,     cbCtrlGrayLvl,
             cbCtrlBlinkRate,   cbCtrlBlinkDuty, cbCtrlEnOSD,       cbCtrlEnVideoBuf, cbCtrlDACTime,
             cbCtrlPiTime,      cbCtrlRow,       cbCtrlRowWhite,    cbCtrlRowBlack,   btCtrlClrCharMem,
             btCtrlSwRst,       edCtrlCmFile,    edCtrlFmFile,      btCtrlOpenCmFile, btCtrlOpenFmFile,
             btCtrlCmUpload,    btCtrlFmUpload,  lbCtrlRstHold,     lbCtrlNvStatus,   lbCtrlLos,
             lbCtrlVideoFormat, btCtrlHorzOffUp, btCtrlHorzOffDown, btCtrlVertOffUp,  btCtrlVertOffDown})
        control->setEnabled(enabled);
    menuOptionsPollStatusReg->setEnabled(enabled);
    // Sets just the check mark; the timer is neither started nor stopped by this.
    menuOptionsPollStatusReg->setChecked(enabled);
}

void ControlsTab::DisableDeviceControls()
{
    setDeviceControlsEnabled(false);
    // Until a kit's status register is read again, nothing is known of it.
    showStatusTexts(unknownStatus());
}

void ControlsTab::EnableDeviceControls()
{
    setDeviceControlsEnabled(true);
}

Video0Fields ControlsTab::video0Fields() const
{
    // Filled by position, so the order must follow the members of Video0Fields.
    return {cbCtrlVideoStd->currentIndex(), cbCtrlSyncMode->currentIndex(), cbCtrlEnOSD->isChecked(),
            cbCtrlDispOSD->currentIndex(), cbCtrlEnVideoBuf->isChecked()};
}

bool ControlsTab::ReadVideo0()
{
    std::uint8_t value = 0;
    if (!readRegister(kit::ReadAddress(kit::VM0), value, QT_TR_NOOP("Error Reading from Video 0 Register.")))
        return false;
    const Video0Fields fields = decodeVideo0(value);
    // The controls change one after another, and a change of the standard emits settingsChanged()
    // at once. A listener that calls settings() at that moment gets the new standard together with
    // the old state of the controls below.
    cbCtrlVideoStd->setCurrentIndex(fields.videoStandard);
    cbCtrlSyncMode->setCurrentIndex(fields.syncMode);
    cbCtrlEnOSD->setChecked(fields.enableOsd);
    cbCtrlDispOSD->setCurrentIndex(fields.displayNewOsd);
    cbCtrlEnVideoBuf->setChecked(fields.videoBufferEnabled);
    return true;
}

bool ControlsTab::ReadVideo1()
{
    std::uint8_t value = 0;
    if (!readRegister(kit::ReadAddress(kit::VM1), value, QT_TR_NOOP("Error Reading from Video 1 Register.")))
        return false;
    const Video1Fields fields = decodeVideo1(value);
    cbCtrlBgMode->setCurrentIndex(fields.backgroundMode);
    cbCtrlGrayLvl->setCurrentIndex(fields.brightness);
    cbCtrlBlinkRate->setCurrentIndex(fields.blinkTime);
    cbCtrlBlinkDuty->setCurrentIndex(fields.blinkDuty);
    return true;
}

bool ControlsTab::ReadHorizontalOffset()
{
    std::uint8_t value = 0;
    if (!readRegister(kit::ReadAddress(kit::HOS), value, QT_TR_NOOP("Error Reading from Horizontal Offset Register.")))
        return false;
    // Kept as a number because the up and down buttons step from the last offset read, not from
    // the label's text.
    HorizontalOffset = kit::HorizontalOffset(value);
    lbCtrlPiHorzOff->setText(offsetText(HorizontalOffset));
    // A label has no change signal to connect, so listeners are told here, even when the offset is
    // the same as before.
    emit settingsChanged();
    return true;
}

bool ControlsTab::ReadVerticalOffset()
{
    std::uint8_t value = 0;
    if (!readRegister(kit::ReadAddress(kit::VOS), value, QT_TR_NOOP("Error Reading from Vertical Offset Register.")))
        return false;
    VerticalOffset = kit::VerticalOffset(value);
    lbCtrlPiVertOff->setText(offsetText(VerticalOffset));
    emit settingsChanged();
    return true;
}

// With no row selected the index is -1, which becomes row 0. The result serves both as the
// distance from RB0 and as the index into rowLevels, neither of which may be negative.
std::uint8_t ControlsTab::selectedRow() const
{
    return static_cast<std::uint8_t>(std::max(cbCtrlRow->currentIndex(), 0));
}

bool ControlsTab::ReadRowColor()
{
    std::uint8_t value = 0;
    if (!readRegister(kit::ReadAddress(kit::RB0 + selectedRow()), value,
                      QT_TR_NOOP("Error Reading from Row Color Register.")))
        return false;
    const RowColorFields fields = decodeRowColor(value);
    // Remembered per row, because the two boxes show one row at a time while settings() reports
    // them all.
    rowLevels[selectedRow()] = fields;
    cbCtrlRowBlack->setCurrentIndex(fields.blackLevel);
    cbCtrlRowWhite->setCurrentIndex(fields.whiteLevel);
    return true;
}

ControlSettings ControlsTab::settings() const
{
    ControlSettings settings;
    settings.video0 = video0Fields();
    settings.video1 = {cbCtrlBgMode->currentIndex(), cbCtrlGrayLvl->currentIndex(), cbCtrlBlinkRate->currentIndex(),
                       cbCtrlBlinkDuty->currentIndex()};
    settings.horizontalOffset = HorizontalOffset;
    settings.verticalOffset = VerticalOffset;
    settings.rows = rowLevels;
    // The boxes win over rowLevels for the selected row: a level the user has just picked emits
    // settingsChanged() before it is written and read back, so rowLevels still holds the old one.
    settings.rows[selectedRow()] = {cbCtrlRowBlack->currentIndex(), cbCtrlRowWhite->currentIndex()};
    return settings;
}

bool ControlsTab::ReadPixelDac()
{
    std::uint8_t value = 0;
    if (!readRegister(kit::ReadAddress(kit::OSDM), value,
                      QT_TR_NOOP("Error Reading from Pixel DAC Response Register.")))
        return false;
    const PixelDacFields fields = decodePixelDac(value);
    cbCtrlDACTime->setCurrentIndex(fields.riseFallTime);
    cbCtrlPiTime->setCurrentIndex(fields.muxSwitchTime);
    return true;
}

// Rewrites the whole register from all of its controls, so a change to one of them also sends the
// others as they are shown. The reset flag adds its bit to those same settings.
bool ControlsTab::WriteVideo0(bool reset)
{
    return writeRegister(kit::VM0, composeVideo0(video0Fields(), reset),
                         QT_TR_NOOP("Error Writing to Video 0 Register."));
}

bool ControlsTab::WriteVideo1()
{
    const Video1Fields fields{cbCtrlBgMode->currentIndex(), cbCtrlGrayLvl->currentIndex(),
                              cbCtrlBlinkRate->currentIndex(), cbCtrlBlinkDuty->currentIndex()};
    return writeRegister(kit::VM1, composeVideo1(fields), QT_TR_NOOP("Error Writing to Video 1 Register."));
}

// Takes a finished register value, unlike the writes that compose theirs from controls. The label
// and HorizontalOffset follow when the refresh reads the register back.
bool ControlsTab::WriteHorizontalOffset(std::uint8_t value)
{
    return writeRegister(kit::HOS, value, QT_TR_NOOP("Error Writing to Horizontal Offset Register."));
}

bool ControlsTab::WriteVerticalOffset(std::uint8_t value)
{
    return writeRegister(kit::VOS, value, QT_TR_NOOP("Error Writing to Vertical Offset Register."));
}

bool ControlsTab::WriteRowColor()
{
    const RowColorFields fields{cbCtrlRowBlack->currentIndex(), cbCtrlRowWhite->currentIndex()};
    return writeRegister(kit::RB0 + selectedRow(), composeRowColor(fields),
                         QT_TR_NOOP("Error Writing to Row Color Register."));
}

bool ControlsTab::WritePixelDac()
{
    // Both times share one register, so choosing one also writes the other. A box left empty by a
    // stored 6 or 7 goes out as 0, the first item.
    const PixelDacFields fields{cbCtrlDACTime->currentIndex(), cbCtrlPiTime->currentIndex()};
    return writeRegister(kit::OSDM, composePixelDac(fields), QT_TR_NOOP("Error Writing to Pixel DAC Register."));
}

void ControlsTab::cbVideo0Change()
{
    runCommand([this] { return WriteVideo0(false); });
}

void ControlsTab::cbVideo0MouseUp()
{
    cbVideo0Change();
}

void ControlsTab::cbVideo1Change()
{
    runCommand([this] { return WriteVideo1(); });
}

// Choosing a row changes nothing on the chip, so there is no write and only that row's register is
// read. The steps around the read are those of runCommand(), without its full refresh.
void ControlsTab::cbCtrlRowChange()
{
    liveScreen->finishSending();
    const bool polling = tiPollStatusReg->isActive();
    tiPollStatusReg->stop();
    window()->setEnabled(false);
    if (ReadRowColor() && polling)
        tiPollStatusReg->start();
    window()->setEnabled(true);
}

void ControlsTab::cbCtrlRowColorChange()
{
    runCommand([this] { return WriteRowColor(); });
}

void ControlsTab::cbPixelDacChange()
{
    runCommand([this] { return WritePixelDac(); });
}

void ControlsTab::btCtrlSwRstClick()
{
    runCommand([this] {
        if (!WriteVideo0(true))
            return false;
        // Gives the chip time to reset before runCommand() reads the registers back; without the
        // wait the refresh would follow directly on the reset.
        kit::BusyWait(100);
        return true;
    });
}

void ControlsTab::btCtrlHorzOffUpClick()
{
    // The step yields no value at the end of the range. In that case nothing is sent, the poll
    // goes on undisturbed and the user just gets the message.
    if (const auto value = horizontalOffsetUp(HorizontalOffset))
        runCommand([this, value] { return WriteHorizontalOffset(*value); });
    else
        ShowErrorBox(tr("Maximum Horizontal Offset has been reached"));
}

void ControlsTab::btCtrlHorzOffDownClick()
{
    if (const auto value = horizontalOffsetDown(HorizontalOffset))
        runCommand([this, value] { return WriteHorizontalOffset(*value); });
    else
        ShowErrorBox(tr("Minimum Horizontal Offset has been reached"));
}

void ControlsTab::btCtrlVertOffUpClick()
{
    if (const auto value = verticalOffsetUp(VerticalOffset))
        runCommand([this, value] { return WriteVerticalOffset(*value); });
    else
        ShowErrorBox(tr("Maximum Vertical Offset has been reached"));
}

void ControlsTab::btCtrlVertOffDownClick()
{
    if (const auto value = verticalOffsetDown(VerticalOffset))
        runCommand([this, value] { return WriteVerticalOffset(*value); });
    else
        ShowErrorBox(tr("Minimum Vertical Offset has been reached"));
}

void ControlsTab::btCtrlClrCharMemClick()
{
    runCommand([this] {
        std::uint8_t mode = 0;
        // The mode is read first so that the clear bit can be added to it; writing DMM_CLEAR alone
        // would set the register's other bits to 0.
        if (!readRegister(kit::ReadAddress(kit::DMM), mode, QT_TR_NOOP("Error Reading Display Memory Mode Register.")))
            return false;
        if (!writeRegister(kit::DMM, mode | kit::DMM_CLEAR,
                           QT_TR_NOOP("Error Writing to Display Memory Mode Register.")))
            return false;
        kit::BusyWait(100);
        return true;
    });
}

void ControlsTab::btCtrlCmUploadClick()
{
    ui::HourglassCursor hourglass;
    runCommand([this] {
        kit::CellCodes codes{};
        kit::CellAttributeBytes attributes{};
        const bool read = kit::showUploadFailure(kit::ReadDisplayMemoryFile(codes, attributes, edCtrlCmFile->text()));
        // An unread file skips the upload, so nothing is sent to the chip, yet it ends the command
        // as a failure and the poll is cancelled all the same.
        if (!read || !kit::runDisplayCellsUpload(connection, codes, attributes)) {
            cancelPolling(kit::displayUploadFailureLine());
            return false;
        }
        return true;
    });
}

void ControlsTab::btCtrlFmUploadClick()
{
    {
        ui::HourglassCursor hourglass;
        runCommand([this] {
            // The file is read before anything reaches the chip, so a bad file leaves it as it was.
            const auto image = std::make_unique<kit::CharacterMemoryImage>();
            const bool read = kit::showFailure(kit::ReadCharacterMemoryFile(*image, edCtrlFmFile->text()));
            // Keeps its default value when the file could not be read, because the upload that
            // would fill it in is then skipped.
            kit::UploadStep failedStep;
            if (!read || !kit::runGlyphUpload(connection, *image, kit::allGlyphs(), progress, &failedStep)) {
                characterUploadFailed(failedStep);
                return false;
            }
            return true;
        });
    }
    // Runs after the block above has closed, so the hourglass is already gone when the window is
    // brought forward.
    window()->activateWindow();
}

// Sends the chosen glyphs of an image already in memory. Capturing both arguments by reference
// works because runCommand() calls the work before it returns.
void ControlsTab::uploadGlyphs(const kit::CharacterMemoryImage& image, const std::vector<int>& glyphs)
{
    {
        ui::HourglassCursor hourglass;
        runCommand([this, &image, &glyphs] {
            kit::UploadStep failedStep;
            if (!kit::runGlyphUpload(connection, image, glyphs, progress, &failedStep)) {
                characterUploadFailed(failedStep);
                return false;
            }
            return true;
        });
    }
    window()->activateWindow();
}

void ControlsTab::btCtrlOpenCmFileClick()
{
    // A cancelled dialog returns nothing, and the path in the edit box stays as it was.
    if (const auto chosen = ui::dialogs().openFileName(tr("Open"), tr(displayMemoryFilter), edCtrlCmFile->text()))
        edCtrlCmFile->setText(ui::withDefaultExtension(*chosen, "kdm"));
}

void ControlsTab::btCtrlOpenFmFileClick()
{
    if (const auto chosen = ui::dialogs().openFileName(tr("Open"), tr(characterMemoryFilter), edCtrlFmFile->text()))
        edCtrlFmFile->setText(ui::withDefaultExtension(*chosen, "kcm"));
}

void ControlsTab::showStatus(std::uint8_t status)
{
    showStatusTexts(decodeStatus(status));
}

// Shared by decoded status bytes and by the unknown status shown after the device controls are
// disabled, so both fill the same four labels.
void ControlsTab::showStatusTexts(const StatusTexts& texts)
{
    lbCtrlRstHold->setText(texts.deviceStatus);
    lbCtrlNvStatus->setText(texts.nvMemoryStatus);
    lbCtrlLos->setText(texts.lossOfSync);
    lbCtrlVideoFormat->setText(texts.inputFormat);
}

void ControlsTab::tiPollStatusRegTimer()
{
    liveScreen->finishSending();
    // Stopped during the read and restarted only after a success, so a kit that no longer answers
    // gives one error box instead of one at each tick. The next interval counts from the end of
    // this read.
    tiPollStatusReg->stop();
    std::uint8_t status = 0;
    if (!readRegister(kit::STAT, status, QT_TR_NOOP("Error Reading from Status Register.")))
        return;
    showStatus(status);
    tiPollStatusReg->start();
}

void ControlsTab::menuOptionsPollStatusRegClick()
{
    // The check is taken as the state before the click; the handler flips it itself, together with
    // the timer, so that the two agree.
    if (menuOptionsPollStatusReg->isChecked()) {
        menuOptionsPollStatusReg->setChecked(false);
        tiPollStatusReg->stop();
    } else {
        menuOptionsPollStatusReg->setChecked(true);
        tiPollStatusReg->start();
    }
}

void ControlsTab::Image1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift)
{
    // Testing for the Shift flag alone lets the click count even when other modifier keys are held
    // down.
    if (button == Qt::RightButton && shift.testFlag(Qt::ShiftModifier))
        emit RegisterAccessToggled();
}

}  // namespace kit
