/*
 * Runs the page where a font is edited glyph by glyph. A click in the character list copies a
 * glyph from s.font into s.EditBuffer; the zoomed editor and the glyph tools change the buffer,
 * and btFontUpdateClick copies it back, so an edit reaches the font, a file or an upload only
 * through that button. Two flags follow this, CharacterModified for the buffer and FontModified
 * for the font, and each guards a question before work is dropped. Pointer positions arrive with
 * mouse moves and are kept for the clicks that follow. Edits change state and pictures first and
 * enter the history after that.
 */
#include "kit/font/tab/character_builder_tab.h"

#include "kit/builder/builder_messages.h"
#include "kit/builder/builder_questions.h"
#include "kit/builder/character_list_box.h"
#include "kit/builder/timed_dialog.h"
#include "kit/builder/zoomed_image_control.h"
#include "kit/font/default_files.h"
#include "kit/font/glyph_rendering.h"
#include "kit/font/kcm_file.h"
#include "kit/font/tab/glyph_tools.h"
#include "kit/font/tab/legend_box.h"
#include "ui/image_control.h"
#include "ui/object_name.h"
#include "kit/messages/error_box.h"
#include "kit/messages/file_messages.h"

#include <QCoreApplication>
#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit {

namespace {

const char* const FontFilter =
    QT_TRANSLATE_NOOP("kit::CharacterBuilderTab", "Torva KRT2910 Character Memory File (*.kcm)");
const char* const FontSheetFilter = QT_TRANSLATE_NOOP("kit::CharacterBuilderTab", "Font Sheet (*.png)");
const char* const TrueTypeFilter =
    QT_TRANSLATE_NOOP("kit::CharacterBuilderTab", "TrueType and OpenType Fonts (*.ttf *.otf)");
const char* const EraseQuestion =
    QT_TRANSLATE_NOOP("kit::CharacterBuilderTab", "This will erase the current character.\nContinue?");
const char* const NoFileText = QT_TRANSLATE_NOOP("kit::CharacterBuilderTab", "Character File:");
const char* const NoGlyphCaption = QT_TRANSLATE_NOOP("kit::CharacterBuilderTab", "Edit Character:");
const char* const UnsavedFontQuestion =
    QT_TRANSLATE_NOOP("kit::CharacterBuilderTab", "The fonts have not been saved\nContinue?");

// Row and column are the two hexadecimal digits of the code: glyph 75 is row 4, column 11, shown
// as 4B.
QString glyphCaption(int row, int column)
{
    return QCoreApplication::translate("kit::CharacterBuilderTab", " Edit Character: %1%2 ")
        .arg(QString::number(row, 16).toUpper(), QString::number(column, 16).toUpper());
}

}  // namespace

CharacterBuilderTab::CharacterBuilderTab(const CharacterBuilderMenu& menu, TfrmTimedDialog& timedDialog,
                                         QWidget* parent)
    : QWidget(parent), menu(menu), odFontOpen{FileDialog::Kind::Open, tr(FontFilter), "kcm", {}},
      sdFontSave{FileDialog::Kind::Save, tr(FontFilter), "kcm", {}},
      odSheetOpen{FileDialog::Kind::Open, tr(FontSheetFilter), "png", {}, tr("Import Font Sheet")},
      odTrueTypeOpen{FileDialog::Kind::Open, tr(TrueTypeFilter), "ttf", {}, tr("Import TrueType Font")},
      sdSheetSave{FileDialog::Kind::Save, tr(FontSheetFilter), "png", {}, tr("Export Font Sheet")},
      timedDialog(timedDialog)
{
    // The controls come first, since blankEditor paints into one and the file text goes into
    // another; startHistory comes last so that it starts from the finished page.
    buildControls();
    connectMenu();
    blankEditor();
    edFontFile->setText(tr(NoFileText));
    startHistory();
}

