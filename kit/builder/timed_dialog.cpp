/*
 * Shows a small box that goes away by itself after about half a second. Showing it centres it,
 * starts the timer and disables the whole dialog, so that it takes no clicks or keys and
 * closeEvent refuses to close it. The timer's first tick enables the dialog again and ends it as
 * accepted.
 */
#include "kit/builder/timed_dialog.h"

#include "ui/form_font.h"
#include "ui/form_scale.h"
#include "ui/object_name.h"
#include "ui/qt_dialogs.h"
#include "ui/window_buttons.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace kit {

TfrmTimedDialog::TfrmTimedDialog(QWidget* parent)
    : QDialog(parent), PanelSaving(ui::named(new QFrame(this), "PanelSaving")),
      lbSaving(ui::named(new QLabel(tr("Saving..."), PanelSaving), "lbSaving")),
      tiClose(ui::named(new QTimer(this), "tiClose"))
{
    setObjectName("frmTimedDialog");
    setWindowTitle("KRT2910 EVKit");
    setModal(true);
    ui::showCloseButtonOnly(*this);

    PanelSaving->setFrameShape(QFrame::Panel);
    PanelSaving->setFrameShadow(QFrame::Raised);
    PanelSaving->setFixedSize(217, 41);
    lbSaving->setFont(ui::designFont("MS Sans Serif", 19));
    lbSaving->setAlignment(Qt::AlignCenter);
    // The dialog is disabled while shown; its text keeps the normal colour all the same.
    QPalette palette = lbSaving->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, palette.color(QPalette::Active, QPalette::WindowText));
    lbSaving->setPalette(palette);
    auto* panelLayout = new QVBoxLayout(PanelSaving);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(lbSaving);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window takes its size from the panel, so the width given to the panel at the end of the
    // constructor sets the window's width too.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(PanelSaving);

    tiClose->setInterval(500);
    tiClose->setSingleShot(false);
    connect(tiClose, &QTimer::timeout, this, &TfrmTimedDialog::Timer1Timer);
    ui::scaleForm(*this);
    // The panel keeps its height and is as wide as the caption needs.
    PanelSaving->setFixedWidth(std::max(PanelSaving->width(), ui::captionWidth(windowTitle())));
}

void TfrmTimedDialog::FormShow()
{
    tiClose->start();
    setEnabled(false);
}

void TfrmTimedDialog::Timer1Timer()
{
    // The timer repeats, so it must be stopped here or it would go on ticking after the dialog has
    // ended.
    tiClose->stop();
    // Left disabled, the dialog would still refuse to close and would take no input if used again.
    setEnabled(true);
    done(QDialog::Accepted);
}

void TfrmTimedDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The box is centred in the primary screen's available area, not over its parent.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormShow();
}

void TfrmTimedDialog::closeEvent(QCloseEvent* event)
{
    // Being disabled is the mark that the timer is still running; there is no separate flag.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace kit
