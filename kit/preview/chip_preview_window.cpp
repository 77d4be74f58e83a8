/*
 * Shows the chip's picture in a window of its own and keeps blinking cells in time with a video
 * clock. Changes to the chip, the phase, the background or the scale reach the screen through
 * drawPicture, which renders the picture and hands it to the pane. The clock runs from a show by
 * the program to the next hide; startBlinkTimer arms a single-shot timer for the next phase turn,
 * and each timeout arms it again. fitScreen sizes the window from the pane, so it has to run after
 * drawPicture.
 */
#include "kit/preview/chip_preview_window.h"

#include "kit/picture/chip_picture.h"
#include "ui/dialogs.h"
#include "ui/object_name.h"
#include "ui/screen_position.h"
#include "kit/messages/error_box.h"
#include "kit/messages/file_messages.h"
#include "kit/picture/picture_scale.h"
#include "kit/picture/register_fields.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace kit {

// The picture, each of its pixels drawn as a square of scale x scale pixels of the screen.
class PicturePane : public QWidget {
public:
    explicit PicturePane(QWidget* parent) : QWidget(parent) {}

    void setPicture(const QImage& image, int pictureScale)
    {
        picture = image;
        scale = pictureScale;
        const qreal ratio = devicePixelRatioF();
        // Widget sizes are in logical pixels. Rounding up keeps the last column: 360 picture
        // pixels at scale 1 and a ratio of 1.75 are 205.7, so 206.
        setFixedSize(static_cast<int>(std::ceil(picture.width() * scale / ratio)),
                     static_cast<int>(std::ceil(picture.height() * scale / ratio)));
        // Needed when the size stays the same, as at a blink turn, where setFixedSize alone causes
        // no repaint.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // In the screen's own pixels, so that every picture pixel covers whole ones.
        const qreal ratio = devicePixelRatioF();
        painter.scale(1 / ratio, 1 / ratio);
        painter.drawImage(QRect(QPoint(0, 0), picture.size() * scale), picture);
    }

private:
    QImage picture;
    int scale = 1;
};

namespace {

constexpr int InitialScale = 2;

}  // namespace

ChipPreviewWindow::ChipPreviewWindow() : QWidget(nullptr, Qt::Window)
{
    setWindowTitle(tr("Chip Preview"));
    // The main window ends the program; closing the preview only hides it.
    setAttribute(Qt::WA_QuitOnClose, false);
    cbScale = ui::named(new QComboBox(this), "cbScale");
    for (int scale = 1; scale <= kit::MaximumScale; ++scale)
        cbScale->addItem(QStringLiteral("%1 x").arg(scale), scale);
    // Item 0 is scale 1, hence the minus one. Set before the signal is connected, since
    // cbScaleChange needs the pane, which does not exist yet.
    cbScale->setCurrentIndex(InitialScale - 1);
    sbPicture = ui::named(new QScrollArea(this), "sbPicture");
    sbPicture->setAlignment(Qt::AlignCenter);
    sbPicture->setBackgroundRole(QPalette::Dark);
    pane = new PicturePane(sbPicture);
    sbPicture->setWidget(pane);
    lbNote = ui::named(new QLabel(this), "lbNote");
    lbNote->setWordWrap(true);
    tiBlink = ui::named(new QTimer(this), "tiBlink");
    // The shown and hidden spans can differ in length, so each turn is timed by itself.
    tiBlink->setSingleShot(true);
    tiBlink->setTimerType(Qt::PreciseTimer);

    btBackground = ui::named(new QPushButton(tr("Background"), this), "btBackground");
    auto* backgroundMenu = new QMenu(btBackground);
    menuBackgroundFlat = ui::named(backgroundMenu->addAction(tr("Flat Colour")), "menuBackgroundFlat");
    menuBackgroundBars = ui::named(backgroundMenu->addAction(tr("Colour Bars")), "menuBackgroundBars");
    menuBackgroundPicture = ui::named(backgroundMenu->addAction(tr("Picture...")), "menuBackgroundPicture");
    btBackground->setMenu(backgroundMenu);

    auto* scaleRow = new QHBoxLayout;
    auto* scaleLabel = new QLabel(tr("&Scale:"), this);
    scaleLabel->setBuddy(cbScale);
    scaleRow->addWidget(scaleLabel);
    scaleRow->addWidget(cbScale);
    scaleRow->addWidget(btBackground);
    scaleRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(scaleRow);
    layout->addWidget(sbPicture, 1);
    layout->addWidget(lbNote);

    connect(cbScale, qOverload<int>(&QComboBox::currentIndexChanged), this, &ChipPreviewWindow::cbScaleChange);
    connect(tiBlink, &QTimer::timeout, this, &ChipPreviewWindow::tiBlinkTimer);
    connect(menuBackgroundFlat, &QAction::triggered, this, [this] { setBackground({}); });
    connect(menuBackgroundBars, &QAction::triggered, this, [this] {
        setBackground({kit::Background::Kind::ColourBars, {}});
    });
    connect(menuBackgroundPicture, &QAction::triggered, this, &ChipPreviewWindow::menuBackgroundPictureClick);
    drawPicture();
}

