#pragma once

#include "kit/builder/file_dialog.h"
#include "kit/builder/page_shown.h"
#include "kit/display/display_memory_image.h"
#include "kit/display/screen_cursor.h"
#include "kit/display/tab/display_builder_history.h"
#include "kit/font/character_images.h"

#include <QPoint>
#include <QWidget>

#include <optional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QKeyEvent;
class QMenu;
class QPushButton;

namespace ui {
class ImageControl;
}

namespace kit {

class TcmbFontForm;
class TfrmTimedDialog;
class ZoomedImageControl;

// What the Display Memory File Builder keeps between events.
struct DisplayBuilderState {
    DisplayMemoryImage screen{};
    CharacterPixelImage font{};
    QPoint screenPointer{-1, -1};
    QPoint screenClick{-1, -1};
    int SelectedCell = -1;
    bool DisplayModified = false;
};

// A point of the screen's picture on the cell, where a click selects it.
QPoint displayCellCentre(int cell);

// The main window's menu items of the builder: the page runs their handlers, enables them and
// checks the standard.
struct DisplayBuilderMenu {
    QAction* menuFileKDMOpen;
    QAction* menuFileKDMSave;
    QAction* menuFileKDMSaveAs;
    QMenu* menuKDMTools;
    QAction* menuKDMNTSC;
    QAction* menuKDMPAL;
    QAction* menuKDMSetAllBgTransparent;
    QAction* menuKDMSetAllBgGrayLevel;
    QAction* menuKDMClearAllBlink;
    QAction* menuKDMSetAllBlink;
    QAction* menuKDMClearAllInvert;
    QAction* menuKDMSetAllInvert;
    QAction* menuKDMClearAllData;
};

// The Display Memory File Builder page of the main window: composes one screen of character
// cells with their attributes, drawn with a display font of its own, and opens and saves it as
// a .kdm file. The main window calls pgTabsChange on every page change.
class DisplayBuilderTab : public QWidget {
    Q_OBJECT

public:
    DisplayBuilderTab(const DisplayBuilderMenu& menu, TcmbFontForm& picker, TfrmTimedDialog& timedDialog,
                      QWidget* parent = nullptr);

    const DisplayBuilderState& state() const { return s; }
    bool isDisplayModified() const { return s.DisplayModified; }

    // Start-up: loads defaultDM.kdm with the font it names (before the character builder's font);
    // the font file it read, when the screen loaded.
    std::optional<QString> loadDefaultScreen();
    // Opens a .kdm file with its font, as Open Display Memory does once its file is chosen.
    void openScreenFile(const QString& fileName);
    // Opens a .kdm file after the question Open Display Memory asks about unsaved data.
    void openScreenFileAsking(const QString& fileName);
    // Sets the menu items and the Ctrl+S shortcut for the page that became active, and reloads
    // the display font when this page became active.
    void pgTabsChange(PageShown shown);
    void RefreshDisplayBuilder();

    void imCmbDispAllMouseMove(int x, int y);
    void imCmbDispAllClick();
    void imCmbDispAllDblClick();
    void imCmbDispZoomClick();
    void cbCmbCharBgChange();
    void cbCmbCharBlinkChange();
    void cbCmbCharInvertChange();
    void btCmbLoadFontsClick();
    void menuFileKDMOpenClick();
    void menuFileKDMSaveClick();
    void menuFileKDMSaveAsClick();
    void menuKDMNTSCClick();
    void menuKDMPALClick();
    void menuKDMSetAllBgTransparentClick();
    void menuKDMSetAllBgGrayLevelClick();
    void menuKDMClearAllBlinkClick();
    void menuKDMSetAllBlinkClick();
    void menuKDMClearAllInvertClick();
    void menuKDMSetAllInvertClick();
    void menuKDMClearAllDataClick();

