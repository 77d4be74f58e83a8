// The menu bar of the main window, item by item as designed.
#include "kit/shell/main_window.h"

#include "kit/control/controls_tab.h"
#include "ui/menu_items.h"
#include "ui/object_name.h"

#include <QMenu>
#include <QMenuBar>

namespace kit {

// Fills the bar from left to right, since Qt places menus and items in the order they are added.
// ui::named returns the object it is given, so each item is made, named and stored in one
// statement. The Controls tab must exist before this runs, because one Options item is taken from
// it.
void TForm1::createMenus()
{
    // The letter after "&" is the item's access key. No two items of this menu share one, and
    // Recent Files later takes F; with a duplicate, Qt would only move between the matching items
    // instead of triggering one.
    menuFile = ui::named(menuBar()->addMenu(tr("&File")), "menuFile");
    menuFileKDMOpen = ui::named(menuFile->addAction(tr("&Open Display Memory from File...")), "menuFileKDMOpen");
    menuFileKDMSave = ui::named(menuFile->addAction(tr("&Save Display Memory to File")), "menuFileKDMSave");
    menuFileKDMSaveAs = ui::named(menuFile->addAction(tr("Save Display Memory to File &As...")), "menuFileKDMSaveAs");
    menuFile->addSeparator();
    menuFileKCMOpen = ui::named(menuFile->addAction(tr("Open &Character Memory from File...")), "menuFileKCMOpen");
    menuFileKCMSave = ui::named(menuFile->addAction(tr("Save Character &Memory to File")), "menuFileKCMSave");
    menuFileKCMSaveAs = ui::named(menuFile->addAction(tr("Save Character Memory &to File As...")), "menuFileKCMSaveAs");
    menuFile->addSeparator();
    // Also the anchor for createRecentFilesMenu(), which inserts its submenu and a separator in
    // front of this item, so Exit must exist before that call.
    menuFileExit = ui::named(menuFile->addAction(tr("E&xit")), "menuFileExit");

    createEditMenu();

    menuOptions = ui::named(menuBar()->addMenu(tr("&Options")), "menuOptions");
    // This is the Controls tab's own action, not a copy: its enabled and checked states are shared
    // wherever it is shown. Adding it to the menu does not pass its ownership to the menu.
    menuOptionsPollStatusReg = tbControls->menuOptionsPollStatusReg;
    menuOptions->addAction(menuOptionsPollStatusReg);
    menuOptionsAutoTesting = ui::named(menuOptions->addAction(tr("AutoTesting")), "menuOptionsAutoTesting");
    menuOptionsAutoTesting->setShortcut(QKeySequence("Ctrl+Alt+P"));
    // An invisible action is disabled by Qt together with its shortcut, so setting the key
    // sequence is not enough by itself here. The action is therefore also handed to
    // ui::holdShortcut with the window. Test Registers below follows the same steps.
    menuOptionsAutoTesting->setVisible(false);
    ui::holdShortcut(*this, *menuOptionsAutoTesting);
    menuOptionsTestRegisters = ui::named(menuOptions->addAction(tr("Test Registers")), "menuOptionsTestRegisters");
    menuOptionsTestRegisters->setShortcut(QKeySequence("Ctrl+Alt+T"));
    menuOptionsTestRegisters->setVisible(false);
    ui::holdShortcut(*this, *menuOptionsTestRegisters);
    menuOptions->addSeparator();
    // connectChipPreview() connects this action, so the menus have to be made before that call.
    menuOptionsChipPreview = ui::named(menuOptions->addAction(tr("&Chip Preview")), "menuOptionsChipPreview");

    menuKDMTools = ui::named(menuBar()->addMenu(tr("&Display_Memory_Tools")), "menuKDMTools");
    menuKDMNTSC = ui::named(menuKDMTools->addAction(tr("&NTSC")), "menuKDMNTSC");
    // NTSC and PAL are two separate checkable actions. No QActionGroup joins them here, so Qt does
    // not untick one when the other is ticked; code that sets one has to set the other too.
    menuKDMNTSC->setCheckable(true);
    menuKDMPAL = ui::named(menuKDMTools->addAction(tr("&PAL")), "menuKDMPAL");
    menuKDMPAL->setCheckable(true);
    menuKDMTools->addSeparator();
    menuKDMSetAllBgTransparent =
        ui::named(menuKDMTools->addAction(tr("Set BG to &Transparent for All")), "menuKDMSetAllBgTransparent");
    menuKDMSetAllBgGrayLevel =
        ui::named(menuKDMTools->addAction(tr("Set BG to &Gray Level for All")), "menuKDMSetAllBgGrayLevel");
    menuKDMTools->addSeparator();
    menuKDMClearAllBlink = ui::named(menuKDMTools->addAction(tr("C&lear Blink for All")), "menuKDMClearAllBlink");
    menuKDMSetAllBlink = ui::named(menuKDMTools->addAction(tr("Set &Blink for All")), "menuKDMSetAllBlink");
    menuKDMTools->addSeparator();
    menuKDMClearAllInvert = ui::named(menuKDMTools->addAction(tr("Clear &Invert for All")), "menuKDMClearAllInvert");
    menuKDMSetAllInvert = ui::named(menuKDMTools->addAction(tr("Set In&vert for All")), "menuKDMSetAllInvert");
    menuKDMTools->addSeparator();
    menuKDMClearAllData =
        ui::named(menuKDMTools->addAction(tr("Clear &Display Memory Builder")), "menuKDMClearAllData");
    menuKDMTools->addSeparator();
    menuKDMSendAsYouEdit = ui::named(menuKDMTools->addAction(tr("Send to &Kit as You Edit")), "menuKDMSendAsYouEdit");
    // Must be checkable, because connectLiveScreen() turns the sender on or off by the checked
    // value that comes with triggered. When a send fails, that code unticks the item with
    // setChecked(false), which does not emit triggered and so does not call turnOff() as a click
    // would.
    menuKDMSendAsYouEdit->setCheckable(true);
    // Starts disabled, so it cannot be chosen until other code enables it.
    menuKDMSendAsYouEdit->setEnabled(false);

    menuKCMTools = ui::named(menuBar()->addMenu(tr("&Character_Memory_Tools")), "menuKCMTools");
    // The access keys of this menu are distinct as well, which is why Black uses A and Transparent
    // uses R: T belongs to the TrueType import further down.
    menuKCMSetAllWhite = ui::named(menuKCMTools->addAction(tr("Set All &White")), "menuKCMSetAllWhite");
    menuKCMSetAllBlack = ui::named(menuKCMTools->addAction(tr("Set All Bl&ack")), "menuKCMSetAllBlack");
    menuKCMSetAllTransparent =
        ui::named(menuKCMTools->addAction(tr("Set All T&ransparent")), "menuKCMSetAllTransparent");
    menuKCMTools->addSeparator();
    menuKCMInvertColors = ui::named(menuKCMTools->addAction(tr("&Inverse Colors")), "menuKCMInvertColors");
    menuKCMTools->addSeparator();
    menuKCMFlipVertical = ui::named(menuKCMTools->addAction(tr("Flip &Vertically")), "menuKCMFlipVertical");
    menuKCMFlipHorizontal = ui::named(menuKCMTools->addAction(tr("Flip &Horizontally")), "menuKCMFlipHorizontal");
    menuKCMTools->addSeparator();
    menuKCMCopy = ui::named(menuKCMTools->addAction(tr("&Copy Character")), "menuKCMCopy");
    menuKCMPaste = ui::named(menuKCMTools->addAction(tr("&Paste Character")), "menuKCMPaste");
    menuKCMTools->addSeparator();
    menuKCMClearAllData =
        ui::named(menuKCMTools->addAction(tr("C&lear Character Memory Builder")), "menuKCMClearAllData");
    menuKCMTools->addSeparator();
    menuKCMImportSheet = ui::named(menuKCMTools->addAction(tr("Import Font &Sheet...")), "menuKCMImportSheet");
    menuKCMImportTrueType = ui::named(menuKCMTools->addAction(tr("Import &TrueType Font...")), "menuKCMImportTrueType");
    menuKCMExportSheet = ui::named(menuKCMTools->addAction(tr("&Export Font Sheet...")), "menuKCMExportSheet");
    menuKCMTools->addSeparator();
    menuKCMUploadSelected =
        ui::named(menuKCMTools->addAction(tr("&Upload Selected Characters to the Kit")), "menuKCMUploadSelected");

    // Added last so that it stands at the right end of the menus.
    menuHelp = ui::named(menuBar()->addMenu(tr("&Help")), "menuHelp");
    menuHelpFile = ui::named(menuHelp->addAction(tr("&Help File...")), "menuHelpFile");
    // A shortcut's default context in Qt is the whole window, so F1 works on any page without the
    // menu being open.
    menuHelpFile->setShortcut(QKeySequence(Qt::Key_F1));
    menuHelpAbout = ui::named(menuHelp->addAction(tr("&About...")), "menuHelpAbout");
}

}  // namespace kit