void ChipPreviewWindow::showChip(const kit::ChipScreen& shownChip, const QString& note)
{
    chip = shownChip;
    // The new registers may change the blink times or the standard, so the phase is worked out
    // again. While the clock is stopped there is no field to go by, and the phase stays.
    if (videoClock.isValid())
        shownPhase = kit::blinkPhaseOfField(chip.registers, fieldNow());
    const QSize before = shownPicture.size();
    const QImage drawn = kit::renderPicture(chip, shownPhase);
    if (drawn != shownPicture || note != lbNote->text()) {
        const int noteHeight = lbNote->heightForWidth(lbNote->width());
        lbNote->setText(note);
        drawPicture();
        // A note of more or fewer lines takes room from the picture or leaves some.
        if (drawn.size() != before || lbNote->heightForWidth(lbNote->width()) != noteHeight)
            fitScreen();
    }
    // Runs even when the picture is unchanged, as the registers may have moved the next turn.
    startBlinkTimer();
}

void ChipPreviewWindow::showField(long long field)
{
    const kit::BlinkPhase phase = kit::blinkPhaseOfField(chip.registers, field);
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
    return pane->grab().toImage();
}

void ChipPreviewWindow::cbScaleChange()
{
    // Comes first, because fitScreen reads the size that setPicture gives the pane.
    drawPicture();
    fitScreen();
}

void ChipPreviewWindow::drawPicture()
{
    shownPicture = kit::renderPicture(chip, shownPhase, background);
    pane->setPicture(shownPicture, scale());
}

// As large as the whole picture needs, as the screen's free area allows, and inside that area.
void ChipPreviewWindow::fitScreen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The window manager's frame, once it has one; a title bar's worth until then.
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                   outer.bottom() - inner.bottom());
    if (frame.isNull())
        frame = QMargins(0, 2 * fontMetrics().height(), 0, 0);
    const QSize room = available.size().shrunkBy(frame);

    const QMargins margins = layout()->contentsMargins();
    const int spacing = layout()->spacing();
    const int pictureFrame = 2 * sbPicture->frameWidth();
    const QSize whole = pane->size() + QSize(pictureFrame, pictureFrame);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int scaleRowHeight = std::max(cbScale->sizeHint().height(), btBackground->sizeHint().height());
    // The two spacings lie above and below the picture. The note is left out, since its height
    // depends on the width chosen next.
    const int fixedHeight = margins.top() + scaleRowHeight + spacing + spacing + margins.bottom();

    int width = std::min(whole.width() + margins.left() + margins.right(), room.width());
    const int noteWidth = width - margins.left() - margins.right();
    int height = fixedHeight + whole.height() + lbNote->heightForWidth(noteWidth);
    // A scroll bar along one edge takes room from the other.
    if (height > room.height())
        width = std::min(width + bar, room.width());
    // With margins of 9 and a picture frame of 1 a side, a pane 720 wide needs 722 + 18 = 740; in
    // a room of 700 the width is cut, and a horizontal scroll bar adds to the height.
    if (width < whole.width() + margins.left() + margins.right())
        height += bar;
    height = std::min(height, room.height());
    resize(width, height);

    // First shown in the middle of the free area, later kept where it is; wholly inside either way.
    QRect outline(pos(), QSize(width, height) + QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
    if (!placed)
        outline.moveCenter(available.center());
    // move() places a window by its frame's corner, which is why the outline includes the frame
    // margins.
    move(ui::keptWithin(outline, available).topLeft());
}