void CharacterBuilderTab::buildControls()
{
    lbFontFileTitle = ui::named(new QLabel(tr("Character Memory File:"), this), "lbFontFileTitle");
    QFont bold = lbFontFileTitle->font();
    bold.setBold(true);
    lbFontFileTitle->setFont(bold);
    edFontFile = ui::named(new QLineEdit(this), "edFontFile");
    edFontFile->setReadOnly(true);

    gbCharacterList = ui::named(new QGroupBox(tr(" Character List "), this), "gbCharacterList");
    imFontAll = ui::named(fillCharacterListBox(*gbCharacterList), "imFontAll");
    imFontAll->setToolTip(tr("Click on font character to edit."));

    gbFontZoom = ui::named(new QGroupBox(tr(" Edit Character: "), this), "gbFontZoom");
    imFontZoom =
        ui::named(new ZoomedImageControl(GlyphEditorSize.width(), GlyphEditorSize.height(), gbFontZoom), "imFontZoom");
    imFontZoom->setToolTip(tr("Click on pixel to change color."));
    btFontUpdate = ui::named(new QPushButton(tr("Save Character"), gbFontZoom), "btFontUpdate");
    auto* zoomLayout = new QVBoxLayout(gbFontZoom);
    zoomLayout->addWidget(imFontZoom, 0, Qt::AlignHCenter);
    zoomLayout->addWidget(btFontUpdate);

    gbLegend = ui::named(new QGroupBox(tr(" Legend "), this), "gbLegend");
    fillLegendBox(*gbLegend);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(lbFontFileTitle);
    fileRow->addWidget(edFontFile, 1);
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(gbFontZoom);
    rightColumn->addWidget(gbLegend);
    rightColumn->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addWidget(gbCharacterList, 0, Qt::AlignTop);
    body->addLayout(rightColumn);
    body->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addLayout(body);
    layout->addStretch(1);

    // Click carries no position, so each move stores the pointer for the click handlers.
    connect(imFontAll, &ui::ImageControl::MouseMove, this,
            [this](Qt::KeyboardModifiers, int x, int y) { imFontAllMouseMove(x, y); });
    connect(imFontAll, &ui::ImageControl::mouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers shift, int, int) {
                // Shift is noted at the press because the click handler is not given it either.
                extendingSelection = shift.testFlag(Qt::ShiftModifier);
            });
    connect(imFontAll, &ui::ImageControl::Click, this, &CharacterBuilderTab::imFontAllClick);
    connect(imFontZoom, &ui::ImageControl::MouseMove, this, [this](Qt::KeyboardModifiers, int x, int y) {
        imFontZoomMouseMove(x, y);
        editorDragged(QPoint(x, y));
    });
    connect(
        imFontZoom, &ui::ImageControl::mouseDown, this,
        [this](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) { editorPressed(button, QPoint(x, y)); });
    connect(imFontZoom, &ui::ImageControl::mouseUp, this, &CharacterBuilderTab::editorReleased);
    connect(imFontZoom, &ui::ImageControl::Click, this, &CharacterBuilderTab::imFontZoomClick);
    connect(imFontZoom, &ui::ImageControl::dblClick, this, &CharacterBuilderTab::imFontZoomClick);
    connect(btFontUpdate, &QPushButton::clicked, this, &CharacterBuilderTab::btFontUpdateClick);
}

