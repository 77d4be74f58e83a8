// Undo and redo in the Display Memory File Builder: each edit of the screen is a step, and a
// step back puts the screen and its selected cell as they were.
#include "kit/display/tab/display_builder_tab.h"

#include "kit/builder/zoomed_image_control.h"

#include <QApplication>
#include <QComboBox>

namespace kit {

DisplayBuilderHistory::State DisplayBuilderTab::currentState() const
{
    return {s.screen, {s.SelectedCell, s.screenClick, cbCmbCharBg->isEnabled()}, s.DisplayModified};
}

void DisplayBuilderTab::startHistory()
{
    typingRun = false;
    history.Start(currentState());
    emit historyChanged();
}

void DisplayBuilderTab::recordEdit(const char* name, bool continuesStep)
{
    history.record(currentState(), name, continuesStep);
    emit historyChanged();
}

void DisplayBuilderTab::amendHistory()
{
    history.amend(currentState().view);
}

void DisplayBuilderTab::undo()
{
    if (const auto* state = history.undo())
        restore(*state);
    emit historyChanged();
}

void DisplayBuilderTab::redo()
{
    if (const auto* state = history.redo())
        restore(*state);
    emit historyChanged();
}

void DisplayBuilderTab::restore(const DisplayBuilderHistory::State& state)
{
    // The redraw disables the attribute boxes for a moment; the focus must not wander off to
    // the next field meanwhile.
    QWidget* focused = QApplication::focusWidget();
    const bool focusHere = focused && isAncestorOf(focused);
    if (focusHere)
        imCmbDispAll->setFocus(Qt::OtherFocusReason);
    s.screen = state.content;
    s.DisplayModified = state.modified;
    s.SelectedCell = state.view.SelectedCell;
    s.screenClick = state.view.screenClick;
    typingRun = false;
    RefreshDisplayBuilder();
    if (s.SelectedCell != -1)
        cursor.place(s.SelectedCell, false);
    if (state.view.cellShown)
        showCell(s.screenClick);
    if (focusHere && focused->isEnabled())
        focused->setFocus(Qt::OtherFocusReason);
}

}  // namespace kit
