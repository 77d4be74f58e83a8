#pragma once

#include "blink_phase.h"
#include "chip_screen.h"
#include "video_background.h"

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

class QAction;
class QComboBox;
class QPushButton;
class QLabel;
class QTimer;

namespace kit {

// "Chip Preview": what the chip would overlay on the video, drawn by the chip picture renderer
// and enlarged by a chosen scale. Blinking cells blink in time with the video's fields while
// the window is shown.
class ChipPreviewWindow : public QWidget {
    Q_OBJECT

public:
    explicit ChipPreviewWindow(QWidget* parent = nullptr);

    // Draws the chip anew; the note says where its settings come from.
    void ShowChip(const picture::ChipScreen& chip, const QString& note);
    // Shows the blink phase of this field of the video, counted from when the window was shown.
    void ShowField(long long field);

    // The picture shown, one pixel a glyph pixel, and its blink phase.
    const QImage& picture() const { return shownPicture; }
    picture::BlinkPhase phase() const { return shownPhase; }
    // The picture as the window shows it, at its scale.
    QImage scaledPicture() const;
    int scale() const;

    QComboBox* cbScale;
    // What the picture lies over: "Background" offers the flat colour, colour bars or a picture.
    QPushButton* btBackground;
    QAction* menuBackgroundFlat;
    QAction* menuBackgroundBars;
    QAction* menuBackgroundPicture;
    QLabel* lbPicture;
    QLabel* lbNote;
    QTimer* tiBlink;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void drawPicture();
    void tiBlinkTimer();
    void menuBackgroundPictureClick();
    void setBackground(picture::Background shown);

    picture::ChipScreen chip;
    picture::Background background;
    QString backgroundFile;
    picture::BlinkPhase shownPhase = picture::BlinkPhase::Shown;
    QImage shownPicture;
    QElapsedTimer videoClock;
};

}  // namespace kit
