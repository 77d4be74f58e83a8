#include "control/controls_tab.h"

#include "busy_wait.h"
#include "control/control_items.h"
#include "control/control_registers.h"
#include "control/position_offsets.h"
#include "control/status_texts.h"
#include "default_extension.h"
#include "dialogs.h"
#include "hourglass_cursor.h"
#include "image_control.h"
#include "link_messages.h"
#include "menu_items.h"
#include "messages/error_box.h"
#include "messages/file_messages.h"
#include "mouse_up_check_box.h"
#include "register_map.h"
#include "register_transactions.h"
#include "upload_commands.h"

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

const char* const displayMemoryFilter =
    QT_TRANSLATE_NOOP("kit::ControlsTab", "Torva KRT2910 Display Memory File (*.kdm)");
const char* const characterMemoryFilter =
    QT_TRANSLATE_NOOP("kit::ControlsTab", "Torva KRT2910 Character Memory File (*.kcm)");

void replaceItems(QComboBox* box, const QStringList& items)
{
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
}

}  // namespace

ControlsTab::ControlsTab(krt::PortConnection& connection, krt::UploadProgress& progress, QWidget* parent)
    : QWidget(parent), connection(connection), progress(progress)
{
    createControls();
    replaceItems(cbCtrlBlinkRate, BlinkTimeItems());
    replaceItems(cbCtrlDACTime, RiseFallTimeItems());
    replaceItems(cbCtrlPiTime, MuxSwitchTimeItems());
    connectHandlers();
}

void ControlsTab::connectHandlers()
{
    for (QComboBox* box : {cbCtrlVideoStd, cbCtrlSyncMode, cbCtrlDispOSD})
        connect(box, qOverload<int>(&QComboBox::activated), this, &ControlsTab::cbVideo0Change);
    for (ui::MouseUpCheckBox* box : {cbCtrlEnOSD, cbCtrlEnVideoBuf})
        connect(box, &ui::MouseUpCheckBox::MouseUp, this, &ControlsTab::cbVideo0MouseUp);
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
    connect(liveScreen, &LiveScreenSender::SendingFinished, this, &ControlsTab::liveSendingFinished);
    ui::onMenuClick(*menuOptionsPollStatusReg, [this] { menuOptionsPollStatusRegClick(); });
    for (QComboBox* box : {cbCtrlVideoStd, cbCtrlBgMode, cbCtrlGrayLvl, cbCtrlBlinkRate, cbCtrlBlinkDuty, cbCtrlRow,
                           cbCtrlRowBlack, cbCtrlRowWhite})
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, &ControlsTab::SettingsChanged);
    connect(cbCtrlEnOSD, &QCheckBox::toggled, this, &ControlsTab::SettingsChanged);
    connect(imMakerLogo, &ui::ImageControl::MouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int, int) { Image1MouseUp(button, shift); });
}

void ControlsTab::liveSendingStarted()
{
    pollingBeforeLiveSending = tiPollStatusReg->isActive();
    tiPollStatusReg->stop();
}

void ControlsTab::liveSendingFinished(bool sent)
{
    if (!sent)
        cancelPolling(krt::DisplayUploadFailureLine() +
                      tr("\nSending to the kit as you edit has stopped: %1.").arg(liveScreen->failure()));
    else if (pollingBeforeLiveSending)
        tiPollStatusReg->start();
}

void ControlsTab::cancelPolling(const QString& failure)
{
    menuOptionsPollStatusReg->setChecked(false);
    ShowErrorBox(krt::ChipAccessMessage(failure));
}

void ControlsTab::characterUploadFailed(const krt::UploadStep& failedStep)
{
    // The chip may be left with its overlay off: that is told after the upload's own line.
    if (failedStep.kind == krt::UploadStep::Kind::VideoMode0NotGivenBack)
        cancelPolling(krt::CharacterUploadFailureLine() + '\n' + krt::UploadStepLine(failedStep));
    else
        cancelPolling(krt::CharacterUploadFailureLine());
}

bool ControlsTab::readRegister(std::uint8_t readAddress, std::uint8_t& value, const char* failure)
{
    if (krt::ReadRegister(connection, readAddress, value))
        return true;
    cancelPolling(tr(failure));
    return false;
}

bool ControlsTab::writeRegister(std::uint8_t writeAddress, std::uint8_t value, const char* failure)
{
    if (krt::WriteRegister(connection, writeAddress, value))
        return true;
    cancelPolling(tr(failure));
    return false;
}

void ControlsTab::runCommand(const std::function<bool()>& work)
{
    liveScreen->finishSending();
    const bool polling = tiPollStatusReg->isActive();
    tiPollStatusReg->stop();
    window()->setEnabled(false);
    if (work() && RefreshControls() && polling)
        tiPollStatusReg->start();
    window()->setEnabled(true);
}

bool ControlsTab::RefreshControls()
{
    return ReadVideo0() && ReadVideo1() && ReadHorizontalOffset() && ReadVerticalOffset() && ReadRowColor() &&
           ReadPixelDac();
}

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
    menuOptionsPollStatusReg->setChecked(enabled);
}

