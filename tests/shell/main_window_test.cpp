// The main window frame: pages, menu bar, About, Help, Exit and the questions on closing.
#include "kit/builder/timed_dialog.h"
#include "kit/builder/zoomed_image_control.h"
#include "kit/control/controls_tab.h"
#include "kit/display/tab/character_picker.h"
#include "kit/display/tab/display_builder_tab.h"
#include "kit/font/tab/character_builder_tab.h"
#include "ui/page_control.h"
#include "kit/link/port_connection.h"
#include "tests/shell/main_window_parts.h"
#include "tests/shell/program_end.h"
#include "kit/link/forms/progress_form.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/scripted_dialogs.h"
#include "kit/shell/main_window.h"
#include "kit/shell/recent_files.h"
#include "kit/shell/settings.h"
#include "kit/control/access/test_regs_form.h"
#include "tests/support/form_child.h"

#include <QAction>
#include <QLineEdit>
#include <QFile>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <sys/stat.h>

using ui::test::child;

namespace kit {
namespace {

// Drives the main window by menu, key, mouse and close, and checks the items, captions and message
// texts that result. Scripted boxes stand in for the user: answers and typed entries are queued
// before the action that asks for them, and the texts shown pile up until cleared. The fixture
// gives each test a settings folder of its own and shows the window, which stays disabled until a
// test enables it. The list here is at namespace scope because Qt's message handler is a plain
// function pointer, so the lambda that fills it cannot capture.
QStringList qtMessages;

// Building and showing the main window tells Qt's message log nothing (its warnings end up on the
// program's standard error), apart from the offscreen platform's notes on what it cannot do.
TEST(ShellMainWindowLog, BuildingTheWindowLogsNothing)
{
    // The list outlives a test, so a repeated run would otherwise see old messages.
    qtMessages.clear();
    // The handler is global to the process; the previous one is kept and put back below, so other
    // tests log as before.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (!text.startsWith("This plugin does not support"))
                qtMessages << text;
        });
    {
        // The window lives in this block, so messages from its destruction are caught too.
        test::MainWindowParts window;
        window.form.show();
        // Lets the events that showing has queued run while the handler is still in place.
        QApplication::processEvents();
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(qtMessages.isEmpty()) << qtMessages.join('\n').toStdString();
}

// Members are built in order and destroyed in reverse, so the window is gone before the settings
// folder is removed. The window is also built before SetUp runs, so the settings folder is set
// after the constructor has finished.
class ShellMainWindow : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its own folder.
        ASSERT_TRUE(config.isValid());
        environment.set(SettingsFolderVariable, config.path().toLocal8Bit());
        // Showing does not enable the window: tests that click or type call setEnabled(true)
        // first.
        form.show();
    }

    // Turns the page as a user does, by clicking the middle of its tab. The window must be enabled
    // and the tab visible. The ASSERT leaves this helper alone, not the calling test.
    void turnTo(int page)
    {
        QTabBar* bar = child<ui::PageControl>(form, "pgTabs")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        ASSERT_EQ(child<ui::PageControl>(form, "pgTabs")->currentIndex(), page);
    }

    // The items' words, without the marks of their mnemonics.
    static QStringList items(QMenu* menu)
    {
        QStringList texts;
        // Hidden items are listed too, so the expected lists include AutoTesting and Test
        // Registers.
        for (QAction* action : menu->actions())
            texts << (action->isSeparator() ? "-" : QString(action->text()).remove('&'));
        return texts;
    }

    // The mnemonic letters of the visible actions, in upper case; "?" for one without.
    static QString mnemonics(const QList<QAction*>& actions)
    {
        QString letters;
        for (QAction* action : actions) {
            // Separators and hidden items are skipped, which is why the Options menu yields just
            // "PC".
            if (action->isSeparator() || !action->isVisible())
                continue;
            // For "&File" the mark is at 0 and the letter at 1. A mark must be followed by a
            // letter, since at() needs a valid index.
            const int mark = action->text().indexOf('&');
            letters += mark < 0 ? QChar('?') : action->text().at(mark + 1).toUpper();
        }
        return letters;
    }

    ScopedEnvironment environment;
    QTemporaryDir config;
    test::MainWindowParts parts;
    // Short names for the objects inside parts. They are bound during construction, so they must
    // stay declared after it.
    ui::ScriptedDialogs& dialogs = parts.dialogs;
    kit::PortConnection& connection = parts.connection;
    TProgressForm& progress = parts.progress;
    TcmbFontForm& cmbFontForm = parts.cmbFontForm;
    TfrmTimedDialog& frmTimedDialog = parts.frmTimedDialog;
    TForm1& form = parts.form;
};

TEST_F(ShellMainWindow, IsCreatedDisabledWithItsFourPagesOnTheControls)
{
    EXPECT_FALSE(form.isEnabled());
    EXPECT_EQ(form.windowTitle(), "Torva KRT2910 Evaluation Kit");
    // The hidden Register Access page still counts, so page numbers stay the same whether it is
    // shown or not.
    ASSERT_EQ(child<ui::PageControl>(form, "pgTabs")->count(), 4);
    EXPECT_EQ(child<ui::PageControl>(form, "pgTabs")->tabText(0), "    Controls    ");
    EXPECT_EQ(child<ui::PageControl>(form, "pgTabs")->tabText(1), "Display Memory File Builder");
    EXPECT_EQ(child<ui::PageControl>(form, "pgTabs")->tabText(2), "Character Memory File Builder");
    EXPECT_EQ(child<ui::PageControl>(form, "pgTabs")->tabText(3), "Register Access");
    EXPECT_EQ(child<ui::PageControl>(form, "pgTabs")->widget(0), child<ControlsTab>(form, "tbControls"));
    EXPECT_EQ(child<ui::PageControl>(form, "pgTabs")->currentIndex(), 0);
    EXPECT_FALSE(child<ui::PageControl>(form, "pgTabs")->isPageVisible(3));
}

