#include "shell/main_window.h"

#include "control/controls_tab.h"
#include "dialogs.h"
#include "font/error_box.h"
#include "page_control.h"
#include "shell/settings.h"
#include "shell/shell_texts.h"
#include "window_captions.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

namespace kit {

namespace {

constexpr int BORDER_WIDTH = 4;

void showInformation(const QString& text)
{
    ui::showMessage(ui::MessageType::Information, ApplicationTitle, text);
}

bool exitAnyway(const QString& question)
{
    return ui::confirmed(ui::MessageType::Warning, ApplicationTitle, question);
}

}  // namespace

TForm1::TForm1(krt::PortConnection& connection, krt::UploadProgress& progress, QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(KitCaption());
    createPages(connection, progress);
    createMenus();
    connectHandlers();
    pgTabs->setPageVisible(REGISTER_ACCESS_PAGE, false);
    pgTabs->setActivePage(CONTROLS_PAGE);
    pgTabsChange();
    setEnabled(false);
}

void TForm1::createPages(krt::PortConnection& connection, krt::UploadProgress& progress)
{
    auto* frame = new QWidget(this);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(BORDER_WIDTH, BORDER_WIDTH, BORDER_WIDTH, BORDER_WIDTH);
    pgTabs = new ui::PageControl(frame);
    tbControls = new ControlsTab(connection, progress);
    tbCharMem = new QWidget;
    tbFontMem = new QWidget;
    tbRegisterAccess = new QWidget;
    pgTabs->addTab(tbControls, "    Controls    ");
    pgTabs->addTab(tbCharMem, "Display Memory File Builder");
    pgTabs->addTab(tbFontMem, "Character Memory File Builder");
    pgTabs->addTab(tbRegisterAccess, "Register Access");
    layout->addWidget(pgTabs);
    setCentralWidget(frame);
    this->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm1::connectHandlers()
{
    connect(pgTabs, &ui::PageControl::Change, this, &TForm1::pgTabsChange);
    connect(menuFileExit, &QAction::triggered, this, &TForm1::menuFileExitClick);
    connect(menuHelpAbout, &QAction::triggered, this, &TForm1::menuHelpAboutClick);
    connect(menuHelpFile, &QAction::triggered, this, &TForm1::menuHelpFileClick);
    connect(tbControls, &ControlsTab::RegisterAccessToggled, this, &TForm1::toggleRegisterAccessPage);
}

void TForm1::pgTabsChange()
{
    const int page = pgTabs->currentIndex();
    const bool displayPage = page == DISPLAY_BUILDER_PAGE;
    const bool fontPage = page == FONT_BUILDER_PAGE;

    menuKDMTools->setEnabled(true);
    for (QAction* tool : {menuKDMNTSC, menuKDMPAL, menuKDMSetAllBgTransparent, menuKDMSetAllBgGrayLevel,
                          menuKDMClearAllBlink, menuKDMSetAllBlink, menuKDMClearAllInvert, menuKDMSetAllInvert,
                          menuKDMClearAllData})
        tool->setEnabled(displayPage);

    // The glyph tools and Paste also need a selected glyph and a filled clipboard, which only the
    // character builder has; until it does, they stay disabled.
    menuKCMTools->setEnabled(true);
    for (QAction* tool : {menuKCMSetAllWhite, menuKCMSetAllBlack, menuKCMSetAllTransparent, menuKCMInvertColors,
                          menuKCMFlipVertical, menuKCMFlipHorizontal, menuKCMCopy, menuKCMPaste})
        tool->setEnabled(false);
    menuKCMClearAllData->setEnabled(fontPage);

    if (page == REGISTER_ACCESS_PAGE)
        return;
    for (QAction* item : {menuFileKDMOpen, menuFileKDMSave, menuFileKDMSaveAs})
        item->setEnabled(displayPage);
    for (QAction* item : {menuFileKCMOpen, menuFileKCMSave, menuFileKCMSaveAs})
        item->setEnabled(fontPage);
    menuFileKDMSave->setShortcut(displayPage ? QKeySequence::Save : QKeySequence());
    menuFileKCMSave->setShortcut(fontPage ? QKeySequence::Save : QKeySequence());
}

void TForm1::toggleRegisterAccessPage()
{
    pgTabs->setPageVisible(REGISTER_ACCESS_PAGE, !pgTabs->isPageVisible(REGISTER_ACCESS_PAGE));
}

void TForm1::menuFileExitClick()
{
    QCoreApplication::quit();
}

void TForm1::menuHelpAboutClick()
{
    showInformation(AboutText(LoadShellSettings()));
}

void TForm1::menuHelpFileClick()
{
    showInformation(HelpText(LoadShellSettings()));
}

bool TForm1::FormClose()
{
    if (FontModified() && !exitAnyway(FontNotSavedQuestion()))
        return false;
    if (DisplayModified() && !exitAnyway(DisplayNotSavedQuestion()))
        return false;
    return true;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!FormClose()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

void TForm1::DisableDeviceControls()
{
    tbControls->DisableDeviceControls();
}

void TForm1::EnableDeviceControls()
{
    tbControls->EnableDeviceControls();
}

bool TForm1::RefreshControls()
{
    return tbControls->RefreshControls();
}

void TForm1::StartStatusPoll()
{
    tbControls->tiPollStatusReg->start();
}

}  // namespace kit
