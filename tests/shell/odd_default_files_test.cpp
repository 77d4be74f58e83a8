// Start-up with a default screen that names, or is, something other than a regular file: the
// program warns and goes on instead of freezing. A damaged default font is reported at start-up,
// though its page is made later; the default screen is drawn, as read then, when its page is
// first shown.
#include "kit/builder/timed_dialog.h"
#include "kit/display/tab/character_picker.h"
#include "kit/display/tab/display_builder_tab.h"
#include "kit/font/tab/character_builder_tab.h"
#include "kit/builder/zoomed_image_control.h"
#include "kit/font/glyph_rendering.h"
#include "kit/font/kcm_file.h"
#include "tests/support/odd_files.h"
#include "ui/page_control.h"
#include "kit/link/port_connection.h"
#include "kit/link/forms/progress_form.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_dialogs.h"
#include "kit/shell/main_window.h"
#include "tests/support/form_child.h"

#include <QDir>

#include <utility>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using ui::test::child;

namespace kit {
namespace {

// Runs the main window's start-up in a temporary folder, where the default screen, the fonts it
// names or the default font can be replaced by FIFOs, devices, folders or junk text. SetUp puts a
// good defaultCM.kcm there and makes the folder current, so relative names resolve in it; each
// test then prepares its files, calls start() and checks the collected dialog texts. The form is
// declared last, so it is destroyed before the objects handed to its constructor.
class ShellOddDefaultFiles : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(
            QFile::copy(QString(KRT2910_DEFAULT_FILES_DIR) + "/defaultCM.kcm", folder.filePath("defaultCM.kcm")));
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
    }
    // The working directory belongs to the whole process, so it is put back before the temporary
    // folder is removed with the fixture.
    void TearDown() override { QDir::setCurrent(previous); }

    // Writes three header lines, the last being the font's name, then 390 pairs of lines: a number
    // that wraps at 256, and a zero. Pair 255 holds 255 and pair 256 holds 0 again. The QFile
    // closes on return, so the text is on disk before start() reads it.
    void writeDefaultScreen(const QByteArray& fontLine)
    {
        QFile screen(folder.filePath("defaultDM.kdm"));
        ASSERT_TRUE(screen.open(QIODevice::WriteOnly));
        QByteArray text = "KRT2910\r\nNTSC\r\n" + fontLine + "\r\n";
        for (int i = 0; i < 390; ++i)
            text += QByteArray::number(i % 256) + "\r\n0\r\n";
        screen.write(text);
    }

    // The new form is complete before the assignment destroys the previous one, so a test may call
    // this repeatedly.
    void start() { form = std::make_unique<TForm1>(connection, progress, cmbFontForm, frmTimedDialog); }

    QString previous = QDir::currentPath();
    QTemporaryDir folder;
    ui::ScriptedDialogs dialogs;
    kit::PortConnection connection;
    TProgressForm progress;
    TcmbFontForm cmbFontForm;
    TfrmTimedDialog frmTimedDialog;
    std::unique_ptr<TForm1> form;
};

TEST_F(ShellOddDefaultFiles, AFontThatIsNoRegularFileFallsBackToTheDefaultFont)
{
    const oddfiles::JunkFifo fifo(folder.filePath("fifo.kcm"));
    ASSERT_TRUE(fifo.ready());
    QDir(folder.path()).mkdir("folder.kcm");
    // One name is absolute and one relative, because the warning must repeat the name as the
    // screen file gives it.
    QStringList fonts = {folder.filePath("fifo.kcm"), QString("folder.kcm")};
    for (const auto& [name, device] :
         {std::pair{"null.kcm", oddfiles::Device::Null}, std::pair{"zero.kcm", oddfiles::Device::Zero}}) {
        // A device joins the list only when it could be made; the FIFO and the folder are tested
        // regardless.
        if (oddfiles::makeDevice(folder.filePath(name), device))
            fonts << folder.filePath(name);
    }
    for (const QString& font : fonts) {
        SCOPED_TRACE(font.toStdString());
        dialogs.clear();
        writeDefaultScreen(QFile::encodeName(font));
        start();
        // Comparing the whole list also proves that a single dialog appeared.
        EXPECT_EQ(dialogs.texts(), QStringList{"Character Memory file at " + font +
                                               " could not be found.\ndefaultCM.kcm will be used instead.\n" + font +
                                               " is not a regular file."});
        EXPECT_EQ(child<QLineEdit>(*form, "edCharFonts")->text(), "defaultCM.kcm");
    }
}

