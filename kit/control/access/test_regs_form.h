#pragma once

#include "kit/link/port_connection.h"
#include "kit/control/access/status_poll.h"

#include <QWidget>

#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace kit {

// The test registers dialog: a value box, a write button, a result label and a read button for
// each of the eleven test registers. The value boxes and result labels are made anew each time
// the dialog is shown. Every operation pauses the status poll and disables the main window and
// the dialog while it talks to the kit; a failed transaction cancels the poll.
class TTestRegsForm : public QWidget {
    Q_OBJECT

signals:
    // The dialog is shown (it is about to talk to the kit) or hidden.
    void ShownChanged(bool shown);

public:
    TTestRegsForm(kit::PortConnection& connection, QTimer& pollTimer, QAction& pollMenuItem, QWidget& mainWindow);

    // The value boxes and result labels of the current showing, by row; empty while hidden.
    const std::vector<QLineEdit*>& valueBoxes() const { return ValueBoxes; }
    const std::vector<QLabel*>& resultLabels() const { return ResultLabels; }

    // Shows the dialog, or brings it to the front when it is open already.
    void showInFront();

    // Writes the row given by the button's tag, then reads all rows.
    void btTestWriteClick(const QPushButton& sender);
    // Reads all rows, whichever read button was pressed.
    void btTestReadClick();
    // Reads the eleven registers into the result labels, stopping at the first failure;
    // true when all eleven were read.
    bool ReadAllTestRegisters();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void createButtons();
    void FormShow();
    void FormClose();
    void setBusy(bool busy);

    QPushButton* btTestMode0Write;
    QPushButton* btTestMode1Write;
    QPushButton* btTestMode2Write;
    QPushButton* btTestMode3Write;
    QPushButton* btTestTrim0Write;
    QPushButton* btTestTrim1Write;
    QPushButton* btTestTrim2Write;
    QPushButton* btTestTrim3Write;
    QPushButton* btTestMode0Read;
    QPushButton* btTestMode1Read;
    QPushButton* btTestMode2Read;
    QPushButton* btTestMode3Read;
    QPushButton* btTestStat0Read;
    QPushButton* btTestStat1Read;
    QPushButton* btTestStat2Read;
    QPushButton* btTestTrim0Read;
    QPushButton* btTestTrim1Read;
    QPushButton* btTestTrim2Read;
    QPushButton* btTestTrim3Read;

    kit::PortConnection& connection;
    StatusPoll poll;
    QWidget& mainWindow;
    std::vector<QLineEdit*> ValueBoxes;
    std::vector<QLabel*> ResultLabels;
};

}  // namespace kit
