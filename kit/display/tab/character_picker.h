#pragma once

#include "kit/font/character_images.h"

#include <QDialog>
#include <QPoint>

#include <optional>

class QGroupBox;
class QPushButton;

namespace kit {

class ZoomedImageControl;

// "Select Character": the modal dialog in which the user chooses the character of a display
// cell. The owner draws the font into the list, runs imFontAllClick (or preSelect) once, shows
// the dialog and reads PickedCharacter (-1: nothing to change). The controls are made on the
// first use, not with the dialog, which lives from the program's start.
class TcmbFontForm : public QDialog {
    Q_OBJECT

public:
    explicit TcmbFontForm(QWidget* parent = nullptr);

    int PickedCharacter = -1;

    // Draws the font into the character list, making the controls unless they are made; showing
    // the dialog makes them too.
    void drawFont(const CharacterPixelImage& font);
    void setVisible(bool visible) override;

    // Highlights the glyph as a click on it does: the picker then opens on it.
    void preSelect(int glyph);

    void FormShow();
    void imFontAllMouseMove(int x, int y);
    void imFontAllClick();
    void imFontAllDblClick();
    void btOkClick();
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;
    // The arrow keys move the highlight; a typed character or hex code ("0x41") jumps to it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Every way of closing passes here: OK, Cancel and the window's close button.
    void done(int result) override;

private:
    // Makes the controls unless they are made.
    void makeControls();

    // Made by makeControls.
    QGroupBox* gbCharacterList = nullptr;
    ZoomedImageControl* imFontAll = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btCancel = nullptr;

    QPoint listPointer{-1, -1};
    // Set by the first accepted click; the pre-selection of a first showing happens at (-1, -1),
    // which is a position too.
    std::optional<QPoint> listClick;
    bool confirmed = false;
    // What has been typed of a hex code.
    QString typed;
};

}  // namespace kit