long long ChipPreviewWindow::fieldNow() const
{
    // Needs a running clock: callers check isValid or run from the timer, which hideEvent stops.
    return kit::fieldAt(kit::standardOf(chip.registers), std::chrono::milliseconds(videoClock.elapsed()));
}

void ChipPreviewWindow::startBlinkTimer()
{
    if (!isVisible() || !videoClock.isValid() || !kit::pictureBlinks(chip)) {
        tiBlink->stop();
        return;
    }
    // The turn is a time on the video clock, so late timeouts do not add up. With PAL, a blink
    // time of 8 fields and duty 1:1, the field at 130 ms is 6, the next turn is field 8 at 160 ms,
    // and the wait is 30 ms.
    const std::chrono::milliseconds turn =
        kit::fieldStart(kit::standardOf(chip.registers), kit::nextPhaseTurn(chip.registers, fieldNow()));
    // The clock moves on between its readings, so the difference can reach zero or less.
    tiBlink->start(static_cast<int>(std::max<qint64>(1, turn.count() - videoClock.elapsed())));
}

void ChipPreviewWindow::menuBackgroundPictureClick()
{
    const auto chosen =
        ui::dialogs().openFileName(tr("Open"), tr("Pictures (*.png *.jpg *.jpeg);;All Files (*)"), backgroundFile);
    if (!chosen)
        return;
    // Read into a local, so a failed file leaves the present background and backgroundFile as they
    // were.
    kit::Background read;
    if (const FileResult opened = kit::readBackgroundPicture(read, *chosen); !opened) {
        ShowErrorBox(importFailureMessage(opened.failure()));
        return;
    }
    backgroundFile = *chosen;
    setBackground(read);
}

void ChipPreviewWindow::setBackground(kit::Background shown)
{
    background = std::move(shown);
    // The frame's size depends on the standard alone, so the window need not be fitted again.
    drawPicture();
}

void ChipPreviewWindow::tiBlinkTimer()
{
    // The phase comes from the clock, not from flipping the last one, so a late timeout still
    // shows the right phase.
    showField(fieldNow());
    startBlinkTimer();
}

void ChipPreviewWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, such as a restore from minimised; the
    // clock then runs on and the window is not fitted again.
    if (!event->spontaneous()) {
        videoClock.start();
        shownPhase = kit::BlinkPhase::Shown;
        drawPicture();
        fitScreen();
        // Set after fitScreen, which centres the window while this is false.
        placed = true;
        // The native window exists by now. UniqueConnection keeps later shows from connecting a
        // second time.
        connect(windowHandle(), &QWindow::screenChanged, this, &ChipPreviewWindow::fitScreen, Qt::UniqueConnection);
    }
    startBlinkTimer();
}

void ChipPreviewWindow::hideEvent(QHideEvent* event)
{
    tiBlink->stop();
    // With the clock invalid, showChip keeps the phase and startBlinkTimer leaves the timer
    // stopped until the next show.
    if (!event->spontaneous())
        videoClock.invalidate();
    QWidget::hideEvent(event);
}

}  // namespace kit