void CharacterBuilderTab::connectMenu()
{
    // Each row ties a menu item to its handler; a new item needs a row here and, to be switched
    // with the page, a place in pgTabsChange.
    const std::pair<QAction*, void (CharacterBuilderTab::*)()> handlers[] = {
        {menu.menuFileKCMOpen, &CharacterBuilderTab::menuFileKCMOpenClick},
        {menu.menuFileKCMSave, &CharacterBuilderTab::menuFileKCMSaveClick},
        {menu.menuFileKCMSaveAs, &CharacterBuilderTab::menuFileKCMSaveAsClick},
        {menu.menuKCMSetAllWhite, &CharacterBuilderTab::menuKCMSetAllWhiteClick},
        {menu.menuKCMSetAllBlack, &CharacterBuilderTab::menuKCMSetAllBlackClick},
        {menu.menuKCMSetAllTransparent, &CharacterBuilderTab::menuKCMSetAllTransparentClick},
        {menu.menuKCMInvertColors, &CharacterBuilderTab::menuKCMInvertColorsClick},
        {menu.menuKCMFlipVertical, &CharacterBuilderTab::menuKCMFlipVerticalClick},
        {menu.menuKCMFlipHorizontal, &CharacterBuilderTab::menuKCMFlipHorizontalClick},
        {menu.menuKCMCopy, &CharacterBuilderTab::menuKCMCopyClick},
        {menu.menuKCMPaste, &CharacterBuilderTab::menuKCMPasteClick},
        {menu.menuKCMClearAllData, &CharacterBuilderTab::menuKCMClearAllDataClick},
        {menu.menuKCMImportSheet, &CharacterBuilderTab::menuKCMImportSheetClick},
        {menu.menuKCMImportTrueType, &CharacterBuilderTab::menuKCMImportTrueTypeClick},
        {menu.menuKCMExportSheet, &CharacterBuilderTab::menuKCMExportSheetClick},
        {menu.menuKCMUploadSelected, &CharacterBuilderTab::menuKCMUploadSelectedClick},
    };
    for (const auto& [item, handler] : handlers)
        connect(item, &QAction::triggered, this, handler);
}

// Reads into an image of its own and returns nothing on failure, after the file's message and the
// builder's own; half-read pixels never reach a font in use.
std::optional<CharacterPixelImage> readDefaultFont()
{
    CharacterPixelImage loaded{};
    if (!showFailure(LoadCharacterPixels(loaded, defaultFilePath(DefaultFontFileName)))) {
        showBuilderInitializingError(QT_TRANSLATE_NOOP("kit::Builder", "Character Memory"));
        return std::nullopt;
    }
    return loaded;
}

void CharacterBuilderTab::loadDefaultFont()
{
    if (const std::optional<CharacterPixelImage> font = readDefaultFont())
        useDefaultFont(*font);
}

void CharacterBuilderTab::useDefaultFont(const CharacterPixelImage& font)
{
    s.font = font;
    redrawList();
    // sdFontSave.FileName is not set, so a first Save asks for a name instead of writing over the
    // default file.
    edFontFile->setText(defaultFilePath(DefaultFontFileName));
    startHistory();
}

// Sets the menu for the page now shown. The tools need a selected glyph, Paste a filled clipboard
// and the upload a connected kit, each on top of this page being active.
void CharacterBuilderTab::pgTabsChange(PageShown shown)
{
    const bool active = shown == PageShown::OwnPage;
    menu.menuKCMTools->menuAction()->setEnabled(true);
    for (QAction* tool : glyphToolsBesidesPaste())
        tool->setEnabled(active && s.SelectedCharacter != -1);
    menu.menuKCMPaste->setEnabled(active && s.ClipboardFilled);
    for (QAction* item :
         {menu.menuKCMClearAllData, menu.menuKCMImportSheet, menu.menuKCMImportTrueType, menu.menuKCMExportSheet})
        item->setEnabled(active);
    menu.menuKCMUploadSelected->setEnabled(active && kitConnected);
    // On the register access page the file items and their shortcuts stay as the page before left
    // them.
    if (shown == PageShown::RegisterAccess)
        return;
    for (QAction* file : {menu.menuFileKCMOpen, menu.menuFileKCMSave, menu.menuFileKCMSaveAs})
        file->setEnabled(active);
    menu.menuFileKCMSave->setShortcut(active ? QKeySequence("Ctrl+S") : QKeySequence());
    menu.menuFileKCMOpen->setShortcut(active ? QKeySequence(QKeySequence::Open) : QKeySequence());
}

