// The Display Memory File Builder's screen from the keyboard: a text cursor that types
// characters into the cells, a rectangle selected with Shift and the arrows or a drag, the
// clipboard, and attributes switched on the selected cells.
#include "kit/display/tab/display_builder_tab.h"

#include "kit/builder/zoomed_image_control.h"
#include "kit/display/cell_block.h"
#include "kit/display/screen_text.h"
#include "kit/font/glyph_rendering.h"
#include "kit/messages/error_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

namespace kit {

namespace {

// Typing and Backspace on a single cell share this name, since both can continue the same history
// step.
const char* const TypingStep = QT_TRANSLATE_NOOP("kit::DisplayBuilderTab", "Typing");

// The keys the screen takes before any shortcut of the window would.
bool isScreenShortcut(const QKeyEvent& key)
{
    return key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Cut) || key.matches(QKeySequence::Paste) ||
           key.matches(QKeySequence::SelectAll) || key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace;
}

// A key that writes text: no Ctrl, Alt or Meta, and printable characters.
bool isTyping(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key.text();
    // The empty check is needed because all_of is true for an empty text, which keys such as Shift
    // alone give.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

// Number of the rectangle's top left cell: row 2, column 3 gives 2 * ScreenColumns + 3.
int firstCell(QRect cells)
{
    return cells.top() * ScreenColumns + cells.left();
}

}  // namespace

void DisplayBuilderTab::focusScreen()
{
    cursor.place(0, false);
    showCursorCell();
    amendHistory();
    imCmbDispAll->setFocus(Qt::OtherFocusReason);
}

// One key can arrive here twice: accepting ShortcutOverride keeps Qt from running a window
// shortcut, and the key then comes again as KeyPress for screenKey. Where screenKey returns false,
// the screen control gets the key itself.
bool DisplayBuilderTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != imCmbDispAll)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride && isScreenShortcut(static_cast<QKeyEvent&>(*event))) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress)
        return screenKey(static_cast<QKeyEvent&>(*event));
    return QWidget::eventFilter(watched, event);
}

bool DisplayBuilderTab::screenKey(const QKeyEvent& key)
{
    if (moveCursor(key))
        return true;
    const QRect selected = cursor.selection();
    if (key.matches(QKeySequence::Copy)) {
        copySelection();
    } else if (key.matches(QKeySequence::Cut)) {
        // Copied before clearing, or the clipboard would receive the emptied cells.
        copySelection();
        clearCells(s.screen, selected);
        finishCellEdit(QT_TRANSLATE_NOOP("kit::DisplayBuilderTab", "Cut"));
    } else if (key.matches(QKeySequence::Paste)) {
        pasteClipboard();
    } else if (key.matches(QKeySequence::SelectAll)) {
        // The first call sets the fixed corner, the second stretches the selection to the last
        // cell of the current standard.
        cursor.place(0, false);
        cursor.place(CellCount(s.screen.standard) - 1, true);
        showCursorCell();
    } else if (key.key() == Qt::Key_Delete) {
        clearCells(s.screen, selected);
        finishCellEdit(QT_TRANSLATE_NOOP("kit::DisplayBuilderTab", "Delete"));
    } else if (key.key() == Qt::Key_Backspace) {
        eraseBackwards();
    } else if (key.key() == Qt::Key_B && key.modifiers() == Qt::ControlModifier) {
        toggleAttribute(s.screen, selected, &CellAttributes::blink);
        finishCellEdit(QT_TRANSLATE_NOOP("kit::DisplayBuilderTab", "Blink"));
    } else if (key.key() == Qt::Key_I && key.modifiers() == Qt::ControlModifier) {
        toggleAttribute(s.screen, selected, &CellAttributes::invert);
        finishCellEdit(QT_TRANSLATE_NOOP("kit::DisplayBuilderTab", "Invert"));
    } else if (key.key() == Qt::Key_F2 && key.modifiers() == Qt::NoModifier) {
        // runPicker works on s.SelectedCell, so the cursor's cell is made the selected one first.
        showCursorCell();
        runPicker(true);
    } else if (isTyping(key)) {
        typeText(key.text());
    } else {
        return false;
    }
    return true;
}

