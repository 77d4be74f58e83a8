#include "builder/timed_dialog.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace kit {

TfrmTimedDialog::TfrmTimedDialog(QWidget* parent)
    : QDialog(parent), Panel1(new QFrame(this)), Label1(new QLabel("Saving...", Panel1)), Timer1(new QTimer(this))
{
    setObjectName("frmTimedDialog");
    setWindowTitle("KRT2910 EVKit");
    setModal(true);

    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setFixedSize(217, 41);
    QFont font("MS Sans Serif");
    font.setPixelSize(19);
    Label1->setFont(font);
    Label1->setAlignment(Qt::AlignCenter);
    // The dialog is disabled while shown; its text keeps the normal colour all the same.
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, palette.color(QPalette::Active, QPalette::WindowText));
    Label1->setPalette(palette);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(Label1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Panel1);

    Timer1->setInterval(500);
    Timer1->setSingleShot(false);
    connect(Timer1, &QTimer::timeout, this, &TfrmTimedDialog::Timer1Timer);
}

void TfrmTimedDialog::FormShow()
{
    Timer1->start();
    setEnabled(false);
}

void TfrmTimedDialog::Timer1Timer()
{
    Timer1->stop();
    setEnabled(true);
    done(QDialog::Accepted);
}

void TfrmTimedDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormShow();
}

void TfrmTimedDialog::closeEvent(QCloseEvent* event)
{
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace kit