TEST_F(ShellMainWindow, ShiftWithARightClickOnTheLogoShowsAndHidesRegisterAccess)
{
    // A disabled widget takes no mouse clicks, and the window starts disabled.
    form.setEnabled(true);
    ui::ImageControl* logo = child<ui::ImageControl>(form, "imMakerLogo");
    QTest::mouseClick(logo, Qt::RightButton, Qt::ShiftModifier, QPoint(20, 10));
    EXPECT_TRUE(child<ui::PageControl>(form, "pgTabs")->isPageVisible(3));
    // A right click without Shift changes nothing: the page stays shown.
    QTest::mouseClick(logo, Qt::RightButton, {}, QPoint(20, 10));
    EXPECT_TRUE(child<ui::PageControl>(form, "pgTabs")->isPageVisible(3));
    QTest::mouseClick(logo, Qt::RightButton, Qt::ShiftModifier, QPoint(20, 10));
    EXPECT_FALSE(child<ui::PageControl>(form, "pgTabs")->isPageVisible(3));
}

// The arrow keys on the tabs (and the wheel) never reach the hidden Register Access page.
TEST_F(ShellMainWindow, TheHiddenPageIsOutOfReachOfTheKeysUntilShown)
{
    form.setEnabled(true);
    // This is the last visible page, so the next step to the right would be the hidden one.
    turnTo(TForm1::FONT_BUILDER_PAGE);
    QTabBar* bar = child<ui::PageControl>(form, "pgTabs")->tabBar();
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(child<ui::PageControl>(form, "pgTabs")->currentIndex(), TForm1::FONT_BUILDER_PAGE);
    // Ctrl+Tab may go round to another page, so the check just rules out the hidden one.
    QTest::keyClick(child<ui::PageControl>(form, "pgTabs"), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_NE(child<ui::PageControl>(form, "pgTabs")->currentIndex(), TForm1::REGISTER_ACCESS_PAGE);
    // With the page shown the same key must reach it, which proves that the key press above was
    // really delivered.
    child<ui::PageControl>(form, "pgTabs")->setPageVisible(TForm1::REGISTER_ACCESS_PAGE, true);
    // Ctrl+Tab may have left another page current, so the start position is set again.
    turnTo(TForm1::FONT_BUILDER_PAGE);
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(child<ui::PageControl>(form, "pgTabs")->currentIndex(), TForm1::REGISTER_ACCESS_PAGE);
}

TEST_F(ShellMainWindow, HasTheWholeMenuBar)
{
    QStringList menus;
    // The marks are removed here because the mnemonics have a test of their own.
    for (QAction* menu : form.menuBar()->actions())
        menus << QString(menu->text()).remove('&');
    EXPECT_EQ(menus,
              QStringList({"File", "Edit", "Options", "Display_Memory_Tools", "Character_Memory_Tools", "Help"}));
    EXPECT_EQ(items(child<QMenu>(form, "menuFile")),
              QStringList({"Open Display Memory from File...", "Save Display Memory to File",
                           "Save Display Memory to File As...", "-", "Open Character Memory from File...",
                           "Save Character Memory to File", "Save Character Memory to File As...", "-", "Recent Files",
                           "-", "Exit"}));
    EXPECT_EQ(items(child<QMenu>(form, "menuEdit")), QStringList({"Undo", "Redo"}));
    EXPECT_EQ(child<QAction>(form, "menuEditUndo")->shortcut(), QKeySequence("Ctrl+Z"));
    // The order counts: Qt takes the first shortcut as the primary one, the one a menu shows.
    EXPECT_EQ(child<QAction>(form, "menuEditRedo")->shortcuts(),
              QList<QKeySequence>({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    EXPECT_EQ(items(child<QMenu>(form, "menuOptions")),
              QStringList({"Poll Status Register", "AutoTesting", "Test Registers", "-", "Chip Preview"}));
    EXPECT_EQ(items(child<QMenu>(form, "menuKDMTools")),
              QStringList({"NTSC", "PAL", "-", "Set BG to Transparent for All", "Set BG to Gray Level for All", "-",
                           "Clear Blink for All", "Set Blink for All", "-", "Clear Invert for All",
                           "Set Invert for All", "-", "Clear Display Memory Builder", "-", "Send to Kit as You Edit"}));
    EXPECT_EQ(items(child<QMenu>(form, "menuKCMTools")),
              QStringList({"Set All White", "Set All Black", "Set All Transparent", "-", "Inverse Colors", "-",
                           "Flip Vertically", "Flip Horizontally", "-", "Copy Character", "Paste Character", "-",
                           "Clear Character Memory Builder", "-", "Import Font Sheet...", "Import TrueType Font...",
                           "Export Font Sheet...", "-", "Upload Selected Characters to the Kit"}));
    EXPECT_EQ(items(child<QMenu>(form, "menuHelp")), QStringList({"Help File...", "About..."}));
    EXPECT_EQ(child<QAction>(form, "menuHelpFile")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(child<QAction>(form, "menuOptionsPollStatusReg")->isChecked());
    // Both items appear in the list above because items() does not look at visibility; these
    // checks show they are hidden.
    EXPECT_FALSE(child<QAction>(form, "menuOptionsAutoTesting")->isVisible());
    EXPECT_FALSE(child<QAction>(form, "menuOptionsTestRegisters")->isVisible());
    EXPECT_EQ(child<QAction>(form, "menuOptionsAutoTesting")->shortcut(), QKeySequence("Ctrl+Alt+P"));
    EXPECT_EQ(child<QAction>(form, "menuOptionsTestRegisters")->shortcut(), QKeySequence("Ctrl+Alt+T"));
}

TEST_F(ShellMainWindow, EveryMenuAndItemHasItsOwnMnemonic)
{
    // The letters expected from a menu's visible items, in menu order. No string below repeats a
    // letter, so a match also proves that the mnemonics are unique within their menu, and a
    // missing one would show as "?".
    struct Case {
        QList<QAction*> actions;
        QString letters;
    };
    const Case cases[] = {
        {form.menuBar()->actions(), "FEODCH"},
        {child<QMenu>(form, "menuFile")->actions(), "OSACMTFX"},
        {child<QMenu>(form, "menuEdit")->actions(), "UR"},
        {child<QMenu>(form, "menuOptions")->actions(), "PC"},
        {child<QMenu>(form, "menuKDMTools")->actions(), "NPTGLBIVDK"},
        {child<QMenu>(form, "menuKCMTools")->actions(), "WARIVHCPLSTEU"},
        {child<QMenu>(form, "menuHelp")->actions(), "HA"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mnemonics(c.actions), c.letters);

    form.setEnabled(true);
    form.activateWindow();
    // Key shortcuts are matched for the active window, so the key press must wait for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 2000));
    QTest::keyClick(&form, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(child<QMenu>(form, "menuFile")->isVisible()) << "Alt+F opens the File menu";
    // An open popup would keep taking the input, so it is closed before the test ends.
    child<QMenu>(form, "menuFile")->close();
}

TEST_F(ShellMainWindow, TheHiddenTestItemsAnswerTheirShortcuts)
{
    form.setEnabled(true);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 2000));
    // The counters run beside the window's own handlers. Hiding the items must not take their
    // shortcuts away.
    int autoTesting = 0;
    int testRegisters = 0;
    QObject::connect(child<QAction>(form, "menuOptionsAutoTesting"), &QAction::triggered, [&] { ++autoTesting; });
    QObject::connect(child<QAction>(form, "menuOptionsTestRegisters"), &QAction::triggered, [&] { ++testRegisters; });
    QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(autoTesting, 1);
    EXPECT_EQ(testRegisters, 1);
}

TEST_F(ShellMainWindow, TheTestRegistersShortcutOpensTheDialogOnlyForTheAccessCode)
{
    form.setEnabled(true);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 2000));

    // The same code in lower case must be refused: the comparison minds the case.
    dialogs.enter(QString("krt2910-3388"));
    QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(child<TTestRegsForm>(form, "TestRegsForm")->isVisible());
    EXPECT_EQ(dialogs.texts(), QStringList({"Incorrect Password"}));

    dialogs.enter(QString("KRT2910-3388"));
    QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    // The key click has returned while the dialog is visible, so the dialog does not block its
    // caller.
    EXPECT_TRUE(child<TTestRegsForm>(form, "TestRegsForm")->isVisible());
    // Prompts are kept across both attempts, so two equal entries show that each attempt asked
    // anew.
    EXPECT_EQ(dialogs.prompts(),
              QStringList({"View KRT2910 Test Registers: Password:", "View KRT2910 Test Registers: Password:"}));
    child<TTestRegsForm>(form, "TestRegsForm")->close();
}

// A settings file that is a FIFO is refused without waiting for a writer: About and Help keep
// their defaults and, the access code being unreadable, no code opens the test registers and
// the answer says why.
TEST_F(ShellMainWindow, ASettingsFifoKeepsTheDefaultsAndTheTestRegistersShut)
{
    // Opening a FIFO to read normally waits for a writer, so a plain open of the settings would
    // hang the test here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(settingsFilePath()).constData(), 0600), 0);
    form.setEnabled(true);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 2000));
    child<QAction>(form, "menuHelpAbout")->trigger();
    child<QAction>(form, "menuHelpFile")->trigger();
    // The code that opens the dialog in the test before is entered here, so the refusal comes from
    // the unreadable file.
    dialogs.enter(QString("KRT2910-3388"));
    QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    // One text from each action, in order: About, Help, then the refused code.
    ASSERT_EQ(dialogs.texts().size(), 3);
    EXPECT_TRUE(dialogs.texts()[0].contains("\nTorva Integrated Products\nOn-screen display products group\n"));
    EXPECT_TRUE(dialogs.texts()[1].contains("https://www.torva.example/krt2910\n"));
    // The reason follows the usual refusal on a second line and names the file.
    EXPECT_EQ(dialogs.texts()[2], "Incorrect Password\nThe access code cannot be read from " + settingsFilePath() +
                                      ": not a regular file.");
    EXPECT_FALSE(child<TTestRegsForm>(form, "TestRegsForm")->isVisible());
}

// What the menus must look like on one page. An empty key sequence stands for no shortcut. Save
// and Open belong to the builder being shown, and no page gives them to both builders, since Qt
// does not trigger an action whose shortcut is ambiguous.
struct PageMenus {
    int page;
    bool displayFile;
    bool fontFile;
    bool displayTools;
    bool fontClear;
    QKeySequence displaySave;
    QKeySequence fontSave;
};

TEST_F(ShellMainWindow, TurningThePageSetsTheFileAndToolItems)
{
    form.setEnabled(true);
    // The window starts on page 0, so that page comes last: turning to it first would change
    // nothing and test nothing.
    const PageMenus pages[] = {
        {1, true, false, true, false, QKeySequence::Save, {}},
        {2, false, true, false, true, {}, QKeySequence::Save},
        {0, false, false, false, false, {}, {}},
    };
    for (const auto& p : pages) {
        // Adds the page number to the message of a check that fails in this round.
        SCOPED_TRACE(p.page);
        turnTo(p.page);
        EXPECT_EQ(child<QAction>(form, "menuFileKDMOpen")->isEnabled(), p.displayFile);
        EXPECT_EQ(child<QAction>(form, "menuFileKDMSaveAs")->isEnabled(), p.displayFile);
        EXPECT_EQ(child<QAction>(form, "menuFileKCMOpen")->isEnabled(), p.fontFile);
        EXPECT_EQ(child<QAction>(form, "menuFileKCMSave")->isEnabled(), p.fontFile);
        EXPECT_EQ(child<QAction>(form, "menuKDMNTSC")->isEnabled(), p.displayTools);
        EXPECT_EQ(child<QAction>(form, "menuKDMClearAllData")->isEnabled(), p.displayTools);
        EXPECT_EQ(child<QAction>(form, "menuKCMClearAllData")->isEnabled(), p.fontClear);
        // Copy and Paste depend on a selection and a copied glyph, so they stay grey even on the
        // font page.
        EXPECT_FALSE(child<QAction>(form, "menuKCMCopy")->isEnabled()) << "no glyph selected";
        EXPECT_FALSE(child<QAction>(form, "menuKCMPaste")->isEnabled()) << "nothing copied";
        // The menus themselves can still be opened on a page where their items are grey.
        EXPECT_TRUE(child<QMenu>(form, "menuKDMTools")->isEnabled());
        EXPECT_TRUE(child<QMenu>(form, "menuKCMTools")->isEnabled());
        EXPECT_EQ(child<QAction>(form, "menuFileKDMSave")->shortcut(), p.displaySave);
        EXPECT_EQ(child<QAction>(form, "menuFileKCMSave")->shortcut(), p.fontSave);
        // Open goes with Save: on page 1 the display item holds both shortcuts and the font item
        // neither, and on page 2 the other way round.
        EXPECT_EQ(child<QAction>(form, "menuFileKDMOpen")->shortcut(),
                  p.displaySave.isEmpty() ? QKeySequence() : QKeySequence::Open);
        EXPECT_EQ(child<QAction>(form, "menuFileKCMOpen")->shortcut(),
                  p.fontSave.isEmpty() ? QKeySequence() : QKeySequence::Open);
        EXPECT_TRUE(child<QAction>(form, "menuFileExit")->isEnabled());
    }
}

TEST_F(ShellMainWindow, TheRegisterAccessPageKeepsTheFileItemsOfThePageBefore)
{
    form.setEnabled(true);
    // The page is hidden at start, and turnTo needs a visible tab to click.
    child<ui::PageControl>(form, "pgTabs")->setPageVisible(3, true);
    turnTo(2);
    turnTo(3);
    // Page 3 has no file of its own, so Open and Save still act on the font builder of page 2.
    EXPECT_TRUE(child<QAction>(form, "menuFileKCMOpen")->isEnabled());
    EXPECT_EQ(child<QAction>(form, "menuFileKCMSave")->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_FALSE(child<QAction>(form, "menuFileKDMOpen")->isEnabled());
    EXPECT_FALSE(child<QAction>(form, "menuKCMClearAllData")->isEnabled()) << "the tools follow the page itself";
}

TEST_F(ShellMainWindow, AboutShowsVersionMakerLinesAndBuildTime)
{
    {
        // The block ends the QSettings object, which writes its values to the file before About
        // reads them. The window already exists by now, so the lines must be read when About is
        // chosen.
        QSettings settings(settingsFilePath(), QSettings::IniFormat);
        settings.setValue("About/MakerLine1", "Torva Microdevices");
        settings.setValue("About/MakerLine2", "Video products division");
    }
    child<QAction>(form, "menuHelpAbout")->trigger();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].type, ui::MessageType::Information);
    EXPECT_EQ(dialogs.shown()[0].buttons, ui::Buttons::Ok);
    const QString text = dialogs.shown()[0].text;
    // This name hides the fixture's form for the rest of the test. The pattern is anchored at both
    // ends, so an extra line fails it. The day is two characters wide with a blank for a missing
    // digit, as the compiler's __DATE__ gives it: " 5" or "15".
    const QRegularExpression form(
        "^KRT2910 Evaluation Kit\nVersion 1\\.1\nTorva Microdevices\nVideo products division\n\n"
        "Compiled (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 1-3][0-9] [0-9]{4} "
        "[0-2][0-9]:[0-5][0-9]:[0-5][0-9]$");
    EXPECT_TRUE(form.match(text).hasMatch()) << text.toStdString();
}

