#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QTimer;

namespace kit {

// The "Saving..." box shown after a save: it cannot be pressed or closed and closes itself.
class TfrmTimedDialog : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTimedDialog(QWidget* parent = nullptr);

    void FormShow();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QFrame* PanelSaving;
    QLabel* lbSaving;
    QTimer* tiClose;
};

}  // namespace kit
