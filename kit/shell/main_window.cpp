/*
 * Builds the main window and passes what happens in it on to the tabs. The constructor makes pages
 * and menus first and connects them afterwards. The character builder and the register access page
 * are made on demand; until the builder exists, the window keeps the default font and the
 * connection state for it, and finishCharacterBuilder hands them over. Page changes go through
 * pgTabsChange, which tells the builders what is shown. Connecting and disconnecting reach the
 * tabs through the device control methods, and closing has to pass FormClose.
 */
#include "kit/shell/main_window.h"

#include "kit/control/access/access_code_settings.h"
#include "kit/control/controls_tab.h"
#include "ui/dialogs.h"
#include "ui/form_scale.h"
#include "kit/builder/zoomed_image_control.h"
#include "kit/display/tab/display_builder_tab.h"
#include "kit/font/default_files.h"
#include "kit/font/tab/character_builder_tab.h"
#include "kit/messages/error_box.h"
#include "kit/picture/packed_glyphs.h"
#include "ui/object_name.h"
#include "ui/page_control.h"
#include "kit/preview/chip_preview_window.h"
#include "kit/control/access/register_access_tab.h"
#include "kit/shell/page_on_demand.h"
#include "kit/shell/settings.h"
#include "kit/shell/shell_texts.h"
#include "kit/control/access/test_menus.h"
#include "kit/control/access/test_regs_form.h"
#include "kit/link/forms/window_captions.h"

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

TForm1::TForm1(kit::PortConnection& connection, kit::UploadProgress& progress, TcmbFontForm& cmbFontForm,
               TfrmTimedDialog& frmTimedDialog, QWidget* parent)
    : QMainWindow(parent)
{
    // The order of these calls matters. createControlsPage makes pgTabs, to which the later steps
    // add their pages, and the menu actions must exist before createBuilderPages copies their
    // pointers. The pages are added in the order of the Page enum, because their indexes are
    // compared with it.
    setWindowTitle(kitCaption());
    createControlsPage(connection, progress);
    createMenus();
    createBuilderPages(cmbFontForm, frmTimedDialog);
    createRecentFilesMenu();
    createDiagnostics(connection);
    connectHandlers();
    connectEditMenu();
    connectChipPreview();
    connectLiveScreen();
    connectModifiedMarks();
    pgTabs->setPageVisible(REGISTER_ACCESS_PAGE, false);
    pgTabs->setActivePage(CONTROLS_PAGE);
    // Tells the builders which page is current at the start. As that is the Controls page, this
    // does not make the character builder.
    pgTabsChange();
    // An empty result compares unequal to any path, so the default font is then read from its own
    // file.
    const std::optional<QString> screenFont = tbCharMem->loadDefaultScreen();
    // Read now, so that a missing or damaged file is reported at start-up; the page that shows
    // it is made later. The default screen names the default font as a rule, read once then.
    if (screenFont == defaultFilePath(DefaultFontFileName))
        defaultFont = tbCharMem->state().font;
    else
        defaultFont = readDefaultFont();
    // The pages, not the frame: the main window's own layout holds no form controls (and counts
    // no items).
    ui::scaleForm(*centralWidget());
    setEnabled(false);
}

