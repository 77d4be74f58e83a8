#pragma once

#include "kit/link/port_connection.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kit {

// The Register Access page: writes any byte to any write address, reads any read address, and
// keeps a log of both. A failed transaction is logged and shown as "FAIL"; it stops nothing.
class RegisterAccessTab : public QWidget {
    Q_OBJECT

public:
    explicit RegisterAccessTab(kit::PortConnection& connection, QWidget* parent = nullptr);

    void btnBusWriteByteClick();
    void btnBusWr8Rd8Click();

private:
    void createControls();
    void fillAddressLists();
    void showResult(bool ok);

    QLabel* LabeltbRegisterAccess;
    QGroupBox* gbRegisterAccess;
    QFrame* PanelRegisterAccess;
    QPushButton* btnBusWriteByte;
    QComboBox* cbxBusWrCmd;
    QLabel* LabelBusDataWr;
    QLineEdit* EditBusData;
    QLabel* LabelLowPassFail;
    QPushButton* btnBusWr8Rd8;
    QComboBox* cbxBusRdCmd;
    QLabel* LabelBusDataRd;
    QLabel* LabelBusData;
    QPlainTextEdit* MemoLowLevelLog;

    kit::PortConnection& connection;
};

}  // namespace kit
