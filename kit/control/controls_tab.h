#pragma once

#include "kit/control/control_registers.h"
#include "kit/control/control_settings.h"
#include "kit/control/live_screen_sender.h"
#include "kit/control/status_texts.h"
#include "kit/font/character_images.h"
#include "kit/link/port_connection.h"
#include "kit/link/upload_step.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace kit {
class UploadProgress;
}

namespace ui {
class ImageControl;
class MouseUpCheckBox;
}  // namespace ui

namespace kit {

// The Controls tab: the chip's control registers as controls, each change written at once and
// read back, the status poll, the position offsets and the upload and clear commands.
// Every command stops the poll and disables the window it sits in while it talks to the kit.
class ControlsTab : public QWidget {
    Q_OBJECT

public:
    ControlsTab(kit::PortConnection& connection, kit::UploadProgress& progress, QWidget* parent = nullptr);

    // What the main window uses of the tab.
    // The status poll, every 1000 ms while active; off until a kit is connected.
    QTimer* tiPollStatusReg;
    // "Poll Status Register" of the Options menu; the main window puts it into its menu.
    QAction* menuOptionsPollStatusReg;
    // The display builder's screen sent as it is edited; the tab's commands and poll wait for it.
    LiveScreenSender* liveScreen;

    // Reads the tab's registers back in order, stopping at the first failure.
    bool RefreshControls();
    void DisableDeviceControls();
    void EnableDeviceControls();

    // The offsets of the last reads, the register values minus their centres.
    int horizontalOffset() const { return HorizontalOffset; }
    int verticalOffset() const { return VerticalOffset; }

    // The settings the controls show, for a picture of what the chip puts on the screen.
    ControlSettings settings() const;

    bool ReadVideo0();
    bool ReadVideo1();
    bool ReadHorizontalOffset();
    bool ReadVerticalOffset();
    bool ReadRowColor();
    bool ReadPixelDac();
    bool WriteVideo0(bool reset);
    bool WriteVideo1();
    bool WriteHorizontalOffset(std::uint8_t value);
    bool WriteVerticalOffset(std::uint8_t value);
    bool WriteRowColor();
    bool WritePixelDac();

    void cbVideo0Change();
    void cbVideo0MouseUp();
    void cbVideo1Change();
    void cbCtrlRowChange();
    void cbCtrlRowColorChange();
    void cbPixelDacChange();
    void btCtrlSwRstClick();
    void btCtrlHorzOffUpClick();
    void btCtrlHorzOffDownClick();
    void btCtrlVertOffUpClick();
    void btCtrlVertOffDownClick();
    void btCtrlClrCharMemClick();
    void btCtrlCmUploadClick();
    void btCtrlFmUploadClick();
    // Sends some glyphs of a font held in memory as the character upload sends them, as one command.
    void uploadGlyphs(const kit::CharacterMemoryImage& image, const std::vector<int>& glyphs);
    void btCtrlOpenCmFileClick();
    void btCtrlOpenFmFileClick();
    void tiPollStatusRegTimer();
    void menuOptionsPollStatusRegClick();
    void Image1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift);

signals:
    // Shift with a right click on the logo: show or hide the Register Access tab.
    void RegisterAccessToggled();
    // A control that shapes the picture on the screen shows another value.
    void settingsChanged();

private:
    QGroupBox* gbGlobalVideoOptions;
    QGroupBox* gbRowBrightness;
    QGroupBox* gbOsdPositionOffset;
    QGroupBox* gbOsdSharpness;
    QGroupBox* gbStatus;
    QGroupBox* gbDisplayMemoryUpload;
    QGroupBox* gbCharacterMemoryUpload;

    QComboBox* cbCtrlVideoStd;
    QComboBox* cbCtrlSyncMode;
    QComboBox* cbCtrlDispOSD;
    QComboBox* cbCtrlBgMode;
    QComboBox* cbCtrlGrayLvl;
    QComboBox* cbCtrlBlinkRate;
    QComboBox* cbCtrlBlinkDuty;
    ui::MouseUpCheckBox* cbCtrlEnOSD;
    ui::MouseUpCheckBox* cbCtrlEnVideoBuf;
    QPushButton* btCtrlClrCharMem;
    QPushButton* btCtrlSwRst;

    QComboBox* cbCtrlRow;
    QComboBox* cbCtrlRowBlack;
    QComboBox* cbCtrlRowWhite;

    QLabel* lbCtrlPiHorzOff;
    QLabel* lbCtrlPiVertOff;
    QPushButton* btCtrlHorzOffUp;
    QPushButton* btCtrlHorzOffDown;
    QPushButton* btCtrlVertOffUp;
    QPushButton* btCtrlVertOffDown;

    QComboBox* cbCtrlDACTime;
    QComboBox* cbCtrlPiTime;

    QLabel* lbCtrlRstHold;
    QLabel* lbCtrlNvStatus;
    QLabel* lbCtrlLos;
    QLabel* lbCtrlVideoFormat;

    QLineEdit* edCtrlCmFile;
    QPushButton* btCtrlOpenCmFile;
    QPushButton* btCtrlCmUpload;
    QLineEdit* edCtrlFmFile;
    QPushButton* btCtrlOpenFmFile;
    QPushButton* btCtrlFmUpload;

    ui::ImageControl* imMakerLogo;

    void createControls();
    void connectHandlers();
    void setDeviceControlsEnabled(bool enabled);
    Video0Fields video0Fields() const;
    std::uint8_t selectedRow() const;

    // The frame around a command: the poll stopped and the window disabled while it runs;
    // after successful work the refresh, and the poll back on only if that succeeded too.
    void runCommand(const std::function<bool()>& work);
    bool readRegister(std::uint8_t readAddress, std::uint8_t& value, const char* failure);
    bool writeRegister(std::uint8_t writeAddress, std::uint8_t value, const char* failure);
    void cancelPolling(const QString& failure);
    // The box of a failed character upload, naming a VM0 that was not given back.
    void characterUploadFailed(const kit::UploadStep& failedStep);
    void liveSendingStarted();
    void liveSendingFinished(bool sent);
    void showStatus(std::uint8_t status);
    void showStatusTexts(const StatusTexts& texts);

    kit::PortConnection& connection;
    kit::UploadProgress& progress;
    bool pollingBeforeLiveSending = false;
    int HorizontalOffset = 0;
    int VerticalOffset = 0;
    std::array<RowColorFields, BrightnessRows> rowLevels{};
};

}  // namespace kit
