// Undo and redo in the Display Memory File Builder: each edit of the screen is a step, and a
// step back puts the screen and its selected cell as they were.
#include "display/tab/display_builder_tab.h"

#include "builder/zoomed_image_control.h"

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
    emit HistoryChanged();
}

void DisplayBuilderTab::recordEdit(const char* name, bool continuesStep)
{
    history.Record(currentState(), name, continuesStep);
    emit HistoryChanged();
}

void DisplayBuilderTab::amendHistory()
{
    history.Amend(currentState().view);
}

void DisplayBuilderTab::Undo()
{
    if (const auto* state = history.Undo())
        restore(*state);
    emit HistoryChanged();
}

void DisplayBuilderTab::Redo()
{
    if (const auto* state = history.Redo())
        restore(*state);
    emit HistoryChanged();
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
