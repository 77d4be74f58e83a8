// The Edit menu: undo and redo in the builder of the active page, each builder with its own
// history.
#include "shell/main_window.h"

#include "display/tab/display_builder_tab.h"
#include "font/tab/character_builder_tab.h"
#include "page_control.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace kit {

void TForm1::createEditMenu()
{
    menuEdit = menuBar()->addMenu(tr("&Edit"));
    menuEditUndo = menuEdit->addAction(tr("&Undo"));
    menuEditUndo->setShortcut(QKeySequence("Ctrl+Z"));
    menuEditRedo = menuEdit->addAction(tr("&Redo"));
    menuEditRedo->setShortcuts({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
}

void TForm1::connectEditMenu()
{
    connect(menuEditUndo, &QAction::triggered, this, &TForm1::menuEditUndoClick);
    connect(menuEditRedo, &QAction::triggered, this, &TForm1::menuEditRedoClick);
    connect(pgTabs, &ui::PageControl::Change, this, &TForm1::updateEditMenu);
    connect(tbCharMem, &DisplayBuilderTab::HistoryChanged, this, &TForm1::updateEditMenu);
    updateEditMenu();
}

void TForm1::updateEditMenu()
{
    const int page = pgTabs->currentIndex();
    menuEditUndo->setEnabled((page == DISPLAY_BUILDER_PAGE && tbCharMem->CanUndo()) ||
                             (page == FONT_BUILDER_PAGE && tbFontMem->CanUndo()));
    menuEditRedo->setEnabled((page == DISPLAY_BUILDER_PAGE && tbCharMem->CanRedo()) ||
                             (page == FONT_BUILDER_PAGE && tbFontMem->CanRedo()));
    // The display builder names its steps of the keyboard: "Undo Typing".
    const bool display = page == DISPLAY_BUILDER_PAGE;
    const auto named = [](const QString& item, const QString& step) {
        return step.isEmpty() ? item : item + ' ' + step;
    };
    menuEditUndo->setText(named(tr("&Undo"), display ? tbCharMem->UndoName() : QString()));
    menuEditRedo->setText(named(tr("&Redo"), display ? tbCharMem->RedoName() : QString()));
}

void TForm1::menuEditUndoClick()
{
    const int page = pgTabs->currentIndex();
    if (page == DISPLAY_BUILDER_PAGE)
        tbCharMem->Undo();
    else if (page == FONT_BUILDER_PAGE)
        tbFontMem->Undo();
}

void TForm1::menuEditRedoClick()
{
    const int page = pgTabs->currentIndex();
    if (page == DISPLAY_BUILDER_PAGE)
        tbCharMem->Redo();
    else if (page == FONT_BUILDER_PAGE)
        tbFontMem->Redo();
}

}  // namespace kit