void CharacterBuilderTab::imFontAllMouseMove(int x, int y)
{
    s.listPointer = QPoint(x, y);
}

// Picks the glyph to edit, or with Shift stretches the selection from that glyph to the one
// clicked. A click beside the glyphs drops the selection. Stretching leaves the editor on the
// first glyph and asks nothing, as the edit buffer stays.
void CharacterBuilderTab::imFontAllClick()
{
    const QPoint pointer = s.listPointer;
    const std::optional<int> glyph = characterListGlyphAt(pointer);
    if (glyph && extendingSelection && s.SelectedCharacter != -1) {
        // The old range is unframed before SelectionEnd moves, because the frames are worked out
        // from it: going from 65-70 to 65-67 would otherwise leave 68 to 70 white.
        drawSelectedGlyphFrames(false);
        s.SelectionEnd = *glyph;
        drawSelectedGlyphFrames(true);
        imFontAll->update();
        return;
    }
    if (!glyph) {
        s.SelectedCharacter = -1;
        s.SelectionEnd = -1;
        amendHistory();
        return;
    }
    const bool editsDropped = s.CharacterModified;
    if (editsDropped && !warningGoesOn(tr("Character has not been saved\nContinue?")))
        return;
    setGlyphToolsEnabled(true);
    menu.menuKCMPaste->setEnabled(s.ClipboardFilled);
    // (-1, -1) is the value before the first click. The old frames must go while SelectedCharacter
    // and SelectionEnd still name the old range.
    if (s.listClick != QPoint(-1, -1))
        drawSelectedGlyphFrames(false);
    s.SelectionEnd = -1;
    s.listClick = pointer;
    drawSelectionFrame(imFontAll->picture(), characterListFrame(pointer), true);
    imFontAll->update();
    s.SelectedCharacter = *glyph;
    s.CharacterModified = false;
    LoadGlyphIntoEditor(imFontZoom->picture(), s.SelectedCharacter, s.font, s.EditBuffer);
    editorBlank = false;
    imFontZoom->update();
    gbFontZoom->setTitle(glyphCaption(s.SelectedCharacter / 16, s.SelectedCharacter % 16));
    // Dropping edits is a step of its own in the history; merely choosing a glyph amends the
    // current state.
    if (editsDropped)
        recordEdit();
    else
        amendHistory();
}

void CharacterBuilderTab::imFontZoomMouseMove(int x, int y)
{
    s.editorPointer = QPoint(x, y);
}

void CharacterBuilderTab::imFontZoomClick()
{
    // A drag has painted its pixels already. editorReleased clears the flag, so this relies on
    // Click arriving before mouseUp; in the other order the last pixel would step once more.
    if (dragPainted)
        return;
    const QPoint pointer = s.editorPointer;
    if (s.SelectedCharacter == -1 || pointer.x() == -1 || pointer.y() == -1)
        return;
    setUpdateButtonBold(true);
    const std::optional<QPoint> pixel = glyphEditorPixelAt(pointer);
    if (!pixel)
        return;
    s.CharacterModified = true;
    PixelCode& code = s.EditBuffer[glyphPixelIndex(pixel->x(), pixel->y())];
    code = nextPixelCode(code);
    // Squares lie 13 apart, 12 plus a grid line, after a one-pixel edge: pixel (11, 17) starts at
    // (144, 222) and ends at (155, 233), inside the 157 x 235 picture.
    QPainter(&imFontZoom->picture())
        .fillRect(pixel->x() * 13 + 1, pixel->y() * 13 + 1, 12, 12, QColor::fromRgb(pixelColour(code)));
    imFontZoom->update();
    recordEdit();
}

// Sets the pixel in buffer and picture only; the flags and the history are left to the caller, so
// a drag can paint many pixels as one edit.
void CharacterBuilderTab::paintEditorPixel(QPoint pixel, PixelCode code)
{
    s.EditBuffer[glyphPixelIndex(pixel.x(), pixel.y())] = code;
    QPainter(&imFontZoom->picture())
        .fillRect(pixel.x() * 13 + 1, pixel.y() * 13 + 1, 12, 12, QColor::fromRgb(pixelColour(code)));
    imFontZoom->update();
}

