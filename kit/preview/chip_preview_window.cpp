#include "preview/chip_preview_window.h"

#include "chip_picture.h"
#include "dialogs.h"
#include "messages/error_box.h"
#include "picture_scale.h"
#include "register_fields.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kit {

namespace {

constexpr int InitialScale = 2;
// Often enough to meet every field of either standard.
constexpr int BlinkTickMilliseconds = 5;

}  // namespace

ChipPreviewWindow::ChipPreviewWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle("Chip Preview");
    cbScale = new QComboBox(this);
    for (int scale = 1; scale <= picture::MaximumScale; ++scale)
        cbScale->addItem(QStringLiteral("%1 x").arg(scale), scale);
    cbScale->setCurrentIndex(InitialScale - 1);
    lbPicture = new QLabel(this);
    lbNote = new QLabel(this);
    tiBlink = new QTimer(this);
    tiBlink->setInterval(BlinkTickMilliseconds);

    btBackground = new QPushButton("Background", this);
    auto* backgroundMenu = new QMenu(btBackground);
    menuBackgroundFlat = backgroundMenu->addAction("Flat Colour");
    menuBackgroundBars = backgroundMenu->addAction("Colour Bars");
    menuBackgroundPicture = backgroundMenu->addAction("Picture...");
    btBackground->setMenu(backgroundMenu);

    auto* scaleRow = new QHBoxLayout;
    scaleRow->addWidget(new QLabel("Scale:", this));
    scaleRow->addWidget(cbScale);
    scaleRow->addWidget(btBackground);
    scaleRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(scaleRow);
    layout->addWidget(lbPicture);
    layout->addWidget(lbNote);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cbScale, qOverload<int>(&QComboBox::currentIndexChanged), this, &ChipPreviewWindow::drawPicture);
    connect(tiBlink, &QTimer::timeout, this, &ChipPreviewWindow::tiBlinkTimer);
    connect(menuBackgroundFlat, &QAction::triggered, this, [this] { setBackground({}); });
    connect(menuBackgroundBars, &QAction::triggered, this,
            [this] { setBackground({picture::Background::Kind::ColourBars, {}}); });
    connect(menuBackgroundPicture, &QAction::triggered, this, &ChipPreviewWindow::menuBackgroundPictureClick);
}

void ChipPreviewWindow::ShowChip(const picture::ChipScreen& shownChip, const QString& note)
{
    chip = shownChip;
    lbNote->setText(note);
    drawPicture();
}

void ChipPreviewWindow::ShowField(long long field)
{
    const picture::BlinkPhase phase = picture::BlinkPhaseOfField(chip.registers, field);
    if (phase == shownPhase)
        return;
    shownPhase = phase;
    drawPicture();
}

int ChipPreviewWindow::scale() const
{
    return cbScale->currentData().toInt();
}

QImage ChipPreviewWindow::scaledPicture() const
{
    return lbPicture->pixmap(Qt::ReturnByValue).toImage();
}

void ChipPreviewWindow::drawPicture()
{
    shownPicture = picture::RenderPicture(chip, shownPhase, background);
    lbPicture->setPixmap(QPixmap::fromImage(picture::ScaledPicture(shownPicture, scale())));
}

void ChipPreviewWindow::menuBackgroundPictureClick()
{
    const auto chosen = ui::dialogs().openFileName("Open", "Pictures (*.png *.jpg *.jpeg);;All Files (*)", backgroundFile);
    if (!chosen)
        return;
    QString reason;
    const auto read = picture::ReadBackgroundPicture(*chosen, reason);
    if (!read) {
        ShowErrorBox(QStringLiteral("Error - Can't open background picture: %1\n%2").arg(*chosen, reason));
        return;
    }
    backgroundFile = *chosen;
    setBackground(*read);
}

void ChipPreviewWindow::setBackground(picture::Background shown)
{
    background = std::move(shown);
    drawPicture();
}

void ChipPreviewWindow::tiBlinkTimer()
{
    ShowField(picture::FieldAt(picture::StandardOf(chip.registers),
                               std::chrono::milliseconds(videoClock.elapsed())));
}

void ChipPreviewWindow::showEvent(QShowEvent* event)
{
    videoClock.start();
    tiBlink->start();
    QWidget::showEvent(event);
}

void ChipPreviewWindow::hideEvent(QHideEvent* event)
{
    tiBlink->stop();
    QWidget::hideEvent(event);
}

}  // namespace kit