TEST_F(ShellMainWindow, AboutAndHelpKeepTheirDefaultsWithoutSettings)
{
    child<QAction>(form, "menuHelpAbout")->trigger();
    child<QAction>(form, "menuHelpFile")->trigger();
    ASSERT_EQ(dialogs.texts().size(), 2);
    // The build time follows these lines and changes with each build, so just the beginning is
    // compared.
    EXPECT_TRUE(dialogs.texts()[0].startsWith(
        "KRT2910 Evaluation Kit\nVersion 1.1\nTorva Integrated Products\nOn-screen display products group\n\n"));
    EXPECT_EQ(dialogs.texts()[1], "Please visit the Torva web page at https://www.torva.example/krt2910\n"
                                  "for the most recent revision of the evaluation kit datasheet.");
}

TEST_F(ShellMainWindow, HelpGivesTheAddressFromTheSettings)
{
    {
        // The object must go out of scope before Help is chosen, so that the address is in the
        // file.
        QSettings settings(settingsFilePath(), QSettings::IniFormat);
        settings.setValue("Help/Address", "https://support.torva.example/osd");
    }
    child<QAction>(form, "menuHelpFile")->trigger();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].type, ui::MessageType::Information);
    EXPECT_EQ(dialogs.texts()[0], "Please visit the Torva web page at https://support.torva.example/osd\n"
                                  "for the most recent revision of the evaluation kit datasheet.");
}