void ControlsTab::DisableDeviceControls()
{
    setDeviceControlsEnabled(false);
    // Until a kit's status register is read again, nothing is known of it.
    showStatusTexts(UnknownStatus());
}

void ControlsTab::EnableDeviceControls()
{
    setDeviceControlsEnabled(true);
}

Video0Fields ControlsTab::video0Fields() const
{
    return {cbCtrlVideoStd->currentIndex(), cbCtrlSyncMode->currentIndex(), cbCtrlEnOSD->isChecked(),
            cbCtrlDispOSD->currentIndex(), cbCtrlEnVideoBuf->isChecked()};
}

bool ControlsTab::ReadVideo0()
{
    std::uint8_t value = 0;
    if (!readRegister(krt::ReadAddress(krt::VM0), value, QT_TR_NOOP("Error Reading from Video 0 Register.")))
        return false;
    const Video0Fields fields = DecodeVideo0(value);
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
    if (!readRegister(krt::ReadAddress(krt::VM1), value, QT_TR_NOOP("Error Reading from Video 1 Register.")))
        return false;
    const Video1Fields fields = DecodeVideo1(value);
    cbCtrlBgMode->setCurrentIndex(fields.backgroundMode);
    cbCtrlGrayLvl->setCurrentIndex(fields.brightness);
    cbCtrlBlinkRate->setCurrentIndex(fields.blinkTime);
    cbCtrlBlinkDuty->setCurrentIndex(fields.blinkDuty);
    return true;
}

bool ControlsTab::ReadHorizontalOffset()
{
    std::uint8_t value = 0;
    if (!readRegister(krt::ReadAddress(krt::HOS), value, QT_TR_NOOP("Error Reading from Horizontal Offset Register.")))
        return false;
    HorizontalOffset = kit::HorizontalOffset(value);
    lbCtrlPiHorzOff->setText(OffsetText(HorizontalOffset));
    emit SettingsChanged();
    return true;
}

bool ControlsTab::ReadVerticalOffset()
{
    std::uint8_t value = 0;
    if (!readRegister(krt::ReadAddress(krt::VOS), value, QT_TR_NOOP("Error Reading from Vertical Offset Register.")))
        return false;
    VerticalOffset = kit::VerticalOffset(value);
    lbCtrlPiVertOff->setText(OffsetText(VerticalOffset));
    emit SettingsChanged();
    return true;
}

std::uint8_t ControlsTab::selectedRow() const
{
    return static_cast<std::uint8_t>(std::max(cbCtrlRow->currentIndex(), 0));
}

bool ControlsTab::ReadRowColor()
{
    std::uint8_t value = 0;
    if (!readRegister(krt::ReadAddress(krt::RB0 + selectedRow()), value,
                      QT_TR_NOOP("Error Reading from Row Color Register.")))
        return false;
    const RowColorFields fields = DecodeRowColor(value);
    rowLevels[selectedRow()] = fields;
    cbCtrlRowBlack->setCurrentIndex(fields.blackLevel);
    cbCtrlRowWhite->setCurrentIndex(fields.whiteLevel);
    return true;
}

ControlSettings ControlsTab::Settings() const
{
    ControlSettings settings;
    settings.video0 = video0Fields();
    settings.video1 = {cbCtrlBgMode->currentIndex(), cbCtrlGrayLvl->currentIndex(), cbCtrlBlinkRate->currentIndex(),
                       cbCtrlBlinkDuty->currentIndex()};
    settings.horizontalOffset = HorizontalOffset;
    settings.verticalOffset = VerticalOffset;
    settings.rows = rowLevels;
    settings.rows[selectedRow()] = {cbCtrlRowBlack->currentIndex(), cbCtrlRowWhite->currentIndex()};
    return settings;
}

bool ControlsTab::ReadPixelDac()
{
    std::uint8_t value = 0;
    if (!readRegister(krt::ReadAddress(krt::OSDM), value,
                      QT_TR_NOOP("Error Reading from Pixel DAC Response Register.")))
        return false;
    const PixelDacFields fields = DecodePixelDac(value);
    cbCtrlDACTime->setCurrentIndex(fields.riseFallTime);
    cbCtrlPiTime->setCurrentIndex(fields.muxSwitchTime);
    return true;
}

bool ControlsTab::WriteVideo0(bool reset)
{
    return writeRegister(krt::VM0, ComposeVideo0(video0Fields(), reset),
                         QT_TR_NOOP("Error Writing to Video 0 Register."));
}

bool ControlsTab::WriteVideo1()
{
    const Video1Fields fields{cbCtrlBgMode->currentIndex(), cbCtrlGrayLvl->currentIndex(),
                              cbCtrlBlinkRate->currentIndex(), cbCtrlBlinkDuty->currentIndex()};
    return writeRegister(krt::VM1, ComposeVideo1(fields), QT_TR_NOOP("Error Writing to Video 1 Register."));
}

bool ControlsTab::WriteHorizontalOffset(std::uint8_t value)
{
    return writeRegister(krt::HOS, value, QT_TR_NOOP("Error Writing to Horizontal Offset Register."));
}