// Arms a drag without painting, as the press may turn out to be a plain click, which
// imFontZoomClick handles. The old drag is cleared before the checks, so a press with another
// button or beside the pixels leaves none armed.
void CharacterBuilderTab::editorPressed(Qt::MouseButton button, QPoint position)
{
    dragPixel.reset();
    dragPainted = false;
    if (button != Qt::LeftButton || s.SelectedCharacter == -1)
        return;
    dragPixel = glyphEditorPixelAt(position);
    if (dragPixel)
        dragCode = nextPixelCode(s.EditBuffer[glyphPixelIndex(dragPixel->x(), dragPixel->y())]);
}

void CharacterBuilderTab::editorDragged(QPoint position)
{
    if (!dragPixel)
        return;
    const std::optional<QPoint> pixel = glyphEditorPixelAt(position);
    // Nothing is painted until the pointer reaches a second pixel. Grid lines and positions
    // outside are passed over without ending the drag.
    if (!pixel || (*pixel == *dragPixel && !dragPainted))
        return;
    if (!dragPainted) {
        // The pixel pressed takes the colour a click would have given it, and so does every
        // pixel the pointer then passes over.
        paintEditorPixel(*dragPixel, dragCode);
        dragPainted = true;
        setUpdateButtonBold(true);
        s.CharacterModified = true;
    }
    paintEditorPixel(*pixel, dragCode);
}

void CharacterBuilderTab::editorReleased()
{
    dragPixel.reset();
    if (!dragPainted)
        return;
    dragPainted = false;
    // One record for the whole drag, so it counts as a single edit.
    recordEdit();
}

void CharacterBuilderTab::btFontUpdateClick()
{
    if (s.SelectedCharacter == -1) {
        ShowErrorBox(tr("No character is selected.\nClick on a character in the Character List first."));
        return;
    }
    s.CharacterModified = false;
    s.FontModified = true;
    // A glyph's 216 pixels lie together in the font: glyph 75 starts at 75 * 216 = 16200. Both
    // arrays must keep the same pixel order for this copy.
    std::copy(s.EditBuffer.begin(), s.EditBuffer.end(), s.font.begin() + s.SelectedCharacter * GlyphPixelCount);
    redrawList();
    setUpdateButtonBold(false);
    drawSelectedGlyphFrames(true);
    imFontAll->update();
    recordEdit();
}

void CharacterBuilderTab::openFontFileAsking(const QString& fileName)
{
    if (s.FontModified && !warningGoesOn(tr(UnsavedFontQuestion)))
        return;
    openFontFile(fileName);
}

void CharacterBuilderTab::menuFileKCMOpenClick()
{
    if (s.FontModified && !warningGoesOn(tr(UnsavedFontQuestion)))
        return;
    if (!odFontOpen.execute())
        return;
    openFontFile(odFontOpen.FileName);
}

void CharacterBuilderTab::openFontFile(const QString& fileName)
{
    // Read into a copy, since a read that fails midway leaves its image partly changed; s.font and
    // the page then stay as they were.
    CharacterPixelImage loaded = s.font;
    if (!showFailure(LoadCharacterPixels(loaded, fileName)))
        return;
    s.font = loaded;
    redrawList();
    gbFontZoom->setTitle(tr(NoGlyphCaption));
    edFontFile->setText(fileName);
    // Reset so that a click before the next move finds no glyph or pixel at the old place.
    s.listPointer = s.editorPointer = QPoint(-1, -1);
    s.SelectedCharacter = -1;
    s.SelectionEnd = -1;
    s.FontModified = s.CharacterModified = false;
    blankEditor();
    sdFontSave.FileName = fileName;
    setGlyphToolsEnabled(false);
    startHistory();
    emit fileUsed(fileName);
}