// Both questions are compared word for word, and they differ in "has" here and "have" below.
const QString fontQuestion = "The Character Memory Builder data has not been saved\nExit Anyway?";
const QString displayQuestion = "The Display Memory Builder data have not been saved\nExit Anyway?";

// Leaves unsaved data in the chosen builders, as a user would: the character builder cleared,
// the display builder switched to NTSC.
void leaveUnsaved(TForm1& form, ui::ScriptedDialogs& dialogs, bool font, bool display)
{
    if (font) {
        // The builder is made when its page is first shown.
        auto* pages = child<ui::PageControl>(form, "pgTabs");
        // The current page is remembered and shown again below, so the caller finds the window as
        // it left it.
        const int page = pages->currentIndex();
        pages->setActivePage(TForm1::FONT_BUILDER_PAGE);
        // The page change handler is called directly after each setActivePage, so the builder
        // exists before its tab is looked up and the menus fit the page again at the end.
        form.pgTabsChange();
        // Clearing the builder asks for confirmation, so the answer has to be queued before the
        // call.
        dialogs.answer(ui::Answer::Yes);
        child<CharacterBuilderTab>(form, "tbFontMem")->menuKCMClearAllDataClick();
        pages->setActivePage(page);
        form.pgTabsChange();
    }
    // The display builder needs no page turn: its tab is found whichever page is shown.
    if (display)
        child<DisplayBuilderTab>(form, "tbCharMem")->menuKDMNTSCClick();
    // Drops the confirmation's text, so a caller's texts start empty. Queue the answers for the
    // close after this call, not before it.
    dialogs.clear();
}

