/*
 * Shows upload progress in a small dialog driven by start, step and finish. The upload holds the
 * thread the window needs for painting, so start repaints it and step lets pending events through;
 * a flag set from start to finish turns close requests away.
 */
#include "kit/link/forms/progress_form.h"

#include "ui/form_scale.h"
#include "ui/object_name.h"
#include "ui/pending_events.h"
#include "ui/qt_dialogs.h"
#include "ui/screen_position.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QProgressBar>

namespace kit {

namespace {
constexpr int BORDER_WIDTH = 4;
}

TProgressForm::TProgressForm(QWidget* parent) : QDialog(parent)
{
    PanelProgress = ui::named(new QFrame(this), "PanelProgress");
    PanelProgress->setFrameShape(QFrame::StyledPanel);
    PanelProgress->setFrameShadow(QFrame::Raised);
    pb = ui::named(new QProgressBar(PanelProgress), "pb");
    pb->setRange(0, 255);
    pb->setFormat("%p%");
    pb->setMinimumWidth(289);
    pb->setFixedHeight(17);
    auto* panelLayout = new QHBoxLayout(PanelProgress);
    panelLayout->setContentsMargins(8, 8, 8, 8);
    panelLayout->addWidget(pb);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(BORDER_WIDTH, BORDER_WIDTH, BORDER_WIDTH, BORDER_WIDTH);
    layout->addWidget(PanelProgress);
    // Makes the dialog follow the panel's minimum width when start changes it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setEnabled(false);
    ui::scaleForm(*this);
}

void TProgressForm::start(const QString& caption, int maximum)
{
    uploading = true;
    setWindowTitle(caption);
    // As wide as the caption needs, the bar filling the panel.
    const QMargins margins = layout()->contentsMargins();
    // The layout adds its margins back, so they are taken off here to make the dialog as wide as
    // the caption.
    PanelProgress->setMinimumWidth(ui::captionWidth(caption) - margins.left() - margins.right());
    pb->setMaximum(maximum);
    pb->setValue(0);
    show();
    ui::centerOnScreen(*this);
    ui::repaintNow(*this);
}

void TProgressForm::step(int position)
{
    pb->setValue(position);
    ui::processPendingEvents();
}

void TProgressForm::finish()
{
    uploading = false;
    hide();
}

void TProgressForm::closeEvent(QCloseEvent* event)
{
    // A close request can arrive in mid-upload, because step processes pending events.
    if (uploading)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

}  // namespace kit