bool ControlsTab::WriteVerticalOffset(std::uint8_t value)
{
    return writeRegister(krt::VOS, value, QT_TR_NOOP("Error Writing to Vertical Offset Register."));
}

bool ControlsTab::WriteRowColor()
{
    const RowColorFields fields{cbCtrlRowBlack->currentIndex(), cbCtrlRowWhite->currentIndex()};
    return writeRegister(krt::RB0 + selectedRow(), ComposeRowColor(fields),
                         QT_TR_NOOP("Error Writing to Row Color Register."));
}

bool ControlsTab::WritePixelDac()
{
    const PixelDacFields fields{cbCtrlDACTime->currentIndex(), cbCtrlPiTime->currentIndex()};
    return writeRegister(krt::OSDM, ComposePixelDac(fields), QT_TR_NOOP("Error Writing to Pixel DAC Register."));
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
        krt::BusyWait(100);
        return true;
    });
}

void ControlsTab::btCtrlHorzOffUpClick()
{
    if (const auto value = HorizontalOffsetUp(HorizontalOffset))
        runCommand([this, value] { return WriteHorizontalOffset(*value); });
    else
        ShowErrorBox(tr("Maximum Horizontal Offset has been reached"));
}

void ControlsTab::btCtrlHorzOffDownClick()
{
    if (const auto value = HorizontalOffsetDown(HorizontalOffset))
        runCommand([this, value] { return WriteHorizontalOffset(*value); });
    else
        ShowErrorBox(tr("Minimum Horizontal Offset has been reached"));
}

void ControlsTab::btCtrlVertOffUpClick()
{
    if (const auto value = VerticalOffsetUp(VerticalOffset))
        runCommand([this, value] { return WriteVerticalOffset(*value); });
    else
        ShowErrorBox(tr("Maximum Vertical Offset has been reached"));
}

void ControlsTab::btCtrlVertOffDownClick()
{
    if (const auto value = VerticalOffsetDown(VerticalOffset))
        runCommand([this, value] { return WriteVerticalOffset(*value); });
    else
        ShowErrorBox(tr("Minimum Vertical Offset has been reached"));
}

void ControlsTab::btCtrlClrCharMemClick()
{
    runCommand([this] {
        std::uint8_t mode = 0;
        if (!readRegister(krt::ReadAddress(krt::DMM), mode, QT_TR_NOOP("Error Reading Display Memory Mode Register.")))
            return false;
        if (!writeRegister(krt::DMM, mode | krt::DMM_CLEAR,
                           QT_TR_NOOP("Error Writing to Display Memory Mode Register.")))
            return false;
        krt::BusyWait(100);
        return true;
    });
}

void ControlsTab::btCtrlCmUploadClick()
{
    ui::HourglassCursor hourglass;
    runCommand([this] {
        kit::CellCodes codes{};
        kit::CellAttributeBytes attributes{};
        const bool read = kit::ShowUploadFailure(kit::ReadDisplayMemoryFile(codes, attributes, edCtrlCmFile->text()));
        if (!read || !krt::RunDisplayCellsUpload(connection, codes, attributes)) {
            cancelPolling(krt::DisplayUploadFailureLine());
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
            const bool read = kit::ShowFailure(kit::ReadCharacterMemoryFile(*image, edCtrlFmFile->text()));
            krt::UploadStep failedStep;
            if (!read || !krt::RunGlyphUpload(connection, *image, krt::AllGlyphs(), progress, &failedStep)) {
                characterUploadFailed(failedStep);
                return false;
            }
            return true;
        });
    }
    window()->activateWindow();
}

void ControlsTab::UploadGlyphs(const kit::CharacterMemoryImage& image, const std::vector<int>& glyphs)
{
    {
        ui::HourglassCursor hourglass;
        runCommand([this, &image, &glyphs] {
            krt::UploadStep failedStep;
            if (!krt::RunGlyphUpload(connection, image, glyphs, progress, &failedStep)) {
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
    if (const auto chosen = ui::dialogs().openFileName(tr("Open"), tr(displayMemoryFilter), edCtrlCmFile->text()))
        edCtrlCmFile->setText(ui::WithDefaultExtension(*chosen, "kdm"));
}

void ControlsTab::btCtrlOpenFmFileClick()
{
    if (const auto chosen = ui::dialogs().openFileName(tr("Open"), tr(characterMemoryFilter), edCtrlFmFile->text()))
        edCtrlFmFile->setText(ui::WithDefaultExtension(*chosen, "kcm"));
}

void ControlsTab::showStatus(std::uint8_t status)
{
    showStatusTexts(DecodeStatus(status));
}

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
    tiPollStatusReg->stop();
    std::uint8_t status = 0;
    if (!readRegister(krt::STAT, status, QT_TR_NOOP("Error Reading from Status Register.")))
        return;
    showStatus(status);
    tiPollStatusReg->start();
}

void ControlsTab::menuOptionsPollStatusRegClick()
{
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
    if (button == Qt::RightButton && shift.testFlag(Qt::ShiftModifier))
        emit RegisterAccessToggled();
}

}  // namespace kit