// One way of closing: which builders hold unsaved data, the answers given in order, the questions
// expected in order, and what close() returns.
struct CloseCase {
    const char* name;
    bool fontModified;
    bool displayModified;
    std::vector<ui::Answer> answers;
    QStringList asked;
    bool closes;
};

TEST_F(ShellMainWindow, ClosingAsksAboutUnsavedBuilderDataInOrder)
{
    using ui::Answer;
    // The font is asked about before the display, and a No ends the matter: in the second case the
    // display question never comes up.
    const CloseCase cases[] = {
        {"nothing unsaved", false, false, {}, {}, true},
        {"both, No to the first", true, true, {Answer::No}, {fontQuestion}, false},
        {"both, Yes then No", true, true, {Answer::Yes, Answer::No}, {fontQuestion, displayQuestion}, false},
        {"both, Yes twice", true, true, {Answer::Yes, Answer::Yes}, {fontQuestion, displayQuestion}, true},
        {"only the display", false, true, {Answer::Yes}, {displayQuestion}, true},
        {"only the font, No", true, false, {Answer::No}, {fontQuestion}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a window of its own, so unsaved data from one case cannot reach the next.
        // The connection and the other forms are shared.
        TForm1 caseForm{connection, progress, cmbFontForm, frmTimedDialog};
        caseForm.show();
        // Called even with both flags false, since it also clears the texts of the case before.
        leaveUnsaved(caseForm, dialogs, c.fontModified, c.displayModified);
        for (Answer a : c.answers)
            dialogs.answer(a);
        // close() returns false when the window refuses, which here means a No.
        EXPECT_EQ(caseForm.close(), c.closes);
        EXPECT_EQ(dialogs.texts(), c.asked);
        for (const auto& shown : dialogs.shown()) {
            EXPECT_EQ(shown.type, ui::MessageType::Warning);
            EXPECT_EQ(shown.buttons, ui::Buttons::YesNo);
        }
    }
}

TEST_F(ShellMainWindow, ACancelledCloseAsksAgainNextTime)
{
    leaveUnsaved(form, dialogs, true, false);
    dialogs.answer(ui::Answer::No);
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    // The first No must not be remembered: the data is still unsaved, so the question comes again.
    dialogs.answer(ui::Answer::No);
    EXPECT_FALSE(form.close());
    EXPECT_EQ(dialogs.texts(), QStringList({fontQuestion, fontQuestion}));
}

TEST_F(ShellMainWindow, ACompletedCloseEndsTheProgram)
{
    leaveUnsaved(form, dialogs, false, true);
    EXPECT_TRUE(endsTheProgram([this] { form.close(); }));
    // The question must come up even though the program ends afterwards.
    EXPECT_EQ(dialogs.texts(), QStringList({displayQuestion}));
}

// Exit asks about unsaved data as closing the window does: dropping it unasked would lose work.
TEST_F(ShellMainWindow, ExitAsksAboutUnsavedDataAsClosingDoes)
{
    form.setEnabled(true);
    leaveUnsaved(form, dialogs, true, true);
    dialogs.answer(ui::Answer::No);
    child<QAction>(form, "menuFileExit")->trigger();
    // A No to the first question leaves the window open and the display question unasked.
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(dialogs.texts(), QStringList({fontQuestion}));
    // Empties the texts, so the check after the second Exit sees that round alone.
    dialogs.clear();
    // One Yes for each question: the font first, then the display.
    dialogs.answer(ui::Answer::Yes);
    dialogs.answer(ui::Answer::Yes);
    EXPECT_TRUE(endsTheProgram([this] { child<QAction>(form, "menuFileExit")->trigger(); }));
    EXPECT_EQ(dialogs.texts(), QStringList({fontQuestion, displayQuestion}));
}

TEST_F(ShellMainWindow, ExitWithNothingUnsavedEndsTheProgramWithoutAsking)
{
    form.setEnabled(true);
    EXPECT_TRUE(endsTheProgram([this] { child<QAction>(form, "menuFileExit")->trigger(); }));
    // With nothing unsaved no box of any kind may appear on the way out.
    EXPECT_TRUE(dialogs.shown().empty());
}

// The tabs mark the builders with unsaved data, and the title shows Qt's modified mark while
// either has some; a save clears a mark, an undo past the save sets it again.
TEST_F(ShellMainWindow, TabsAndTitleMarkUnsavedBuilders)
{
    // Reads the title given to the native window, where Qt has put the modified mark.
    // windowTitle() returns the caption as set, without it. The window must have been shown, as
    // the handle does not exist before.
    const auto shownTitle = [this] { return form.windowHandle()->title(); };
    const QString caption = "Torva KRT2910 Evaluation Kit";
    EXPECT_EQ(form.windowTitle(), caption);
    EXPECT_EQ(shownTitle(), caption);
    EXPECT_FALSE(form.isWindowModified());

    leaveUnsaved(form, dialogs, false, true);
    EXPECT_EQ(child<ui::PageControl>(form, "pgTabs")->tabText(TForm1::DISPLAY_BUILDER_PAGE),
              "Display Memory File Builder *");
    EXPECT_EQ(child<ui::PageControl>(form, "pgTabs")->tabText(TForm1::FONT_BUILDER_PAGE),
              "Character Memory File Builder");
    // One modified builder is enough to mark the whole window, while its own tab alone gets the
    // star.
    EXPECT_TRUE(form.isWindowModified());
    EXPECT_EQ(shownTitle(), caption + " *");

    // The new caption carries no mark of its own, yet the display is still unsaved, so the star
    // has to follow the new text.
    form.setWindowTitle(caption + " - NOT CONNECTED");
    EXPECT_EQ(shownTitle(), caption + " - NOT CONNECTED *") << "a caption set later keeps the mark";

    QTemporaryDir folder;
    // Save As asks for a file name, so the entry is queued first.
    dialogs.enter(folder.filePath("saved.kdm"));
    // With an interval of 0 the timed box closes at once instead of holding up the test.
    child<QTimer>(frmTimedDialog, "tiClose")->setInterval(0);
    child<DisplayBuilderTab>(form, "tbCharMem")->menuFileKDMSaveAsClick();
    EXPECT_EQ(child<ui::PageControl>(form, "pgTabs")->tabText(TForm1::DISPLAY_BUILDER_PAGE),
              "Display Memory File Builder");
    EXPECT_FALSE(form.isWindowModified());
    EXPECT_EQ(form.windowTitle(), caption + " - NOT CONNECTED");

    // The steps so far are NTSC, save, PAL. The first undo returns to the saved NTSC screen and
    // clears the mark; the second goes back before NTSC, which differs from the file, and sets it
    // again.
    child<DisplayBuilderTab>(form, "tbCharMem")->menuKDMPALClick();
    EXPECT_EQ(child<ui::PageControl>(form, "pgTabs")->tabText(TForm1::DISPLAY_BUILDER_PAGE),
              "Display Memory File Builder *");
    child<DisplayBuilderTab>(form, "tbCharMem")->undo();
    EXPECT_EQ(child<ui::PageControl>(form, "pgTabs")->tabText(TForm1::DISPLAY_BUILDER_PAGE),
              "Display Memory File Builder");
    child<DisplayBuilderTab>(form, "tbCharMem")->undo();
    EXPECT_EQ(child<ui::PageControl>(form, "pgTabs")->tabText(TForm1::DISPLAY_BUILDER_PAGE),
              "Display Memory File Builder *")
        << "an undo past the save";
    // The window's mark must follow the tab's when an undo, not an edit, brings the unsaved state
    // back.
    EXPECT_TRUE(form.isWindowModified());

    // Now the font is changed as well, and its tab gets a star of its own.
    leaveUnsaved(form, dialogs, true, false);
    EXPECT_EQ(child<ui::PageControl>(form, "pgTabs")->tabText(TForm1::FONT_BUILDER_PAGE),
              "Character Memory File Builder *");
}

}  // namespace
}  // namespace kit

