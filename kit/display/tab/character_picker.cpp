/*
 * Shows a font's characters as one picture and lets the user pick one by mouse or keyboard. Both
 * ways meet in imFontAllClick, which turns the position in listPointer into a glyph, moves the
 * highlight and sets PickedCharacter; keys get there through preSelect. Closing goes through done,
 * which keeps the pick only when btOkClick has confirmed it. drawFont has to come before the first
 * preselection, since that draws on the picture control.
 */
#include "kit/display/tab/character_picker.h"

#include "kit/builder/character_list_box.h"
#include "kit/builder/zoomed_image_control.h"
#include "kit/display/tab/picker_typing.h"
#include "kit/font/glyph_rendering.h"
#include "ui/form_scale.h"
#include "ui/object_name.h"
#include "ui/image_control.h"
#include "ui/qt_dialogs.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace kit {

TcmbFontForm::TcmbFontForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("cmbFontForm");
    setWindowTitle(tr("Select Character"));
    setModal(true);
}

void TcmbFontForm::makeControls()
{
    // The picture control doubles as the sign that everything below has been made and connected.
    if (imFontAll)
        return;
    gbCharacterList = ui::named(new QGroupBox(tr(" Character List "), this), "gbCharacterList");
    imFontAll = ui::named(fillCharacterListBox(*gbCharacterList), "imFontAll");
    btOk = ui::named(new QPushButton(tr("OK"), this), "btOk");
    btCancel = ui::named(new QPushButton(tr("Cancel"), this), "btCancel");
    imFontAll->setToolTip(tr("Click on font character to edit."));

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
    // The layout adds its margins around the spacer again, so they are taken off the caption's
    // width.
    layout->addItem(new QSpacerItem(ui::captionWidth(windowTitle()) - margins.left() - margins.right(), 0));

    connect(imFontAll, &ui::ImageControl::MouseMove, this,
            [this](Qt::KeyboardModifiers, int x, int y) { imFontAllMouseMove(x, y); });
    connect(imFontAll, &ui::ImageControl::Click, this, &TcmbFontForm::imFontAllClick);
    connect(imFontAll, &ui::ImageControl::dblClick, this, &TcmbFontForm::imFontAllDblClick);
    connect(btOk, &QPushButton::clicked, this, &TcmbFontForm::btOkClick);
    connect(btCancel, &QPushButton::clicked, this, &TcmbFontForm::Button1Click);
    btOk->setDefault(true);
    // The picture takes the keyboard focus, and the filter sees its key presses before the control
    // does.
    imFontAll->setFocusPolicy(Qt::StrongFocus);
    imFontAll->installEventFilter(this);
    ui::scaleForm(*this);
}

void TcmbFontForm::drawFont(const CharacterPixelImage& font)
{
    makeControls();
    DrawCharacterList(imFontAll->picture(), font);
    imFontAll->update();
}

void TcmbFontForm::setVisible(bool visible)
{
    // The controls must exist before the base class shows the dialog, because showEvent calls
    // FormShow, which sets the focus on the picture.
    if (visible)
        makeControls();
    QDialog::setVisible(visible);
}

void TcmbFontForm::preSelect(int glyph)
{
    // Stands in for the mouse: the middle of the glyph's frame becomes the position that the click
    // handler looks up.
    listPointer = characterListGlyphFrame(glyph).center();
    imFontAllClick();
}

bool TcmbFontForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != imFontAll || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // With nothing picked (-1) the keys start from character 0, so Right goes to 1.
    const int current = std::max(PickedCharacter, 0);
    std::optional<int> next;
    switch (key.key()) {
    case Qt::Key_Left:
        next = current - 1;
        break;
    case Qt::Key_Right:
        next = current + 1;
        break;
    // The list has 16 characters to a row: Up from 65 gives 49.
    case Qt::Key_Up:
        next = current - 16;
        break;
    case Qt::Key_Down:
        next = current + 16;
        break;
    case Qt::Key_Home:
        next = 0;
        break;
    case Qt::Key_End:
        next = 255;
        break;
    default:
        break;
    }
    if (!next && !key.text().isEmpty() && key.text().at(0).isPrint() &&
        !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // Characters gather over several key presses, so that a code can be typed one key at a
        // time.
        typed += key.text();
        next = pickerTypedCode(typed);
    }
    if (!next)
        return QDialog::eventFilter(watched, event);
    // A step out of range leaves the highlight alone, but the key still counts as handled: Left
    // from 0 gives -1, Down from 250 gives 266.
    if (*next >= 0 && *next <= 255)
        preSelect(*next);
    return true;
}

void TcmbFontForm::FormShow()
{
    // The dialog object is used again, so an OK or half-typed code from an earlier showing must
    // not carry over.
    confirmed = false;
    typed.clear();
    imFontAll->setFocus(Qt::OtherFocusReason);
}

void TcmbFontForm::imFontAllMouseMove(int x, int y)
{
    // The click handler gets no position of its own, so the latest one is kept here for it.
    listPointer = QPoint(x, y);
}

void TcmbFontForm::imFontAllClick()
{
    const QPoint pointer = listPointer;
    const std::optional<int> glyph = characterListGlyphAt(pointer);
    // A click that hits no glyph clears the pick but leaves the old frame drawn and listClick set;
    // OK then accepts with -1.
    if (!glyph) {
        PickedCharacter = -1;
        return;
    }
    // The former frame is found from its stored click position, so this must run before listClick
    // is replaced.
    if (listClick)
        drawSelectionFrame(imFontAll->picture(), characterListFrame(*listClick), false);
    listClick = pointer;
    drawSelectionFrame(imFontAll->picture(), characterListFrame(pointer), true);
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
    // Puts the pointer back on the highlighted glyph, as the mouse may have moved on towards the
    // button. A later imFontAllClick without a mouse move then picks the same character.
    if (listClick)
        listPointer = *listClick;
    // Must be set before done, which otherwise turns the acceptance into a rejection.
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