TEST_F(ShellOddDefaultFiles, ADefaultScreenThatIsAFifoIsRefused)
{
    const oddfiles::JunkFifo fifo(folder.filePath("defaultDM.kdm"));
    ASSERT_TRUE(fifo.ready());
    start();
    // front() needs a list that is not empty; any later dialogs are left unchecked.
    ASSERT_FALSE(dialogs.texts().isEmpty());
    EXPECT_EQ(dialogs.texts().front(),
              "Error - Can't open Display Memory file: defaultDM.kdm\ndefaultDM.kdm is not a regular file.");
}

TEST_F(ShellOddDefaultFiles, ADamagedDefaultFontIsReportedAtStartUpAndNotAgainWhenItsPageIsShown)
{
    // The screen gets a good copy under another name, taken before the damage, so its own font
    // still loads and only defaultCM.kcm is bad.
    ASSERT_TRUE(QFile::copy("defaultCM.kcm", "screen.kcm"));
    writeDefaultScreen("screen.kcm");
    QFile font("defaultCM.kcm");
    ASSERT_TRUE(font.open(QIODevice::WriteOnly | QIODevice::Truncate));
    font.write("not a font\r\n");
    font.close();
    start();
    ASSERT_FALSE(dialogs.texts().isEmpty());
    EXPECT_EQ(dialogs.texts().last(), "Error initializing Character Memory Builder.\nMake certain defaultDM.kdm and "
                                      "defaultCM.kcm appear in the same directory as the executable.");
    EXPECT_EQ(form->findChild<QObject*>("tbFontMem"), nullptr) << "the page is made when first shown";
    dialogs.clear();
    child<ui::PageControl>(*form, "pgTabs")->setActivePage(TForm1::FONT_BUILDER_PAGE);
    form->pgTabsChange();
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.texts().join(" | ").toStdString();
    EXPECT_EQ(child<QLineEdit>(*form, "edFontFile")->text(), "Character File:");
}

TEST_F(ShellOddDefaultFiles, TheDefaultScreenIsShownAsReadAtStartUpWhenItsFontCannotBeReadAgain)
{
    writeDefaultScreen("defaultCM.kcm");
    // Loaded before the file is damaged, since the expected picture needs the glyphs as they were
    // at start-up.
    CharacterPixelImage startFont{};
    ASSERT_TRUE(LoadCharacterPixels(startFont, "defaultCM.kcm"));
    start();
    ASSERT_TRUE(dialogs.shown().empty()) << dialogs.texts().join(" | ").toStdString();
    QFile font("defaultCM.kcm");
    ASSERT_TRUE(font.open(QIODevice::WriteOnly | QIODevice::Truncate));
    font.write("not a font\r\n");
    font.close();

    child<ui::PageControl>(*form, "pgTabs")->setActivePage(TForm1::DISPLAY_BUILDER_PAGE);
    form->pgTabsChange();
    EXPECT_EQ(dialogs.texts().last(), "Error opening Character Memory file defaultCM.kcm.");
    // The codes come from the tab's state and the glyphs from startFont, so the control must show
    // the screen drawn with the font as first read.
    QImage expected(DisplayScreenSize, QImage::Format_ARGB32);
    expected.fill(Qt::transparent);
    DrawDisplayScreen(expected, child<DisplayBuilderTab>(*form, "tbCharMem")->state().screen.codes, startFont);
    EXPECT_EQ(child<ZoomedImageControl>(*form, "imCmbDispAll")->picture(), expected);
}

}  // namespace
}  // namespace kit
