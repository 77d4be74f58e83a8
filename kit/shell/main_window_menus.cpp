// The menu bar of the main window, item by item as designed.
#include "kit/shell/main_window.h"

#include "kit/control/controls_tab.h"
#include "ui/menu_items.h"

#include <QMenu>
#include <QMenuBar>

namespace kit {

void TForm1::createMenus()
{
    menuFile = menuBar()->addMenu(tr("&File"));
    menuFileKDMOpen = menuFile->addAction(tr("&Open Display Memory from File..."));
    menuFileKDMSave = menuFile->addAction(tr("&Save Display Memory to File"));
    menuFileKDMSaveAs = menuFile->addAction(tr("Save Display Memory to File &As..."));
    menuFile->addSeparator();
    menuFileKCMOpen = menuFile->addAction(tr("Open &Character Memory from File..."));
    menuFileKCMSave = menuFile->addAction(tr("Save Character &Memory to File"));
    menuFileKCMSaveAs = menuFile->addAction(tr("Save Character Memory &to File As..."));
    menuFile->addSeparator();
    menuFileExit = menuFile->addAction(tr("E&xit"));

    createEditMenu();

    menuOptions = menuBar()->addMenu(tr("&Options"));
    menuOptionsPollStatusReg = tbControls->menuOptionsPollStatusReg;
    menuOptions->addAction(menuOptionsPollStatusReg);
    menuOptionsAutoTesting = menuOptions->addAction(tr("AutoTesting"));
    menuOptionsAutoTesting->setShortcut(QKeySequence("Ctrl+Alt+P"));
    menuOptionsAutoTesting->setVisible(false);
    ui::holdShortcut(*this, *menuOptionsAutoTesting);
    menuOptionsTestRegisters = menuOptions->addAction(tr("Test Registers"));
    menuOptionsTestRegisters->setShortcut(QKeySequence("Ctrl+Alt+T"));
    menuOptionsTestRegisters->setVisible(false);
    ui::holdShortcut(*this, *menuOptionsTestRegisters);
    menuOptions->addSeparator();
    menuOptionsChipPreview = menuOptions->addAction(tr("&Chip Preview"));

    menuKDMTools = menuBar()->addMenu(tr("&Display_Memory_Tools"));
    menuKDMNTSC = menuKDMTools->addAction(tr("&NTSC"));
    menuKDMNTSC->setCheckable(true);
    menuKDMPAL = menuKDMTools->addAction(tr("&PAL"));
    menuKDMPAL->setCheckable(true);
    menuKDMTools->addSeparator();
    menuKDMSetAllBgTransparent = menuKDMTools->addAction(tr("Set BG to &Transparent for All"));
    menuKDMSetAllBgGrayLevel = menuKDMTools->addAction(tr("Set BG to &Gray Level for All"));
    menuKDMTools->addSeparator();
    menuKDMClearAllBlink = menuKDMTools->addAction(tr("C&lear Blink for All"));
    menuKDMSetAllBlink = menuKDMTools->addAction(tr("Set &Blink for All"));
    menuKDMTools->addSeparator();
    menuKDMClearAllInvert = menuKDMTools->addAction(tr("Clear &Invert for All"));
    menuKDMSetAllInvert = menuKDMTools->addAction(tr("Set In&vert for All"));
    menuKDMTools->addSeparator();
    menuKDMClearAllData = menuKDMTools->addAction(tr("Clear &Display Memory Builder"));
    menuKDMTools->addSeparator();
    menuKDMSendAsYouEdit = menuKDMTools->addAction(tr("Send to &Kit as You Edit"));
    menuKDMSendAsYouEdit->setCheckable(true);
    menuKDMSendAsYouEdit->setEnabled(false);

    menuKCMTools = menuBar()->addMenu(tr("&Character_Memory_Tools"));
    menuKCMSetAllWhite = menuKCMTools->addAction(tr("Set All &White"));
    menuKCMSetAllBlack = menuKCMTools->addAction(tr("Set All Bl&ack"));
    menuKCMSetAllTransparent = menuKCMTools->addAction(tr("Set All T&ransparent"));
    menuKCMTools->addSeparator();
    menuKCMInvertColors = menuKCMTools->addAction(tr("&Inverse Colors"));
    menuKCMTools->addSeparator();
    menuKCMFlipVertical = menuKCMTools->addAction(tr("Flip &Vertically"));
    menuKCMFlipHorizontal = menuKCMTools->addAction(tr("Flip &Horizontally"));
    menuKCMTools->addSeparator();
    menuKCMCopy = menuKCMTools->addAction(tr("&Copy Character"));
    menuKCMPaste = menuKCMTools->addAction(tr("&Paste Character"));
    menuKCMTools->addSeparator();
    menuKCMClearAllData = menuKCMTools->addAction(tr("C&lear Character Memory Builder"));
    menuKCMTools->addSeparator();
    menuKCMImportSheet = menuKCMTools->addAction(tr("Import Font &Sheet..."));
    menuKCMImportTrueType = menuKCMTools->addAction(tr("Import &TrueType Font..."));
    menuKCMExportSheet = menuKCMTools->addAction(tr("&Export Font Sheet..."));
    menuKCMTools->addSeparator();
    menuKCMUploadSelected = menuKCMTools->addAction(tr("&Upload Selected Characters to the Kit"));

    menuHelp = menuBar()->addMenu(tr("&Help"));
    menuHelpFile = menuHelp->addAction(tr("&Help File..."));
    menuHelpFile->setShortcut(QKeySequence(Qt::Key_F1));
    menuHelpAbout = menuHelp->addAction(tr("&About..."));
}

}  // namespace kit