// Asks before the dialog, so a refusal spares choosing a file; false from either means the import
// stops.
bool CharacterBuilderTab::importGoesOn(FileDialog& dialog)
{
    if (s.FontModified && !warningGoesOn(tr(UnsavedFontQuestion)))
        return false;
    return dialog.execute();
}

// Puts a whole new font in place. Unlike openFontFile it marks the font modified, keeps the file
// name for Save and calls recordEdit instead of startHistory.
void CharacterBuilderTab::replaceFont(const CharacterPixelImage& font)
{
    s.font = font;
    redrawList();
    gbFontZoom->setTitle(tr(NoGlyphCaption));
    s.listPointer = s.editorPointer = QPoint(-1, -1);
    s.SelectedCharacter = -1;
    s.SelectionEnd = -1;
    s.FontModified = true;
    s.CharacterModified = false;
    blankEditor();
    setGlyphToolsEnabled(false);
    recordEdit();
}

void CharacterBuilderTab::menuFileKCMSaveClick()
{
    if (sdFontSave.FileName.isEmpty()) {
        menuFileKCMSaveAsClick();
        return;
    }
    saveFontTo(sdFontSave.FileName);
}

void CharacterBuilderTab::menuFileKCMSaveAsClick()
{
    const QString previousName = sdFontSave.FileName;
    if (!sdFontSave.execute())
        return;
    if (QFileInfo::exists(sdFontSave.FileName) && !warningGoesOn(tr("Overwrite?"))) {
        // The dialog has already put in the refused name; left there, the next Save would
        // overwrite that file without asking.
        sdFontSave.FileName = previousName;
        return;
    }
    if (saveFontTo(sdFontSave.FileName))
        edFontFile->setText(sdFontSave.FileName);
}

bool CharacterBuilderTab::saveFontTo(const QString& fileName)
{
    if (!showFailure(SaveCharacterPixels(s.font, fileName))) {
        // Forgets the name that failed, so the next Save asks for one.
        sdFontSave.FileName.clear();
        return false;
    }
    s.CharacterModified = s.FontModified = false;
    history.saved(s.font);
    emit historyChanged();
    emit fileUsed(fileName);
    timedDialog.exec();
    return true;
}

void CharacterBuilderTab::menuKCMSetAllWhiteClick()
{
    eraseGlyph(PixelCode::White);
}

void CharacterBuilderTab::menuKCMSetAllBlackClick()
{
    eraseGlyph(PixelCode::Black);
}

void CharacterBuilderTab::menuKCMSetAllTransparentClick()
{
    eraseGlyph(PixelCode::Transparent);
}

// This tool and the two flips run without the question that filling and pasting ask.
void CharacterBuilderTab::menuKCMInvertColorsClick()
{
    invertColors(s.EditBuffer);
    finishGlyphTool();
}

void CharacterBuilderTab::menuKCMFlipVerticalClick()
{
    flipVertically(s.EditBuffer);
    finishGlyphTool();
}

void CharacterBuilderTab::menuKCMFlipHorizontalClick()
{
    flipHorizontally(s.EditBuffer);
    finishGlyphTool();
}

// Takes the glyph from the edit buffer, so edits not yet saved to the font are copied too.
// ClipboardFilled lets imFontAllClick and pgTabsChange enable Paste later. No glyph changes, so
// nothing is recorded.
void CharacterBuilderTab::menuKCMCopyClick()
{
    s.CharacterClipboard = s.EditBuffer;
    menu.menuKCMPaste->setEnabled(true);
    s.ClipboardFilled = true;
}

void CharacterBuilderTab::menuKCMPasteClick()
{
    if (!confirmationGoesOn(tr(EraseQuestion)))
        return;
    s.EditBuffer = s.CharacterClipboard;
    finishGlyphTool();
}

