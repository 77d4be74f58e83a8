// The menu bar of the main window, item by item as designed.
#include "shell/main_window.h"

#include "control/controls_tab.h"
#include "menu_items.h"

#include <QMenu>
#include <QMenuBar>

namespace kit {

// Creates the items and stores their pointers; most handlers are attached later. It must run after
// createControlsPage, whose tab supplies the poll action, and before createBuilderPages, which
// copies these pointers into the builders' argument lists. The menus stand on the bar in the order
// in which they are added.
void TForm1::createMenus()
{
    menuFile = menuBar()->addMenu("&File");
    menuFileKDMOpen = menuFile->addAction("&Open Display Memory from File...");
    menuFileKDMSave = menuFile->addAction("&Save Display Memory to File");
    menuFileKDMSaveAs = menuFile->addAction("Save Display Memory to File &As...");
    menuFile->addSeparator();
    menuFileKCMOpen = menuFile->addAction("Open &Character Memory from File...");
    menuFileKCMSave = menuFile->addAction("Save Character &Memory to File");
    menuFileKCMSaveAs = menuFile->addAction("Save Character Memory &to File As...");
    menuFile->addSeparator();
    menuFileExit = menuFile->addAction("E&xit");

    // Called at this point so that Edit stands between File and Options.
    createEditMenu();

    menuOptions = menuBar()->addMenu("&Options");
    // This is the Controls tab's own action, not a second one, so its checked and enabled states
    // are the same in both places and need no copying.
    menuOptionsPollStatusReg = tbControls->menuOptionsPollStatusReg;
    menuOptions->addAction(menuOptionsPollStatusReg);
    menuOptionsAutoTesting = menuOptions->addAction("AutoTesting");
    menuOptionsAutoTesting->setShortcut(QKeySequence("Ctrl+Alt+P"));
    // The item takes no place in the menu and is meant for its key. Qt keeps the shortcut of an
    // invisible action inactive, so the item is also handed to holdShortcut, once its key has been
    // set.
    menuOptionsAutoTesting->setVisible(false);
    ui::holdShortcut(*this, *menuOptionsAutoTesting);
    menuOptionsTestRegisters = menuOptions->addAction("Test Registers");
    menuOptionsTestRegisters->setShortcut(QKeySequence("Ctrl+Alt+T"));
    menuOptionsTestRegisters->setVisible(false);
    ui::holdShortcut(*this, *menuOptionsTestRegisters);
    menuOptions->addSeparator();
    menuOptionsChipPreview = menuOptions->addAction("&Chip Preview");

    menuKDMTools = menuBar()->addMenu("&Display_Memory_Tools");
    // The two standards are checkable but share no QActionGroup here, so Qt does not uncheck one
    // when the other is checked. The display builder receives both actions and has to keep them in
    // step.
    menuKDMNTSC = menuKDMTools->addAction("&NTSC");
    menuKDMNTSC->setCheckable(true);
    menuKDMPAL = menuKDMTools->addAction("&PAL");
    menuKDMPAL->setCheckable(true);
    menuKDMTools->addSeparator();
    menuKDMSetAllBgTransparent = menuKDMTools->addAction("Set BG to &Transparent for All");
    menuKDMSetAllBgGrayLevel = menuKDMTools->addAction("Set BG to &Gray Level for All");
    menuKDMTools->addSeparator();
    menuKDMClearAllBlink = menuKDMTools->addAction("C&lear Blink for All");
    menuKDMSetAllBlink = menuKDMTools->addAction("Set &Blink for All");
    menuKDMTools->addSeparator();
    menuKDMClearAllInvert = menuKDMTools->addAction("Clear &Invert for All");
    menuKDMSetAllInvert = menuKDMTools->addAction("Set In&vert for All");
    menuKDMTools->addSeparator();
    menuKDMClearAllData = menuKDMTools->addAction("Clear &Display Memory Builder");
    menuKDMTools->addSeparator();
    // This item stands among the display builder's tools but is not passed to that builder:
    // connectLiveScreen handles it. It listens to triggered, which setChecked does not emit, so
    // unchecking the item from code after a failed sending does not run the click handler.
    menuKDMSendAsYouEdit = menuKDMTools->addAction("Send to &Kit as You Edit");
    menuKDMSendAsYouEdit->setCheckable(true);
    menuKDMSendAsYouEdit->setEnabled(false);

    // The letter after each & picks the item while the menu is open. W, A, R, I, V, H, C, P, L, S,
    // T, E and U are taken, and a new item that repeats one would make the key only move between
    // the two.
    menuKCMTools = menuBar()->addMenu("&Character_Memory_Tools");
    menuKCMSetAllWhite = menuKCMTools->addAction("Set All &White");
    menuKCMSetAllBlack = menuKCMTools->addAction("Set All Bl&ack");
    menuKCMSetAllTransparent = menuKCMTools->addAction("Set All T&ransparent");
    menuKCMTools->addSeparator();
    menuKCMInvertColors = menuKCMTools->addAction("&Inverse Colors");
    menuKCMTools->addSeparator();
    menuKCMFlipVertical = menuKCMTools->addAction("Flip &Vertically");
    menuKCMFlipHorizontal = menuKCMTools->addAction("Flip &Horizontally");
    menuKCMTools->addSeparator();
    menuKCMCopy = menuKCMTools->addAction("&Copy Character");
    menuKCMPaste = menuKCMTools->addAction("&Paste Character");
    menuKCMTools->addSeparator();
    menuKCMClearAllData = menuKCMTools->addAction("C&lear Character Memory Builder");
    menuKCMTools->addSeparator();
    menuKCMImportSheet = menuKCMTools->addAction("Import Font &Sheet...");
    menuKCMImportTrueType = menuKCMTools->addAction("Import &TrueType Font...");
    menuKCMExportSheet = menuKCMTools->addAction("&Export Font Sheet...");
    menuKCMTools->addSeparator();
    // Not disabled here, unlike the "Send to Kit" item: the font builder receives this action and
    // hears of the kit through setKitConnected.
    menuKCMUploadSelected = menuKCMTools->addAction("&Upload Selected Characters to the Kit");

    menuHelp = menuBar()->addMenu("&Help");
    menuHelpFile = menuHelp->addAction("&Help File...");
    menuHelpFile->setShortcut(QKeySequence(Qt::Key_F1));
    menuHelpAbout = menuHelp->addAction("&About...");
}

}  // namespace kit
