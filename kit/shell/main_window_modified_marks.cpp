// What the window shows of unsaved builder data: a mark after the name of each builder's tab
// while its file has unsaved edits, and Qt's modified mark in the title while either has.
#include "kit/shell/main_window.h"

#include "kit/display/tab/display_builder_tab.h"
#include "kit/font/tab/character_builder_tab.h"
#include "ui/page_control.h"

namespace kit {

namespace {

const QString TabMark = QStringLiteral(" *");
// Qt shows it as "*" while the window is modified and leaves it out otherwise.
const QString TitleMark = QStringLiteral(" [*]");

void markTab(ui::PageControl& pages, int page, bool modified)
{
    QString text = pages.tabText(page);
    if (text.endsWith(TabMark))
        text.chop(TabMark.size());
    pages.setTabText(page, modified ? text + TabMark : text);
}

}  // namespace

void TForm1::connectModifiedMarks()
{
    connect(tbCharMem, &DisplayBuilderTab::historyChanged, this, &TForm1::updateModifiedMarks);
    updateModifiedMarks();
}

void TForm1::updateModifiedMarks()
{
    markTab(*pgTabs, DISPLAY_BUILDER_PAGE, DisplayModified());
    markTab(*pgTabs, FONT_BUILDER_PAGE, FontModified());
    const bool modified = FontModified() || DisplayModified();
    // The title holds the placeholder only while it is needed, so that it reads as it always
    // did while nothing is unsaved.
    QString title = windowTitle();
    title.remove(TitleMark);
    if (modified) {
        setWindowTitle(title + TitleMark);
        setWindowModified(true);
    } else {
        setWindowModified(false);
        setWindowTitle(title);
    }
}

void TForm1::keepModifiedMark()
{
    // A caption set from outside, as the connection dialog's, keeps the mark.
    if (isWindowModified() && !windowTitle().contains(TitleMark))
        setWindowTitle(windowTitle() + TitleMark);
}

}  // namespace kit
