#include "display/tab/character_picker.h"

#include "builder/character_list_box.h"
#include "font/glyph_rendering.h"
#include "form_scale.h"
#include "image_control.h"
#include "qt_dialogs.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace kit {

TcmbFontForm::TcmbFontForm(QWidget* parent)
    : QDialog(parent),
      gbCharacterList(new QGroupBox(" Character List ", this)),
      imFontAll(FillCharacterListBox(*gbCharacterList)),
      btOk(new QPushButton("OK", this)),
      btCancel(new QPushButton("Cancel", this))
{
    setObjectName("cmbFontForm");
    setWindowTitle("Select Character");
    setModal(true);
    imFontAll->setToolTip("Click on font character to edit.");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btOk);
    buttons->addWidget(btCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(gbCharacterList);
    layout->addLayout(buttons);

    // The list keeps its pixels at every DPI; the dialog is still as wide as its title.
    const QMargins margins = layout->contentsMargins();
    layout->addItem(new QSpacerItem(ui::captionWidth(windowTitle()) - margins.left() - margins.right(), 0));

    connect(imFontAll, &ui::ImageControl::MouseMove, this,
            [this](Qt::KeyboardModifiers, int x, int y) { imFontAllMouseMove(x, y); });
    connect(imFontAll, &ui::ImageControl::Click, this, &TcmbFontForm::imFontAllClick);
    connect(imFontAll, &ui::ImageControl::DblClick, this, &TcmbFontForm::imFontAllDblClick);
    connect(btOk, &QPushButton::clicked, this, &TcmbFontForm::btOkClick);
    connect(btCancel, &QPushButton::clicked, this, &TcmbFontForm::Button1Click);
    ui::scaleForm(*this);
}

void TcmbFontForm::FormShow()
{
    confirmed = false;
}

void TcmbFontForm::imFontAllMouseMove(int x, int y)
{
    listPointer = QPoint(x, y);
}

void TcmbFontForm::imFontAllClick()
{
    const QPoint pointer = listPointer;
    const std::optional<int> glyph = CharacterListGlyphAt(pointer);
    if (!glyph) {
        PickedCharacter = -1;
        return;
    }
    if (listClick)
        DrawSelectionFrame(imFontAll->picture(), CharacterListFrame(*listClick), false);
    listClick = pointer;
    DrawSelectionFrame(imFontAll->picture(), CharacterListFrame(pointer), true);
    imFontAll->update();
    PickedCharacter = *glyph;
}

void TcmbFontForm::imFontAllDblClick()
{
    imFontAllClick();
    btOkClick();
}

void TcmbFontForm::btOkClick()
{
    if (listClick)
        listPointer = *listClick;
    confirmed = true;
    done(QDialog::Accepted);
}

void TcmbFontForm::Button1Click()
{
    PickedCharacter = -1;
    done(QDialog::Rejected);
}

void TcmbFontForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormShow();
}

void TcmbFontForm::done(int result)
{
    if (!confirmed) {
        PickedCharacter = -1;
        result = QDialog::Rejected;
    }
    QDialog::done(result);
}

}  // namespace kit