namespace kit {
namespace {

// A font or screen named on the command line opens in its builder, which is shown with its
// menu items; the extension is told in any case.
TEST_F(ShellMainWindow, AFileNamedOnTheCommandLineOpensInItsBuilderShown)
{
    // The file's name and kind, the default file it is copied from, and the page that must come
    // up.
    struct Case {
        const char* name;
        ProgramArguments::FileKind kind;
        const char* source;
        int page;
    };
    const Case cases[] = {
        {"mine.KCM", ProgramArguments::FileKind::Font, "defaultCM.kcm", TForm1::FONT_BUILDER_PAGE},
        {"mine.kdm", ProgramArguments::FileKind::Screen, "defaultDM.kdm", TForm1::DISPLAY_BUILDER_PAGE},
    };
    QTemporaryDir folder;
    // One window opens both files in turn, so the second round also checks that the first
    // builder's items are turned off again.
    for (const Case& c : cases) {
        const QString file = folder.filePath(c.name);
        // The default files are named without a folder, so the test must run in the folder that
        // holds them.
        ASSERT_TRUE(QFile::copy(c.source, file));
        form.openNamedFile(c.kind, file);
        EXPECT_EQ(child<ui::PageControl>(form, "pgTabs")->currentIndex(), c.page) << c.name;
        const bool font = c.kind == ProgramArguments::FileKind::Font;
        EXPECT_EQ((font ? child<QLineEdit>(form, "edFontFile") : child<QLineEdit>(form, "edCharFile"))->text(), file)
            << c.name;
        // Just one of the two Save items is enabled, the one for the kind of file opened.
        EXPECT_EQ(child<QAction>(form, "menuFileKCMSave")->isEnabled(), font) << c.name;
        EXPECT_EQ(child<QAction>(form, "menuFileKDMSave")->isEnabled(), !font) << c.name;
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

// A screen named on the command line comes up with the cursor on its first cell and the focus
// on the grid once the connection dialog enables the window: typing goes there at once, Ctrl+S
// writes it back, and the Edit menu names the step.
TEST_F(ShellMainWindow, AScreenNamedOnTheCommandLineTakesTypingAtOnce)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("typed.kdm");
    ASSERT_TRUE(QFile::copy("defaultDM.kdm", file));
    // QFile::copy takes over the source's permissions. If that file is read-only, the copy has to
    // be made writable for Ctrl+S to work.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    child<QTimer>(frmTimedDialog, "tiClose")->setInterval(0);
    form.openNamedFile(ProgramArguments::FileKind::Screen, file);
    // The file is opened while the window is still disabled, so the focus has to be on the grid
    // once the window is enabled.
    form.setEnabled(true);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 2000));
    // Fatal on purpose: the keys below go to the focus widget, which would be null or the wrong
    // one.
    ASSERT_EQ(QApplication::focusWidget(), child<ZoomedImageControl>(form, "imCmbDispAll"));
    EXPECT_EQ(child<DisplayBuilderTab>(form, "tbCharMem")->state().SelectedCell, 0);
    // The original code of the first cell, kept to compare with after the undo.
    const std::uint8_t first = child<DisplayBuilderTab>(form, "tbCharMem")->state().screen.codes[0];

