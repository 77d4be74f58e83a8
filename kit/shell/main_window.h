#pragma once

#include "kit/builder/page_shown.h"
#include "kit/font/character_images.h"
#include "kit/shell/on_demand.h"
#include "kit/shell/program_arguments.h"
#include "kit/link/forms/startup_window.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QAction;
class QMenu;

namespace kit {
class PortConnection;
class UploadProgress;
}  // namespace kit

namespace ui {
class PageControl;
}

namespace kit {

class CharacterBuilderTab;
struct CharacterBuilderMenu;
class ChipPreviewWindow;
class ControlsTab;
class DisplayBuilderTab;
class RegisterAccessTab;
class TcmbFontForm;
class TfrmTimedDialog;
class TTestRegsForm;

// The main window: the four pages, the menu bar, Exit, About, Help and the questions asked
// when it closes or exits with unsaved builder data, which its tabs and title mark. It is created disabled; the
// connection dialog enables it.
class TForm1 : public QMainWindow, public StartupWindow {
    Q_OBJECT

public:
    // The pages in their order.
    enum Page { CONTROLS_PAGE = 0, DISPLAY_BUILDER_PAGE = 1, FONT_BUILDER_PAGE = 2, REGISTER_ACCESS_PAGE = 3 };

    TForm1(kit::PortConnection& connection, kit::UploadProgress& progress, TcmbFontForm& cmbFontForm,
           TfrmTimedDialog& frmTimedDialog, QWidget* parent = nullptr);
    ~TForm1() override;

    // Whether the builders hold unsaved data.
    bool FontModified() const;
    bool DisplayModified() const;

    void pgTabsChange();
    // Shows the builder a file named on the command line belongs to, and opens the file in it.
    void openNamedFile(ProgramArguments::FileKind kind, const QString& file);
    void menuFileExitClick();
    void menuHelpAboutClick();
    void menuHelpFileClick();
    void menuOptionsAutoTestingClick();
    void menuOptionsTestRegistersClick();
    // Undo and redo in the builder of the active page.
    void menuEditUndoClick();
    void menuEditRedoClick();
    void menuOptionsChipPreviewClick();
    // Asks the unsaved-data questions; true when the window may close.
    bool FormClose();

    void DisableDeviceControls() override;
    void EnableDeviceControls() override;
    bool RefreshControls() override;
    void startStatusPoll() override;
    QWidget& mainWindow() override { return *this; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ui::PageControl* pgTabs;
    ControlsTab* tbControls;
    // The display builder, whatever its name says; the character builder is tbFontMem, made when
    // its page is first shown or it is first used.
    DisplayBuilderTab* tbCharMem;
    OnDemand<CharacterBuilderTab> tbFontMem;
    // The hidden page, the dialog and the preview window are made when first used.
    OnDemand<RegisterAccessTab> tbRegisterAccess;
    OnDemand<TTestRegsForm> TestRegsForm;

    QMenu* menuFile;
    QAction* menuFileKDMOpen;
    QAction* menuFileKDMSave;
    QAction* menuFileKDMSaveAs;
    QAction* menuFileKCMOpen;
    QAction* menuFileKCMSave;
    QAction* menuFileKCMSaveAs;
    QMenu* menuFileRecent;
    QAction* menuFileExit;

    QMenu* menuEdit;
    QAction* menuEditUndo;
    QAction* menuEditRedo;

    QMenu* menuOptions;
    QAction* menuOptionsPollStatusReg;
    QAction* menuOptionsAutoTesting;
    QAction* menuOptionsTestRegisters;
    QAction* menuOptionsChipPreview;
    OnDemand<ChipPreviewWindow> ChipPreview;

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
    // Off at start; enabled while a kit is connected.
    QAction* menuKDMSendAsYouEdit;

    QMenu* menuHelp;
    QAction* menuHelpFile;
    QAction* menuHelpAbout;

    void createControlsPage(kit::PortConnection& connection, kit::UploadProgress& progress);
    void createMenus();
    void createBuilderPages(TcmbFontForm& cmbFontForm, TfrmTimedDialog& frmTimedDialog);
    CharacterBuilderTab* makeCharacterBuilder(const CharacterBuilderMenu& menu, TfrmTimedDialog& frmTimedDialog);
    void finishCharacterBuilder();
    // Whether a kit is connected, for the character builder's upload item.
    void setKitConnected(bool connected);
    void rememberFontFiles(CharacterBuilderTab& builder);
    void createDiagnostics(kit::PortConnection& connection);
    void connectHandlers();
    void createEditMenu();
    void connectEditMenu();
    void updateEditMenu();
    void connectChipPreview();
    void connectModifiedMarks();
    void createRecentFilesMenu();
    void fillRecentFilesMenu();
    void openRecentFile(ProgramArguments::FileKind kind, const QString& file);
    void updateModifiedMarks();
    void keepModifiedMark();
    void connectLiveScreen();
    // Holds the screen sent as you edit while a diagnostic talks to the kit.
    void holdLiveScreen();
    void updateChipPreview();
    void toggleRegisterAccessPage();
    // What the current page means to the builder on builderPage.
    PageShown pageShownTo(Page builderPage) const;

    std::unique_ptr<ChipPreviewWindow> chipPreviewWindow;
    // What the character builder is made with: the default font read at start-up, if it could
    // be, and whether a kit is connected.
    std::optional<CharacterPixelImage> defaultFont;
    bool kitConnected = false;
    // Takes the keyboard focus once the window is enabled: the screen of a file named on the
    // command line.
    QWidget* focusWhenEnabled = nullptr;
};

}  // namespace kit
