// File > Recent Files: the screens and fonts last opened or saved, each kind its own list kept
// in the settings file; choosing one opens it in its builder after the builder's question about
// unsaved data.
#include "kit/shell/main_window.h"

#include "kit/display/tab/display_builder_tab.h"
#include "kit/font/tab/character_builder_tab.h"
#include "kit/messages/error_box.h"
#include "ui/object_name.h"
#include "ui/page_control.h"
#include "kit/settings/settings_path.h"
#include "kit/shell/recent_files.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace kit {

namespace {

// These names tie what is saved to what is loaded: remember() and fillRecentFilesMenu() both use
// them, and changing one would make the list already stored under it disappear from the menu.
const QString ScreensSection = QStringLiteral("RecentScreens");
const QString FontsSection = QStringLiteral("RecentFonts");

// Reads the stored list, puts the file first and writes the list back; no copy is kept in memory.
// If saving fails, the user gets a warning and nothing else changes.
void remember(const QString& section, const QString& fileName)
{
    // Made absolute so that a file reached by a relative path matches its earlier entry, and so
    // that the entry still works when the working folder differs in a later run.
    const QString file = QFileInfo(fileName).absoluteFilePath();
    const QString settings = settingsFilePath();
    const SaveResult saved =
        saveRecentFiles(settings, section, withRecentFile(loadRecentFiles(settings, section), file));
    if (!saved)
        showWarningBox(failedSaveMessage(
            QCoreApplication::translate("kit::TForm1", "The recent files cannot be kept in %1").arg(settings), saved));
}

}  // namespace

// Runs after createMenus(), whose File menu and Exit item it builds on.
void TForm1::createRecentFilesMenu()
{
    menuFileRecent = ui::named(new QMenu(tr("Recent &Files"), this), "menuFileRecent");
    menuFile->insertMenu(menuFileExit, menuFileRecent);
    // Both insertions go directly before Exit, so the order becomes Recent Files, separator, Exit.
    menuFile->insertSeparator(menuFileExit);
    // Refilled at each opening, so the menu shows what the settings file holds at that moment.
    connect(menuFileRecent, &QMenu::aboutToShow, this, &TForm1::fillRecentFilesMenu);
    connect(tbCharMem, &DisplayBuilderTab::fileUsed, this, [](const QString& file) { remember(ScreensSection, file); });
}

void TForm1::rememberFontFiles(CharacterBuilderTab& builder)
{
    connect(&builder, &CharacterBuilderTab::fileUsed, this, [](const QString& file) { remember(FontsSection, file); });
}

void TForm1::fillRecentFilesMenu()
{
    // Also deletes the old items, which the menu owns, along with their connections.
    menuFileRecent->clear();
    // Counts on across both lists: after three screens the first font is number 4.
    int number = 0;
    const auto addList = [this, &number](const QString& section, ProgramArguments::FileKind kind) {
        for (const QString& file : loadRecentFiles(settingsFilePath(), section)) {
            ++number;
            // A single "&" would be taken as an access key mark, so "A&B.kdm" becomes "A&&B.kdm"
            // and is shown as "A&B.kdm".
            const QString label = QFileInfo(file).fileName().replace('&', "&&");
            QAction* item =
                menuFileRecent->addAction(number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(label) : label);
            item->setToolTip(QDir::toNativeSeparators(file));
            item->setStatusTip(item->toolTip());
            // The file name is captured by value, because the loop's reference is gone by the time
            // the item is clicked.
            connect(item, &QAction::triggered, this, [this, kind, file] { openRecentFile(kind, file); });
        }
    };
    addList(ScreensSection, ProgramArguments::FileKind::Screen);
    // With screens but no fonts this separator ends up last, where QMenu hides it by default.
    if (number > 0)
        menuFileRecent->addSeparator();
    addList(FontsSection, ProgramArguments::FileKind::Font);
    if (number == 0)
        menuFileRecent->addAction(tr("No files yet"))->setEnabled(false);
    // QMenu shows no tooltips unless told to; here they tell apart files of the same name in
    // different folders.
    menuFileRecent->setToolTipsVisible(true);
}

void TForm1::openRecentFile(ProgramArguments::FileKind kind, const QString& file)
{
    const bool font = kind == ProgramArguments::FileKind::Font;
    pgTabs->setActivePage(font ? FONT_BUILDER_PAGE : DISPLAY_BUILDER_PAGE);
    // Called directly so that the work for a page change is done before the builder asks its
    // question and opens the file.
    pgTabsChange();
    if (font)
        tbFontMem->openFontFileAsking(file);
    else
        tbCharMem->openScreenFileAsking(file);
}

}  // namespace kit