void CharacterBuilderTab::menuKCMClearAllDataClick()
{
    if (!confirmationGoesOn(tr("This will clear the entire Character Memory Builder.\nContinue?")))
        return;
    CharacterPixelImage cleared;
    cleared.fill(PixelCode::Transparent);
    replaceFont(cleared);
}

void CharacterBuilderTab::eraseGlyph(PixelCode colour)
{
    if (!confirmationGoesOn(tr(EraseQuestion)))
        return;
    s.EditBuffer.fill(colour);
    finishGlyphTool();
}

// The common end of the tools that change the edit buffer: call it after the change, as it redraws
// the editor from the buffer and records the result. The font itself stays as it is until
// btFontUpdateClick.
void CharacterBuilderTab::finishGlyphTool()
{
    setUpdateButtonBold(true);
    s.CharacterModified = true;
    DrawGlyphZoom(imFontZoom->picture(), s.EditBuffer);
    editorBlank = false;
    imFontZoom->update();
    recordEdit();
}

void CharacterBuilderTab::setGlyphToolsEnabled(bool enabled)
{
    for (QAction* tool : glyphToolsBesidesPaste())
        tool->setEnabled(enabled);
    // Paste is switched off with the others but not on, because it also needs a filled clipboard;
    // the caller decides that.
    if (!enabled)
        menu.menuKCMPaste->setEnabled(false);
}

std::array<QAction*, 7> CharacterBuilderTab::glyphToolsBesidesPaste() const
{
    return {menu.menuKCMSetAllWhite,  menu.menuKCMSetAllBlack,  menu.menuKCMSetAllTransparent,
            menu.menuKCMInvertColors, menu.menuKCMFlipVertical, menu.menuKCMFlipHorizontal,
            menu.menuKCMCopy};
}

void CharacterBuilderTab::setUpdateButtonBold(bool bold)
{
    QFont font = btFontUpdate->font();
    font.setBold(bold);
    btFontUpdate->setFont(font);
}

void CharacterBuilderTab::blankEditor()
{
    blankGlyphEditor(imFontZoom->picture());
    editorBlank = true;
    imFontZoom->update();
}

void CharacterBuilderTab::menuKCMUploadSelectedClick()
{
    if (s.SelectedCharacter == -1) {
        ShowErrorBox(tr("No character is selected.\nClick on a character in the Character List first."));
        return;
    }
    // Sends the stored font, so changes still in the edit buffer are not uploaded.
    emit GlyphsUploadAsked(s.font, selectedGlyphs());
}

// The selection in rising order, whichever way it was stretched: SelectedCharacter 40 with
// SelectionEnd 37 gives 37, 38, 39, 40. A SelectionEnd of -1 stands for the single glyph.
std::vector<int> CharacterBuilderTab::selectedGlyphs() const
{
    if (s.SelectedCharacter == -1)
        return {};
    const int end = s.SelectionEnd == -1 ? s.SelectedCharacter : s.SelectionEnd;
    std::vector<int> glyphs;
    for (int glyph = std::min(s.SelectedCharacter, end); glyph <= std::max(s.SelectedCharacter, end); ++glyph)
        glyphs.push_back(glyph);
    return glyphs;
}

// Only stores the state; the upload item follows when pgTabsChange next runs.
void CharacterBuilderTab::setKitConnected(bool connected)
{
    kitConnected = connected;
}

// Frames are drawn from the current selection, so take the old ones away before changing it. The
// caller updates the control.
void CharacterBuilderTab::drawSelectedGlyphFrames(bool highlighted)
{
    for (int glyph : selectedGlyphs())
        drawSelectionFrame(imFontAll->picture(), characterListGlyphFrame(glyph), highlighted);
}

// Paints the whole list, which wipes the selection frames; a caller that keeps a selection draws
// them again.
void CharacterBuilderTab::redrawList()
{
    DrawCharacterList(imFontAll->picture(), s.font);
    imFontAll->update();
}

}  // namespace kit
