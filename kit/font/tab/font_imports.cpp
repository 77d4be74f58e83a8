// The Character Memory File Builder's font sheets and TrueType fonts.
#include "kit/builder/builder_questions.h"
#include "kit/font/tab/character_builder_tab.h"

#include "kit/font/font_sheet.h"
#include "kit/font/truetype_font.h"
#include "kit/files/whole_file.h"
#include "ui/dialogs.h"
#include "ui/hourglass_cursor.h"
#include "kit/messages/error_box.h"
#include "kit/messages/file_messages.h"

#include <QFileInfo>
#include <QLineEdit>

#include <memory>

namespace kit {

// The sheet is read into an image of its own, so a cancelled dialog or a failed read leaves the
// edited font as it was; replaceFont runs only on a complete result.
void CharacterBuilderTab::menuKCMImportSheetClick()
{
    if (!importGoesOn(odSheetOpen))
        return;
    const auto font = std::make_unique<CharacterPixelImage>();
    if (const FileResult read = readFontSheetFile(*font, odSheetOpen.FileName); !read) {
        ShowErrorBox(importFailureMessage(read.failure()));
        return;
    }
    replaceFont(*font);
}

void CharacterBuilderTab::menuKCMImportTrueTypeClick()
{
    if (!importGoesOn(odTrueTypeOpen))
        return;
    // The spin box's lowest choice, one below the smallest cap height, stands for "as large as fits".
    constexpr int FitsTheCell = SmallestCapHeight - 1;
    // The last choice is offered again as the starting value, with an empty trueTypeCapHeight
    // shown as FitsTheCell. Cancelling gives no number and ends the import before anything is
    // changed.
    const std::optional<int> height = ui::dialogs().number(
        tr("Import TrueType Font"), tr("Cap height in pixels, %1 to %2:").arg(SmallestCapHeight).arg(LargestCapHeight),
        trueTypeCapHeight.value_or(FitsTheCell), FitsTheCell, LargestCapHeight, tr("As large as fits the cell"));
    if (!height)
        return;
    // FitsTheCell is only a position in the spin box, not a height, so it becomes nullopt before
    // it reaches fontFromTrueTypeFile. The choice is stored before the font file is read and is
    // therefore remembered even when that read fails.
    trueTypeCapHeight = *height == FitsTheCell ? std::nullopt : height;
    const auto made = std::make_unique<FontFromFontFile>();
    FileResult read;
    {
        // The inner block ends the hourglass's lifetime before a message box can open. The current
        // font goes in as the base, so codes that are not drawn keep their present glyphs.
        const ui::HourglassCursor hourglass;
        read = fontFromTrueTypeFile(*made, odTrueTypeOpen.FileName, state().font, trueTypeCapHeight);
    }
    if (!read) {
        ShowErrorBox(importFailureMessage(read.failure()));
        return;
    }
    replaceFont(made->font);
    // The font is no longer the file's: a save asks for a name rather than overwrite that file.
    sdFontSave.FileName.clear();
    edFontFile->setText(QString());
    if (!made->keptCodes.empty())
        showWarningBox(keptCodesNote(made->keptCodes));
}

void CharacterBuilderTab::menuKCMExportSheetClick()
{
    // The dialog puts the chosen name in FileName. When the user declines to overwrite, the
    // earlier name goes back, so the refused file is not left as the current export name.
    const QString previousName = sdSheetSave.FileName;
    if (!sdSheetSave.execute())
        return;
    if (QFileInfo::exists(sdSheetSave.FileName) && !warningGoesOn(tr("Overwrite?"))) {
        sdSheetSave.FileName = previousName;
        return;
    }
    const SaveResult saved = saveWholeFile(sdSheetSave.FileName, fontSheetPng(state().font, 1), Durability::Synced);
    if (!saved)
        ShowErrorBox(
            failedSaveMessage(tr("Error - Can't save to font sheet file: %1").arg(sdSheetSave.FileName), saved));
}

}  // namespace kit
