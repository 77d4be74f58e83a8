// Undo and redo in the Character Memory File Builder: each edit of the font or the edit buffer
// is a step, and a step back puts the font, the buffer and the page around them as they were.
#include "kit/font/tab/character_builder_tab.h"

#include "kit/builder/zoomed_image_control.h"
#include "kit/font/glyph_rendering.h"

#include <QAction>
#include <QGroupBox>

namespace kit {

CharacterBuilderHistory::State CharacterBuilderTab::currentState() const
{
    const CharacterBuilderView view{
        s.EditBuffer, s.SelectedCharacter,          s.listClick, s.CharacterModified, gbFontZoom->title(),
        editorBlank,  menu.menuKCMCopy->isEnabled()};
    return {s.font, view, s.FontModified};
}

void CharacterBuilderTab::startHistory()
{
    history.Start(currentState());
    emit historyChanged();
}

void CharacterBuilderTab::recordEdit()
{
    history.record(currentState());
    emit historyChanged();
}

void CharacterBuilderTab::amendHistory()
{
    history.amend(currentState().view);
}

void CharacterBuilderTab::undo()
{
    if (const auto* state = history.undo())
        restore(*state);
    emit historyChanged();
}

void CharacterBuilderTab::redo()
{
    if (const auto* state = history.redo())
        restore(*state);
    emit historyChanged();
}

void CharacterBuilderTab::restore(const CharacterBuilderHistory::State& state)
{
    s.font = state.content;
    s.FontModified = state.modified;
    s.EditBuffer = state.view.EditBuffer;
    s.SelectedCharacter = state.view.SelectedCharacter;
    s.listClick = state.view.listClick;
    s.SelectionEnd = -1;
    s.CharacterModified = state.view.CharacterModified;
    redrawList();
    if (s.SelectedCharacter != -1) {
        drawSelectionFrame(imFontAll->picture(), characterListFrame(s.listClick), true);
        imFontAll->update();
    }
    gbFontZoom->setTitle(state.view.editorCaption);
    if (state.view.editorBlank) {
        blankEditor();
    } else {
        DrawGlyphZoom(imFontZoom->picture(), s.EditBuffer);
        editorBlank = false;
        imFontZoom->update();
    }
    setUpdateButtonBold(s.CharacterModified);
    setGlyphToolsEnabled(state.view.glyphToolsEnabled);
    menu.menuKCMPaste->setEnabled(s.ClipboardFilled);
}

}  // namespace kit