    // Undo and redo of the edits, the Edit menu's items while this page is active.
    bool canUndo() const { return history.canUndo(); }
    bool canRedo() const { return history.canRedo(); }
    void undo();
    void redo();
    // The names of the steps Undo and Redo would take ("Typing", "Paste"); empty for a step of
    // the menus and boxes.
    QString undoName() const { return tr(history.undoName()); }
    QString redoName() const { return tr(history.redoName()); }

    // Puts the text cursor on the first cell and the keyboard focus on the screen, so that
    // typing goes there.
    void focusScreen();

    // The screen, which the main window gives the keyboard focus once it is enabled.
    ZoomedImageControl* imCmbDispAll;

signals:
    // An edit, an undo, a redo or an opened file changed what Undo and Redo can do.
    void historyChanged();
    // The screen, its standard or the display font changed.
    void screenChanged();
    // A screen file was opened or saved.
    void fileUsed(const QString& fileName);

protected:
    // The screen's keys: typing, the cursor, the selection and the clipboard.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* lbDisplayFileTitle;
    QLineEdit* edCharFile;
    QGroupBox* gbCmbDisp;
    QLabel* lbCmbDispRow13;
    QLabel* lbCmbDispRow14;
    QLabel* lbCmbDispRow15;
    QGroupBox* gbZoom;
    ui::ImageControl* imCmbDispZoom;
    QGroupBox* gbCmbCharAddr;
    QLabel* lbCmbFontNumber;
    QGroupBox* gbCmbCharAttr;
    QComboBox* cbCmbCharBg;
    QComboBox* cbCmbCharBlink;
    QComboBox* cbCmbCharInvert;
    QGroupBox* gbDisplayFont;
    QLineEdit* edCharFonts;
    QPushButton* btCmbLoadFonts;

    const DisplayBuilderMenu menu;

    FileDialog odMapOpen;
    FileDialog sdMapSave;
    FileDialog odCmbFontsOpen;

    void buildControls();
    QWidget* buildScreenCanvas();
    // The screen's canvas and numbers at the screen's zoom, as high as its standard's rows.
    void fitScreenCanvas();
    void connectMenu();
    void drawScreen();
    void setStandard(VideoStandard standard);
    void setAttributeForAll(const QString& question, std::uint8_t CellAttributes::*flag, std::uint8_t value,
                            QComboBox* shownIn);
    void changeAttribute(std::uint8_t CellAttributes::*flag, const QComboBox* source);
    bool saveScreenTo(const QString& fileName);
    bool loadFont(const QString& fileName);
    void showCell(QPoint click);
    DisplayBuilderHistory::State currentState() const;
    void startHistory();
    void recordEdit(const char* name = "", bool continuesStep = false);
    void amendHistory();
    // The screen's picture without telling anyone: the cells, and the frames of the selected
    // ones while a cell is shown.
    void paintScreen();
    void runPicker(bool onCellCode);
    bool screenKey(const QKeyEvent& key);
    bool moveCursor(const QKeyEvent& key);
    void showCursorCell();
    void typeText(const QString& text);
    void eraseBackwards();
    // An edit of the selected cells by a key: the screen redrawn, one undo step of the name.
    void finishCellEdit(const char* name, bool continuesStep = false);
    void copySelection();
    void pasteClipboard();
    void pointerPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void pointerMoved(int x, int y);
    void restore(const DisplayBuilderHistory::State& state);

    TcmbFontForm& picker;
    TfrmTimedDialog& timedDialog;
    QWidget* screenCanvas = nullptr;
    QList<QLabel*> screenColumnLabels;
    QList<QLabel*> screenRowLabels;
    DisplayBuilderState s;
    ScreenCursor cursor;
    bool cellShown = false;
    // Keys typed one after another make one undo step.
    bool typingRun = false;
    // A press on the screen with the left button, until its release: the cell it began on.
    int dragStart = -1;
    // The coming click keeps the selection made by Shift or a drag.
    bool clickExtends = false;
    DisplayBuilderHistory history;
};

}  // namespace kit
