#pragma once

#include "kit/builder/file_dialog.h"
#include "kit/builder/page_shown.h"
#include "kit/font/character_images.h"
#include "kit/font/tab/character_builder_history.h"

#include <QPoint>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace kit {

class TfrmTimedDialog;
class ZoomedImageControl;

// What the Character Memory File Builder keeps between events.
struct CharacterBuilderState {
    CharacterPixelImage font{};
    GlyphPixels EditBuffer{};
    GlyphPixels CharacterClipboard{};
    int SelectedCharacter = -1;
    // The other end of the glyphs chosen for an upload with Shift and a click; -1 for the
    // selected glyph alone.
    int SelectionEnd = -1;
    QPoint listPointer{-1, -1};
    QPoint listClick{-1, -1};
    QPoint editorPointer{-1, -1};
    bool FontModified = false;
    bool CharacterModified = false;
    bool ClipboardFilled = false;
};

// The main window's menu items of the builder: the page runs their handlers and enables them.
struct CharacterBuilderMenu {
    QAction* menuFileKCMOpen;
    QAction* menuFileKCMSave;
    QAction* menuFileKCMSaveAs;
    QMenu* menuKCMTools;
    QAction* menuKCMSetAllWhite;
    QAction* menuKCMSetAllBlack;
    QAction* menuKCMSetAllTransparent;
    QAction* menuKCMInvertColors;
    QAction* menuKCMFlipVertical;
    QAction* menuKCMFlipHorizontal;
    QAction* menuKCMCopy;
    QAction* menuKCMPaste;
    QAction* menuKCMClearAllData;
    QAction* menuKCMImportSheet;
    QAction* menuKCMImportTrueType;
    QAction* menuKCMExportSheet;
    QAction* menuKCMUploadSelected;
};

// The first half of the start-up's load: defaultCM.kcm read, or nothing when it cannot be, after
// the reader's message and the builder's own.
std::optional<CharacterPixelImage> readDefaultFont();

// The Character Memory File Builder page of the main window: edits a font of 256 glyphs one glyph
// at a time through an edit buffer, and opens and saves it as a .kcm file. The main window calls
// pgTabsChange on every page change.
class CharacterBuilderTab : public QWidget {
    Q_OBJECT

public:
    CharacterBuilderTab(const CharacterBuilderMenu& menu, TfrmTimedDialog& timedDialog, QWidget* parent = nullptr);

    const CharacterBuilderState& state() const { return s; }
    bool isFontModified() const { return s.FontModified; }

    // Start-up: loads defaultCM.kcm into the builder (after the display builder's screen).
    void loadDefaultFont();
    // The second half of loadDefaultFont, for a font readDefaultFont read before the page was made.
    void useDefaultFont(const CharacterPixelImage& font);
    // Opens a .kcm file, as Open Character Memory does once its file is chosen.
    void openFontFile(const QString& fileName);
    // Opens a .kcm file after the question Open Character Memory asks about unsaved data.
    void openFontFileAsking(const QString& fileName);
    // Sets the menu items and the Ctrl+S shortcut for the page that became active.
    void pgTabsChange(PageShown shown);

    void imFontAllMouseMove(int x, int y);
    void imFontAllClick();
    void imFontZoomMouseMove(int x, int y);
    void imFontZoomClick();
    void btFontUpdateClick();
    void menuFileKCMOpenClick();
    void menuFileKCMSaveClick();
    void menuFileKCMSaveAsClick();
    void menuKCMSetAllWhiteClick();
    void menuKCMSetAllBlackClick();
    void menuKCMSetAllTransparentClick();
    void menuKCMInvertColorsClick();
    void menuKCMFlipVerticalClick();
    void menuKCMFlipHorizontalClick();
    void menuKCMCopyClick();
    void menuKCMPasteClick();
    void menuKCMClearAllDataClick();
    // Font sheets and TrueType fonts: an import replaces the font after the unsaved-changes
    // question and marks it modified; the export writes the font as it stands.
    void menuKCMImportSheetClick();
    void menuKCMImportTrueTypeClick();
    void menuKCMExportSheetClick();
    // Asks for the selected glyph, or the glyphs from it to the one clicked with Shift, to be
    // sent to the kit.
    void menuKCMUploadSelectedClick();
    // The glyphs that menuKCMUploadSelectedClick sends, ascending; empty when none is selected.
    std::vector<int> selectedGlyphs() const;
    // Whether a kit is connected, so that the upload item can be chosen.
    void setKitConnected(bool connected);

    // Undo and redo of the edits, the Edit menu's items while this page is active.
    bool canUndo() const { return history.canUndo(); }
    bool canRedo() const { return history.canRedo(); }
    void undo();
    void redo();

signals:
    // The user asked for these glyphs of the font to go to the kit.
    void GlyphsUploadAsked(const CharacterPixelImage& font, const std::vector<int>& glyphs);
    // An edit, an undo, a redo or an opened file changed what Undo and Redo can do.
    void historyChanged();
    // A font file was opened or saved.
    void fileUsed(const QString& fileName);

private:
    QLabel* lbFontFileTitle;
    QLineEdit* edFontFile;
    QGroupBox* gbCharacterList;
    ZoomedImageControl* imFontAll;
    QGroupBox* gbFontZoom;
    ZoomedImageControl* imFontZoom;
    QPushButton* btFontUpdate;
    QGroupBox* gbLegend;

    const CharacterBuilderMenu menu;

    FileDialog odFontOpen;
    FileDialog sdFontSave;
    FileDialog odSheetOpen;
    FileDialog odTrueTypeOpen;
    // The cap height last chosen for a TrueType import; nothing for as large as fits.
    std::optional<int> trueTypeCapHeight;
    FileDialog sdSheetSave;

    void buildControls();
    void connectMenu();
    std::array<QAction*, 7> glyphToolsBesidesPaste() const;
    void setGlyphToolsEnabled(bool enabled);
    void setUpdateButtonBold(bool bold);
    void blankEditor();
    void redrawList();
    void drawSelectedGlyphFrames(bool highlighted);
    void eraseGlyph(PixelCode colour);
    void finishGlyphTool();
    bool saveFontTo(const QString& fileName);
    CharacterBuilderHistory::State currentState() const;
    void startHistory();
    void recordEdit();
    void amendHistory();
    void restore(const CharacterBuilderHistory::State& state);
    bool importGoesOn(FileDialog& dialog);
    // Painting in the editor while the pointer is dragged with the left button: one undo step.
    void editorPressed(Qt::MouseButton button, QPoint position);
    void editorDragged(QPoint position);
    void editorReleased();
    void paintEditorPixel(QPoint pixel, PixelCode code);
    // Puts a whole font in place of the edited one: nothing selected, the font modified, one undo step.
    void replaceFont(const CharacterPixelImage& font);

    TfrmTimedDialog& timedDialog;
    CharacterBuilderState s;
    bool editorBlank = true;
    bool kitConnected = false;
    bool extendingSelection = false;
    // The pixel a press in the editor began on, the colour a drag paints, and whether it has.
    std::optional<QPoint> dragPixel;
    PixelCode dragCode = PixelCode::Transparent;
    bool dragPainted = false;
    CharacterBuilderHistory history;
};

}  // namespace kit