    QTest::keyClicks(QApplication::focusWidget(), "HI");
    EXPECT_EQ(child<DisplayBuilderTab>(form, "tbCharMem")->state().screen.codes[0], 'H');
    EXPECT_EQ(child<DisplayBuilderTab>(form, "tbCharMem")->state().screen.codes[1], 'I');
    // The menu text carries the name of the step that would be undone.
    EXPECT_EQ(child<QAction>(form, "menuEditUndo")->text(), "&Undo Typing");
    EXPECT_EQ(child<ui::PageControl>(form, "pgTabs")->tabText(TForm1::DISPLAY_BUILDER_PAGE),
              "Display Memory File Builder *");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    // The file is already known from opening it, so saving must not ask for a name or report
    // anything.
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.texts().join('|').toStdString();
    EXPECT_FALSE(form.DisplayModified());
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = saved.readAll().split('\n');
    // Guards the two indexes below, as reading past the end of the list is an error.
    ASSERT_GT(lines.size(), 5);
    EXPECT_EQ(lines[3].trimmed(), "72") << "H, written under its name";
    EXPECT_EQ(lines[5].trimmed(), "73");

    // The window has to be active again before the focus is checked and the next shortcut is sent.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 2000));
    ASSERT_EQ(QApplication::focusWidget(), child<ZoomedImageControl>(form, "imCmbDispAll"))
        << "the focus comes back after saving";
    // One Ctrl+Z takes back the whole of "HI": the first cell has its old code again and, as the
    // plain "&Undo" below shows, no named step is left.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(child<DisplayBuilderTab>(form, "tbCharMem")->state().screen.codes[0], first);
    // The file now holds the typed letters and the screen does not, so the undo counts as an
    // unsaved change.
    EXPECT_TRUE(form.DisplayModified()) << "undone past the save";
    EXPECT_EQ(child<QAction>(form, "menuEditUndo")->text(), "&Undo");
    EXPECT_EQ(child<QAction>(form, "menuEditRedo")->text(), "&Redo Typing");
}

// File > Recent Files: the screens and fonts opened or saved, newest first, each kind its own
// list kept across runs; choosing one asks about unsaved data as Open does.
TEST_F(ShellMainWindow, RecentFilesListEachKindAndOpenTheChosenFile)
{
    QTemporaryDir folder;
    // The blank, the semicolon and the hash could be misread in an INI file, so this name also
    // tests how the list is stored.
    const QString screen = folder.filePath("first screen; #1.kdm");
    const QString other = folder.filePath("second.kdm");
    const QString font = folder.filePath("font.kcm");
    ASSERT_TRUE(QFile::copy("defaultDM.kdm", screen));
    ASSERT_TRUE(QFile::copy("defaultDM.kdm", other));
    ASSERT_TRUE(QFile::copy("defaultCM.kcm", font));
    // The menu is filled when it is about to show, so the signal is emitted by hand before its
    // items are read.
    const auto fill = [this] {
        emit child<QMenu>(form, "menuFileRecent")->aboutToShow();
        return items(child<QMenu>(form, "menuFileRecent"));
    };
    EXPECT_EQ(fill(), QStringList({"No files yet"}));
    form.openNamedFile(ProgramArguments::FileKind::Screen, screen);
    form.openNamedFile(ProgramArguments::FileKind::Font, font);
    form.openNamedFile(ProgramArguments::FileKind::Screen, other);
    // Opening the first screen again moves it to the front instead of listing it twice.
    form.openNamedFile(ProgramArguments::FileKind::Screen, screen);
    // Screens come before fonts, and the numbers run on across the separator: 1 and 2 for the
    // screens, 3 for the font.
    EXPECT_EQ(fill(), QStringList({"1 first screen; #1.kdm", "2 second.kdm", "-", "3 font.kcm"}));
    // The item shows the bare file name, so the tip has to give the full path.
    EXPECT_EQ(child<QMenu>(form, "menuFileRecent")->actions()[1]->toolTip(), other);

    // A second window has opened nothing itself, so its four entries (two screens, the separator
    // and the font) must come from the settings.
    TForm1 later{connection, progress, cmbFontForm, frmTimedDialog};
    emit child<QMenu>(later, "menuFileRecent")->aboutToShow();
    EXPECT_EQ(items(child<QMenu>(later, "menuFileRecent")).size(), 4) << "kept in the settings";

    // Makes the screen unsaved, so that choosing another one has to ask.
    child<DisplayBuilderTab>(form, "tbCharMem")->menuKDMNTSCClick();
    dialogs.answer(ui::Answer::No);
    child<QMenu>(form, "menuFileRecent")->actions()[1]->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList({"The Display Memory data has not been saved\nContinue?"}));
    // After the No the screen opened last is still the one in the builder.
    EXPECT_EQ(child<QLineEdit>(form, "edCharFile")->text(), screen);
    // Index 3 is the font, since the separator takes index 2.
    child<QMenu>(form, "menuFileRecent")->actions()[3]->trigger();
    EXPECT_EQ(child<ui::PageControl>(form, "pgTabs")->currentIndex(), TForm1::FONT_BUILDER_PAGE);
    EXPECT_EQ(child<QLineEdit>(form, "edFontFile")->text(), font);
}

