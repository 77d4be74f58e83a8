// The Edit menu: undo and redo in the builder of the active page, each builder with its own
// history.
#include "kit/shell/main_window.h"

#include "kit/display/tab/display_builder_tab.h"
#include "kit/font/tab/character_builder_tab.h"
#include "ui/object_name.h"
#include "ui/page_control.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace kit {

// Called from createMenus() after the File menu is filled and before Options is added, which is
// what puts Edit second on the bar.
void TForm1::createEditMenu()
{
    menuEdit = ui::named(menuBar()->addMenu(tr("&Edit")), "menuEdit");
    menuEditUndo = ui::named(menuEdit->addAction(tr("&Undo")), "menuEditUndo");
    menuEditUndo->setShortcut(QKeySequence("Ctrl+Z"));
    menuEditRedo = ui::named(menuEdit->addAction(tr("&Redo")), "menuEditRedo");
    // Both key sequences trigger Redo; Qt shows the first one beside the item.
    menuEditRedo->setShortcuts({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
}

// Needs the actions from createEditMenu() and the pages to exist already.
void TForm1::connectEditMenu()
{
    connect(menuEditUndo, &QAction::triggered, this, &TForm1::menuEditUndoClick);
    connect(menuEditRedo, &QAction::triggered, this, &TForm1::menuEditRedoClick);
    connect(pgTabs, &ui::PageControl::Change, this, &TForm1::updateEditMenu);
    connect(tbCharMem, &DisplayBuilderTab::historyChanged, this, &TForm1::updateEditMenu);
    // None of the signals above has fired yet, so the first state is set by a direct call.
    updateEditMenu();
}

// Recomputes both items from scratch, so it can be called at any time and in any order. On a page
// that is neither builder, both items are disabled and carry their plain names.
void TForm1::updateEditMenu()
{
    const int page = pgTabs->currentIndex();
    menuEditUndo->setEnabled((page == DISPLAY_BUILDER_PAGE && tbCharMem->canUndo()) ||
                             (page == FONT_BUILDER_PAGE && tbFontMem->canUndo()));
    menuEditRedo->setEnabled((page == DISPLAY_BUILDER_PAGE && tbCharMem->canRedo()) ||
                             (page == FONT_BUILDER_PAGE && tbFontMem->canRedo()));
    // The display builder names its steps of the keyboard: "Undo Typing".
    const bool display = page == DISPLAY_BUILDER_PAGE;
    // With the item "&Undo" and the step "Typing" this gives "&Undo Typing"; an empty step leaves
    // "&Undo" with no trailing blank.
    const auto named = [](const QString& item, const QString& step) {
        return step.isEmpty() ? item : item + ' ' + step;
    };
    // Built from the bare item each time, not from the current text, so step names cannot pile up.
    menuEditUndo->setText(named(tr("&Undo"), display ? tbCharMem->undoName() : QString()));
    menuEditRedo->setText(named(tr("&Redo"), display ? tbCharMem->redoName() : QString()));
}

// The page is read at the moment of the click, and on a page without a builder nothing happens.
void TForm1::menuEditUndoClick()
{
    const int page = pgTabs->currentIndex();
    if (page == DISPLAY_BUILDER_PAGE)
        tbCharMem->undo();
    else if (page == FONT_BUILDER_PAGE)
        tbFontMem->undo();
}

void TForm1::menuEditRedoClick()
{
    const int page = pgTabs->currentIndex();
    if (page == DISPLAY_BUILDER_PAGE)
        tbCharMem->redo();
    else if (page == FONT_BUILDER_PAGE)
        tbFontMem->redo();
}

}  // namespace kit
