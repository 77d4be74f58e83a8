/*
 * Makes fonts and screens with known contents, builds the menu items both builder tabs take, and
 * drives widgets with Qt events sent to them directly. The pointer helpers all go through
 * sendMouse(), and each returns only after the control has handled its events. whenShown() works
 * the other way round: it is called before the dialog opens and leaves a watcher that acts on the
 * next Show. EditorTest makes its temporary folder the process's current folder for its lifetime,
 * so relative names resolve there too.
 */
#include "tests/editors/editor_fixture.h"

#include "kit/display/kdm_file.h"
#include "kit/font/kcm_file.h"
#include "ui/image_control.h"
#include "tests/support/form_child.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

using ui::test::child;

namespace kit::test {

std::unique_ptr<CharacterPixelImage> patternFont(int seed)
{
    auto font = std::make_unique<CharacterPixelImage>();
    // With seed 0, pixel (2, 3) of glyph 1 gets (1 + 2 + 6) % 3 = 0. Seeds that differ by a
    // multiple of 3 give the same font, and a negative seed would give negative remainders.
    for (int g = 0; g < GlyphCount; ++g)
        for (int x = 0; x < GlyphWidth; ++x)
            for (int y = 0; y < GlyphHeight; ++y)
                (*font)[fontPixelIndex(g, x, y)] = static_cast<PixelCode>((g + x + 2 * y + seed) % 3);
    return font;
}

DisplayMemoryImage patternScreen()
{
    DisplayMemoryImage screen;
    screen.standard = VideoStandard::PAL;
    // Codes start again at 0 from cell 256, and the low three bits of i are the attributes: cell
    // 261 gets code 5 and {1, 0, 1}.
    for (int i = 0; i < PalCellCount; ++i) {
        screen.codes[i] = static_cast<std::uint8_t>(i % 256);
        screen.attributes[i] = {std::uint8_t(i & 1), std::uint8_t((i >> 1) & 1), std::uint8_t((i >> 2) & 1)};
    }
    return screen;
}

BuilderMenus::BuilderMenus()
{
    QMenu* file = bar.addMenu("File");
    QMenu* displayTools = bar.addMenu("Display_Memory_Tools");
    QMenu* characterTools = bar.addMenu("Character_Memory_Tools");
    auto item = [](QMenu* menu) { return menu->addAction("item"); };
    // The items are matched to the struct's fields by position. Each belongs to its menu, so the
    // pointers last as long as bar.
    display = {item(file),         item(file),         item(file),         displayTools,       item(displayTools),
               item(displayTools), item(displayTools), item(displayTools), item(displayTools), item(displayTools),
               item(displayTools), item(displayTools), item(displayTools)};
    display.menuKDMNTSC->setCheckable(true);
    display.menuKDMPAL->setCheckable(true);
    character = {item(file),           item(file),           item(file),           characterTools,
                 item(characterTools), item(characterTools), item(characterTools), item(characterTools),
                 item(characterTools), item(characterTools), item(characterTools), item(characterTools),
                 item(characterTools), item(characterTools), item(characterTools), item(characterTools),
                 item(characterTools)};
}

namespace {

// Sends the event straight to the control, as the window system delivers it; nothing is
// turned into a double click on the way.
void sendMouse(ui::ImageControl& image, QEvent::Type type, QPoint position, Qt::MouseButtons buttons)
{
    // Qt tells the button that caused an event from the buttons held after it, so a release has
    // LeftButton here while its caller passes NoButton as the held ones.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, image.mapToGlobal(position), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&image, &event);
}

}  // namespace

void moveTo(ui::ImageControl& image, QPoint position)
{
    sendMouse(image, QEvent::MouseMove, position, Qt::NoButton);
}

ShownInScrollArea::ShownInScrollArea(QWidget& page)
{
    area.setWidgetResizable(true);
    area.setWidget(&page);
    area.show();
}

ShownInScrollArea::~ShownInScrollArea()
{
    // setWidget() made the area the page's owner; without this the area would delete the caller's
    // page.
    area.takeWidget();
}

void clickAt(ui::ImageControl& image, QPoint position)
{
    moveTo(image, position);
    sendMouse(image, QEvent::MouseButtonPress, position, Qt::LeftButton);
    sendMouse(image, QEvent::MouseButtonRelease, position, Qt::NoButton);
}

void turnWheel(QWidget& widget, int angleDelta, Qt::KeyboardModifiers modifiers)
{
    const QPoint middle = widget.rect().center();
    QWheelEvent event(middle, widget.mapToGlobal(middle), QPoint(), QPoint(0, angleDelta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

void doubleClickAt(ui::ImageControl& image, QPoint position)
{
    clickAt(image, position);
    // Qt reports the second press as a double click instead of a press, so the control sees one
    // MouseButtonPress in all.
    sendMouse(image, QEvent::MouseButtonDblClick, position, Qt::LeftButton);
    sendMouse(image, QEvent::MouseButtonRelease, position, Qt::NoButton);
}

namespace {

// Waits for the dialog's next Show, then queues the action into the dialog's own event loop.
class ShowWatcher : public QObject {
public:
    // The dialog owns the watcher, so one whose dialog is never shown goes away with it.
    ShowWatcher(QDialog& dialog, std::function<void()> action) : QObject(&dialog), action(std::move(action))
    {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            // exec() shows the dialog before it enters its loop, so an action run right here would
            // come too early. The zero timer waits for that loop, and is dropped if the dialog is
            // destroyed first. The action is copied because the watcher may be gone by then.
            QTimer::singleShot(0, watched, [dialog = static_cast<QDialog*>(watched), action = action] {
                action();
                if (dialog->isVisible())
                    dialog->reject();  // never leaves a test waiting in the dialog
            });
            // Deletion is put off because the watcher is still inside its own eventFilter().
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> action;
};

}  // namespace

void dragAcross(ui::ImageControl& image, const std::vector<QPoint>& positions)
{
    sendMouse(image, QEvent::MouseMove, positions.front(), Qt::NoButton);
    sendMouse(image, QEvent::MouseButtonPress, positions.front(), Qt::LeftButton);
    // The first position is sent again with the button held: {a, b} gives move a, press a, move a,
    // move b, release b. The list must not be empty.
    for (const QPoint& position : positions)
        sendMouse(image, QEvent::MouseMove, position, Qt::LeftButton);
    sendMouse(image, QEvent::MouseButtonRelease, positions.back(), Qt::NoButton);
}

void whenShown(QDialog& dialog, std::function<void()> action)
{
    new ShowWatcher(dialog, std::move(action));
}

QRgb pixelAt(const QImage& picture, int x, int y)
{
    // Full alpha lets the result be compared with qRgb() values, whatever alpha the picture
    // stores.
    return picture.pixel(x, y) | 0xFF000000u;
}

EditorTest::EditorTest() : previousFolder(QDir::currentPath())
{
    QDir::setCurrent(dir.path());
    child<QTimer>(timedDialog, "tiClose")->setInterval(0);
    // Counts each finish of the dialog, accepted or rejected.
    QObject::connect(&timedDialog, &QDialog::finished, [this] { ++savedDialogsShown; });
}

EditorTest::~EditorTest()
{
    // Runs before the members are destroyed, so the process has left the folder when QTemporaryDir
    // removes it.
    QDir::setCurrent(previousFolder);
}

QString EditorTest::path(const QString& name) const
{
    return dir.filePath(name);
}

void EditorTest::writeFont(const QString& name, const CharacterPixelImage& font) const
{
    // A failed ASSERT_TRUE returns from this helper only; the calling test runs on with the
    // failure recorded.
    ASSERT_TRUE(SaveCharacterPixels(font, path(name)));
}

void EditorTest::writeScreen(const QString& name, const DisplayMemoryImage& screen, const QString& fontName) const
{
    ASSERT_TRUE(SaveDisplayMemory(screen.standard, fontName, screen.codes, screen.attributes, path(name)));
}

QByteArray EditorTest::fileBytes(const QString& name) const
{
    QFile file(path(name));
    // A file that cannot be opened gives the same empty result as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList EditorTest::takeTexts()
{
    const QStringList texts = dialogs.texts();
    dialogs.clear();
    return texts;
}

}  // namespace kit::test