bool DisplayBuilderTab::moveCursor(const QKeyEvent& key)
{
    const bool extend = key.modifiers() & Qt::ShiftModifier;
    CursorMove how;
    switch (key.key()) {
    case Qt::Key_Left:
        how = CursorMove::Left;
        break;
    case Qt::Key_Right:
        how = CursorMove::Right;
        break;
    case Qt::Key_Up:
        how = CursorMove::Up;
        break;
    case Qt::Key_Down:
        how = CursorMove::Down;
        break;
    case Qt::Key_Home:
        how = CursorMove::RowStart;
        break;
    case Qt::Key_End:
        how = CursorMove::RowEnd;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        how = CursorMove::NextRowStart;
        break;
    default:
        return false;
    }
    // Ctrl, Alt and Meta combinations are left to screenKey. The keypad flag is let through
    // because arrows and Enter on the numeric keypad carry it.
    if (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return false;
    // Return starts a new row and drops the selection even with Shift held.
    cursor.move(how, extend && how != CursorMove::NextRowStart);
    // The next typed character starts a new history step instead of joining the text typed before
    // the move.
    typingRun = false;
    showCursorCell();
    amendHistory();
    return true;
}

void DisplayBuilderTab::showCursorCell()
{
    showCell(displayCellCentre(cursor.cell()));
}

void DisplayBuilderTab::typeText(const QString& text)
{
    bool typed = false;
    // Whole code points, so a surrogate pair counts as one character. One without a cell code is
    // skipped and the cursor stays put.
    for (char32_t character : text.toUcs4()) {
        const std::optional<std::uint8_t> code = cellCodeOf(character);
        if (!code)
            continue;
        // Drops a selection first, so typing writes at the cursor's cell and leaves the other
        // selected cells alone.
        cursor.place(cursor.cell(), false);
        s.screen.codes[cursor.cell()] = *code;
        cursor.move(CursorMove::Next, false);
        typed = true;
    }
    if (typed)
        finishCellEdit(TypingStep, true);
}

// A selection is cleared as a step of its own. Otherwise the cursor steps back and clears that
// cell as part of the typing run; where it can't step back, nothing is recorded.
void DisplayBuilderTab::eraseBackwards()
{
    if (cursor.hasSelection()) {
        clearCells(s.screen, cursor.selection());
        finishCellEdit(QT_TRANSLATE_NOOP("kit::DisplayBuilderTab", "Delete"));
        return;
    }
    if (!cursor.move(CursorMove::Previous, false))
        return;
    clearCells(s.screen, cursor.selection());
    finishCellEdit(TypingStep, true);
}

// recordEdit must see typingRun as the previous edit left it, so it is updated last. Typing A then
// B passes false and then true, making B continue A's step; a Paste afterwards passes false and
// ends the run.
void DisplayBuilderTab::finishCellEdit(const char* name, bool continuesStep)
{
    s.DisplayModified = true;
    cellShown = true;
    drawScreen();
    showCursorCell();
    recordEdit(name, continuesStep && typingRun);
    typingRun = continuesStep;
}

void DisplayBuilderTab::copySelection()
{
    const CellBlock block = copyCells(s.screen, cursor.selection());
    auto* data = new QMimeData;
    // Two forms of the same cells: pasteClipboard prefers the first, and other programs can read
    // the text. The clipboard takes ownership of data.
    data->setData(CellBlockMimeType, cellBlockBytes(block));
    data->setText(cellBlockText(block));
    QGuiApplication::clipboard()->setMimeData(data);
}

void DisplayBuilderTab::pasteClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    std::optional<CellBlock> block;
    if (data->hasFormat(CellBlockMimeType))
        block = cellBlockFromBytes(data->data(CellBlockMimeType));
    // Text is the fallback, also when the cell format is there but can't be decoded.
    if (!block && data->hasText()) {
        QString reason;
        block = cellBlockFromText(data->text(), reason);
        if (!block) {
            ShowErrorBox(tr("Error - Can't paste the text: %1").arg(reason));
            return;
        }
    }
    if (!block)
        return;
    const QRect pasted = pasteCells(s.screen, *block, firstCell(cursor.selection()));
    cursor.place(firstCell(pasted), false);
    // Selects what was pasted: a block 3 wide and 2 high from cell n ends at n + ScreenColumns +
    // 2.
    cursor.place(firstCell(pasted) + (pasted.height() - 1) * ScreenColumns + pasted.width() - 1, true);
    finishCellEdit(QT_TRANSLATE_NOOP("kit::DisplayBuilderTab", "Paste"));
}

void DisplayBuilderTab::pointerPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y)
{
    if (button != Qt::LeftButton)
        return;
    const std::optional<int> cell = displayScreenCellAt(QPoint(x, y));
    dragStart = cell ? *cell : -1;
    // Kept for imCmbDispAllClick, which is told neither the button nor the modifiers.
    clickExtends = modifiers.testFlag(Qt::ShiftModifier);
}

void DisplayBuilderTab::pointerMoved(int x, int y)
{
    const std::optional<int> cell = displayScreenCellAt(QPoint(x, y));
    // Skips moves that change nothing. Dragging from cell 5 to 7 selects once; further moves
    // inside 7 return here, and going back to 5 goes on and shrinks the selection to one cell.
    if (dragStart == -1 || !cell || (*cell == cursor.cell() && cursor.hasSelection() == (*cell != dragStart)))
        return;
    cursor.place(dragStart, false);
    cursor.place(*cell, true);
    // The click that follows the release places the cursor again; extending then keeps the dragged
    // selection.
    clickExtends = cursor.hasSelection();
    showCell(displayCellCentre(*cell));
    amendHistory();
}

}  // namespace kit