void TForm1::createControlsPage(kit::PortConnection& connection, kit::UploadProgress& progress)
{
    auto* frame = new QWidget(this);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(BORDER_WIDTH, BORDER_WIDTH, BORDER_WIDTH, BORDER_WIDTH);
    pgTabs = ui::named(new ui::PageControl(frame), "pgTabs");
    tbControls = ui::named(new ControlsTab(connection, progress), "tbControls");
    pgTabs->addTab(tbControls, tr("    Controls    "));
    layout->addWidget(pgTabs);
    setCentralWidget(frame);
    // The window takes the size its layout asks for and the user cannot resize it. The local
    // variable layout hides the member function of that name, hence this->.
    this->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm1::createBuilderPages(TcmbFontForm& cmbFontForm, TfrmTimedDialog& frmTimedDialog)
{
    tbCharMem = ui::named(
        new DisplayBuilderTab({menuFileKDMOpen, menuFileKDMSave, menuFileKDMSaveAs, menuKDMTools, menuKDMNTSC,
                               menuKDMPAL, menuKDMSetAllBgTransparent, menuKDMSetAllBgGrayLevel, menuKDMClearAllBlink,
                               menuKDMSetAllBlink, menuKDMClearAllInvert, menuKDMSetAllInvert, menuKDMClearAllData},
                              cmbFontForm, frmTimedDialog),
        "tbCharMem");
    // Filled by position, so the order must match the fields of CharacterBuilderMenu. Two swapped
    // actions would still compile, and each would then do the other's work.
    const CharacterBuilderMenu characterMenu{menuFileKCMOpen,
                                             menuFileKCMSave,
                                             menuFileKCMSaveAs,
                                             menuKCMTools,
                                             menuKCMSetAllWhite,
                                             menuKCMSetAllBlack,
                                             menuKCMSetAllTransparent,
                                             menuKCMInvertColors,
                                             menuKCMFlipVertical,
                                             menuKCMFlipHorizontal,
                                             menuKCMCopy,
                                             menuKCMPaste,
                                             menuKCMClearAllData,
                                             menuKCMImportSheet,
                                             menuKCMImportTrueType,
                                             menuKCMExportSheet,
                                             menuKCMUploadSelected};
    auto* fontPage = new PageOnDemand;
    // These functions run after createBuilderPages has returned, so characterMenu is captured by
    // copy. The dialog is captured by reference and must outlive the window; main declares it
    // before the window for that.
    fontPage->makeWith(
        [this, characterMenu, &frmTimedDialog] { return makeCharacterBuilder(characterMenu, frmTimedDialog); },
        [this] { finishCharacterBuilder(); });
    pgTabs->addTab(tbCharMem, tr("Display Memory File Builder"));
    pgTabs->addTab(fontPage, tr("Character Memory File Builder"));
    // Reaches the builder through its page, so showing the page and using tbFontMem lead to the
    // same object. The cast is unchecked and relies on makeCharacterBuilder being what fills this
    // page.
    tbFontMem.makeWith([fontPage] { return static_cast<CharacterBuilderTab*>(&fontPage->Content()); });
    // Until the builder is made its page has not been active, and its items are off.
    for (QAction* item : menuKCMTools->actions())
        item->setEnabled(false);
    for (QAction* item : {menuFileKCMOpen, menuFileKCMSave, menuFileKCMSaveAs})
        item->setEnabled(false);
}

CharacterBuilderTab* TForm1::makeCharacterBuilder(const CharacterBuilderMenu& menu, TfrmTimedDialog& frmTimedDialog)
{
    auto* builder = ui::named(new CharacterBuilderTab(menu, frmTimedDialog), "tbFontMem");
    connect(builder, &CharacterBuilderTab::GlyphsUploadAsked, this,
            [this](const CharacterPixelImage& font, const std::vector<int>& glyphs) {
                // The builder gives the font as pixels; it is packed here for the upload, while
                // the glyph numbers pass through unchanged.
                tbControls->uploadGlyphs(kit::packedFont(font), glyphs);
            });
    connect(builder, &CharacterBuilderTab::historyChanged, this, &TForm1::updateEditMenu);
    connect(builder, &CharacterBuilderTab::historyChanged, this, &TForm1::updateModifiedMarks);
    rememberFontFiles(*builder);
    return builder;
}

// Once made: what the builder would have done at start-up.
void TForm1::finishCharacterBuilder()
{
    // Empty when the font could not be read at start-up; the builder then gets no default font
    // from here.
    if (defaultFont)
        tbFontMem->useDefaultFont(*defaultFont);
    // The copy has served its purpose once the builder has the font.
    defaultFont.reset();
    // A kit may have been connected before the builder existed. setKitConnected only recorded
    // that, so the builder learns it now.
    tbFontMem->setKitConnected(kitConnected);
    tbFontMem->pgTabsChange(pageShownTo(FONT_BUILDER_PAGE));
}

void TForm1::createDiagnostics(kit::PortConnection& connection)
{
    auto* registerAccessPage = new PageOnDemand;
    // The connection is captured by reference, which stays valid after this function returns as
    // long as the connection outlives the window.
    registerAccessPage->makeWith(
        [&connection] { return ui::named(new RegisterAccessTab(connection), "tbRegisterAccess"); });
    pgTabs->addTab(registerAccessPage, tr("Register Access"));
    tbRegisterAccess.makeWith(
        [registerAccessPage] { return static_cast<RegisterAccessTab*>(&registerAccessPage->Content()); });
    // The form borrows the poll timer and its menu item from the Controls tab, so that tab must
    // exist before the form is first used.
    TestRegsForm.makeWith([this, &connection] {
        auto* form = ui::named(
            new TTestRegsForm(connection, *tbControls->tiPollStatusReg, *tbControls->menuOptionsPollStatusReg, *this),
            "TestRegsForm");
        connect(form, &TTestRegsForm::ShownChanged, this, &TForm1::holdLiveScreen);
        return form;
    });
}

void TForm1::connectHandlers()
{
    connect(pgTabs, &ui::PageControl::Change, this, &TForm1::pgTabsChange);
    connect(menuFileExit, &QAction::triggered, this, &TForm1::menuFileExitClick);
    connect(menuHelpAbout, &QAction::triggered, this, &TForm1::menuHelpAboutClick);
    connect(menuHelpFile, &QAction::triggered, this, &TForm1::menuHelpFileClick);
    connect(menuOptionsAutoTesting, &QAction::triggered, this, &TForm1::menuOptionsAutoTestingClick);
    connect(menuOptionsTestRegisters, &QAction::triggered, this, &TForm1::menuOptionsTestRegistersClick);
    connect(tbControls, &ControlsTab::RegisterAccessToggled, this, &TForm1::toggleRegisterAccessPage);
}

// Tells each builder how the current page concerns it. Using tbFontMem makes the character
// builder, so it is left alone until it exists or its own page is current.
void TForm1::pgTabsChange()
{
    // The display page goes last: it reloads its font, which may show messages.
    if (tbFontMem.made() || pgTabs->currentIndex() == FONT_BUILDER_PAGE)
        tbFontMem->pgTabsChange(pageShownTo(FONT_BUILDER_PAGE));
    tbCharMem->pgTabsChange(pageShownTo(DISPLAY_BUILDER_PAGE));
}

void TForm1::openNamedFile(ProgramArguments::FileKind kind, const QString& file)
{
    const bool font = kind == ProgramArguments::FileKind::Font;
    pgTabs->setActivePage(font ? FONT_BUILDER_PAGE : DISPLAY_BUILDER_PAGE);
    // The builder hears that its page is shown before it opens the file. For a font this also
    // makes the character builder if need be.
    pgTabsChange();
    if (font) {
        tbFontMem->openFontFile(file);
        return;
    }
    tbCharMem->openScreenFile(file);
    tbCharMem->focusScreen();
    // A disabled widget cannot take the focus, and at start-up the whole window is disabled, so
    // changeEvent gives the focus once the window is enabled.
    focusWhenEnabled = tbCharMem->imCmbDispAll;
}

// With the display builder's page current, that builder gets OwnPage and the character builder
// OtherPage. With Register Access current, both get RegisterAccess.
PageShown TForm1::pageShownTo(Page builderPage) const
{
    const int page = pgTabs->currentIndex();
    if (page == builderPage)
        return PageShown::OwnPage;
    return page == REGISTER_ACCESS_PAGE ? PageShown::RegisterAccess : PageShown::OtherPage;
}

void TForm1::toggleRegisterAccessPage()
{
    pgTabs->setPageVisible(REGISTER_ACCESS_PAGE, !pgTabs->isPageVisible(REGISTER_ACCESS_PAGE));
}

void TForm1::menuFileExitClick()
{
    // Asks about unsaved data as closing the window does.
    close();
}

void TForm1::menuHelpAboutClick()
{
    showInformation(aboutText(loadShellSettings()));
}

void TForm1::menuHelpFileClick()
{
    showInformation(helpText(loadShellSettings()));
}

void TForm1::menuOptionsAutoTestingClick()
{
    // The access code is loaded at each click, so a change in the settings file counts without a
    // restart.
    autoTestingMenuChosen(loadAccessCode(settingsFilePath()));
}

void TForm1::menuOptionsTestRegistersClick()
{
    testRegistersMenuChosen(loadAccessCode(settingsFilePath()), *TestRegsForm);
}

bool TForm1::FontModified() const
{
    // Asks only for a builder that already exists: one never made has nothing unsaved, and closing
    // the window should not make it.
    const CharacterBuilderTab* builder = tbFontMem.ifMade();
    return builder && builder->isFontModified();
}

bool TForm1::DisplayModified() const
{
    return tbCharMem->isDisplayModified();
}

// Asks at most one question for each builder, the font first. If both hold unsaved data and the
// user declines the first question, the second is not asked and the window stays open.
bool TForm1::FormClose()
{
    if (FontModified() && !exitAnyway(fontNotSavedQuestion()))
        return false;
    if (DisplayModified() && !exitAnyway(displayNotSavedQuestion()))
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
    // Ends the event loop explicitly, as other windows, such as the chip preview, may still be
    // open and would keep the program running.
    QCoreApplication::exit(0);
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange)
        keepModifiedMark();
    // This event comes on disabling as well, hence the isEnabled test. Clearing the pointer makes
    // the focus move once, so later enabling leaves it where the user put it.
    if (event->type() == QEvent::EnabledChange && isEnabled() && focusWhenEnabled) {
        focusWhenEnabled->setFocus(Qt::OtherFocusReason);
        focusWhenEnabled = nullptr;
    }
}

void TForm1::DisableDeviceControls()
{
    tbControls->DisableDeviceControls();
    menuKDMSendAsYouEdit->setEnabled(false);
    setKitConnected(false);
}

void TForm1::EnableDeviceControls()
{
    tbControls->EnableDeviceControls();
    menuKDMSendAsYouEdit->setEnabled(true);
    setKitConnected(true);
}

void TForm1::setKitConnected(bool connected)
{
    // Recorded even when there is no builder yet, for finishCharacterBuilder to pass on. ifMade
    // keeps a mere connection from making the builder. An existing one gets the state first and
    // the current page after it, the same order as there.
    kitConnected = connected;
    if (CharacterBuilderTab* builder = tbFontMem.ifMade()) {
        builder->setKitConnected(connected);
        builder->pgTabsChange(pageShownTo(FONT_BUILDER_PAGE));
    }
}

bool TForm1::RefreshControls()
{
    return tbControls->RefreshControls();
}

void TForm1::startStatusPoll()
{
    tbControls->tiPollStatusReg->start();
}

}  // namespace kit
