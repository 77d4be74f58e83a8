#pragma once

#include "kit/picture/blink_phase.h"
#include "kit/picture/chip_screen.h"
#include "kit/picture/video_background.h"

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

class QAction;
class QComboBox;
class QPushButton;
class QLabel;
class QScrollArea;
class QTimer;

namespace kit {

class PicturePane;

// "Chip Preview": what the chip would overlay on the video, drawn by the chip picture renderer
// and enlarged by a chosen scale, each chip pixel a square of whole screen pixels. A window of
// its own: it stays usable while the main window waits for the kit. It fits the screen it is on;
// a picture larger than the window scrolls. Blinking cells blink in time with the video's fields
// while the window is shown; the window is drawn again only when its picture changes.
class ChipPreviewWindow : public QWidget {
    Q_OBJECT

public:
    ChipPreviewWindow();

    // Draws the chip anew when its picture or the note changes; the note says where the
    // settings come from and what the picture shows.
    void showChip(const kit::ChipScreen& chip, const QString& note);
    // Shows the blink phase of this field of the video, counted from when the window was shown.
    void showField(long long field);

    // The picture shown, one pixel a glyph pixel, and its blink phase.
    const QImage& picture() const { return shownPicture; }
    kit::BlinkPhase phase() const { return shownPhase; }
    // The picture as the window draws it, at its scale.
    QImage scaledPicture() const;
    int scale() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QComboBox* cbScale;
    // What the picture lies over: "Background" offers the flat colour, colour bars or a picture.
    QPushButton* btBackground;
    QAction* menuBackgroundFlat;
    QAction* menuBackgroundBars;
    QAction* menuBackgroundPicture;
    QScrollArea* sbPicture;
    QLabel* lbNote;
    // Fires once, when the blink phase next turns; idle while nothing blinks.
    QTimer* tiBlink;

    void cbScaleChange();
    void drawPicture();
    void fitScreen();
    void startBlinkTimer();
    void tiBlinkTimer();
    void menuBackgroundPictureClick();
    void setBackground(kit::Background shown);
    long long fieldNow() const;

    PicturePane* pane;
    kit::ChipScreen chip;
    kit::Background background;
    QString backgroundFile;
    kit::BlinkPhase shownPhase = kit::BlinkPhase::Shown;
    QImage shownPicture;
    QElapsedTimer videoClock;
    // Whether the window has been shown, and so placed, once.
    bool placed = false;
};

}  // namespace kit