TEST(ShellRecentFiles, TheNewestComesFirstOnceAndTheOldestGo)
{
    QStringList files;
    // By the second "b" the list is b, c, a: a known name moves to the front. After "f" it is f,
    // e, d, b, c, a, which is six names, and "g" pushes out "a", the oldest.
    for (const char* file : {"a", "b", "c", "b", "d", "e", "f", "g"})
        files = withRecentFile(files, file);
    EXPECT_EQ(files, QStringList({"g", "f", "e", "d", "b", "c"}));

    QTemporaryDir folder;
    // The folder "sub" does not exist yet, so saving has to make it.
    const QString settings = folder.filePath("sub/krt2910.ini");
    // Names that a simple INI writer could spoil: blanks at the ends, quotes, comment signs, a
    // line break and a percent sign. Each must come back unchanged.
    const QStringList odd = {" blank ends ", "\"quoted\"", "semi;colon #hash", "line\nend", "100%"};
    ASSERT_TRUE(saveRecentFiles(settings, "RecentScreens", odd));
    EXPECT_EQ(loadRecentFiles(settings, "RecentScreens"), odd);
    // Each kind has a key of its own, so saving the screens leaves the fonts' list empty.
    EXPECT_TRUE(loadRecentFiles(settings, "RecentFonts").isEmpty());
    EXPECT_TRUE(loadRecentFiles(folder.path(), "RecentScreens").isEmpty()) << "a folder is no settings file";
}

}  // namespace
}  // namespace kit
