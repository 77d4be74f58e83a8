#pragma once

#include "kit/link/port_connection.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace ui {
class ImageControl;
}

namespace kit {

class StartupWindow;

// The start-up dialog: connect to a kit (found automatically, or on a chosen or typed port) or
// work without one. Its OK enables the main window; closing it ends the program.
class TfmInitSerial : public QDialog {
    Q_OBJECT

public:
    TfmInitSerial(kit::PortConnection& connection, StartupWindow& startupWindow, QWidget* parent = nullptr);

    void rbConnectClick();
    void rbStandaloneClick();
    void btOkClick();
    void FormClose();

    // Escape does not dismiss the dialog: only OK or closing it does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void listPorts();
    void fitPortNames();
    void showPortTip(const QString& text);
    // "Autodetect" is the selected item, not merely a typed text.
    bool autodetectSelected() const;
    // The port of the selected item (a list entry shows more than its name), or the typed name.
    QString chosenPort() const;
    // Connects as the dialog says; the connected port's name, or nothing after a message.
    std::optional<QString> connectToKit();

    QGroupBox* gbSoftwareMode;
    QRadioButton* rbConnect;
    QRadioButton* rbStandalone;
    QComboBox* cbComPorts;
    QPushButton* btOk;
    ui::ImageControl* imMakerLogo;

    kit::PortConnection& connection;
    StartupWindow& startupWindow;
};

}  // namespace kit
