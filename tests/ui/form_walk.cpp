// form-walk FOLDER: builds every form and dialog of KRT2910 and Install in the states that show
// their longest texts, shows each under the platform and DPI in force, and prints what the
// layout test compares (fields separated by tabs):
//   state   NAME
//   control PATH  TEXT  FITS(0/1)  NEED_WxH  HAVE_WxH  INSIDE(0/1)  GEOMETRY
//   overlap PATH  PATH
//   caption NAME  FITS(0/1)  NEED  HAVE  TEXT
//   screen  NAME  FITS(0/1)  WINDOW  AVAILABLE     (for the windows that must fit their screen)
// FOLDER holds KRT2910's default files; Install works on a disk made in a temporary folder.
#include "kit/builder/timed_dialog.h"
#include "kit/builder/zoomed_image_control.h"
#include "kit/link/forms/connection_dialog.h"
#include "kit/control/controls_tab.h"
#include "kit/display/tab/character_picker.h"
#include "kit/display/tab/display_builder_tab.h"
#include "kit/font/tab/character_builder_tab.h"
#include "ui/form_font.h"
#include "ui/form_scale.h"
#include "ui/image_control.h"
#include "tests/install/install_fixture.h"
#include "install/window/main_window.h"
#include "install/core/system/os_name.h"
#include "ui/page_control.h"
#include "kit/link/port_connection.h"
#include "kit/preview/chip_preview_window.h"
#include "kit/link/forms/progress_form.h"
#include "ui/qt_dialogs.h"
#include "tests/install/redirected_locations.h"
#include "tests/support/scripted_dialogs.h"
#include "kit/shell/main_window.h"
#include "kit/control/access/test_regs_form.h"
#include "tests/support/form_child.h"

#include <QAbstractButton>
#include <QAction>
#include <QTimer>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyleOption>
#include <QTest>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <optional>

using ui::test::child;
using ui::test::window;

namespace {

// Prints one line per fact about each window to this shared stream, which main flushes at the end.
// main runs walkInstall and then walkKit; these bring the windows into the wanted states and pass
// them to walk, which shows a window and sends its controls through reportControls. That function
// goes down the widget tree and asks textFit for the room each text needs and has. A state line
// comes before the control and overlap lines that belong to it, and the reader depends on that
// order.
QTextStream out(stdout);

// Keeps a text within one field of one line. Backslashes are doubled first; done last, that step
// would also double the ones just written for line breaks and tabs.
QString oneLine(QString text)
{
    return text.replace('\\', "\\\\").replace('\n', "\\n").replace('\t', "\\t");
}

QString sizeText(const QSize& size)
{
    return QString("%1x%2").arg(size.width()).arg(size.height());
}

// A control's name on the form: the path of class names and places among siblings of the same
// class, the same at every DPI.
QString pathOf(const QWidget& widget, const QWidget& window)
{
    QStringList parts;
    // Climbs from the widget to the window, so the widget must lie inside that window; otherwise
    // the climb would reach a widget without a parent, whose children cannot be listed.
    for (const QWidget* w = &widget; w && w != &window; w = w->parentWidget()) {
        // Counts the earlier siblings of exactly the same class, hidden ones included. The second
        // QLabel of a parent becomes QLabel#1, whatever other classes stand between. Adding a
        // control in front therefore changes the paths of those after it.
        int place = 0;
        for (const QObject* sibling : w->parentWidget()->children()) {
            if (sibling == w)
                break;
            if (sibling->metaObject() == w->metaObject())
                ++place;
        }
        parts.prepend(QString("%1#%2").arg(w->metaObject()->className()).arg(place));
    }
    parts.prepend(window.metaObject()->className());
    return parts.join('/');
}

// The text fits when need is no larger than have in both width and height; reportControls makes
// that comparison.
struct TextFit {
    QString text;
    QSize need;
    QSize have;
};

// The width of the longest line and the height of all lines.
QSize textSize(const QWidget& widget, const QString& text)
{
    const QFontMetrics metrics = widget.fontMetrics();
    const QStringList lines = text.split('\n');
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    // The last line needs only its height, the ones before it a full line spacing: three lines
    // take one height and two spacings. An empty text still counts as one line.
    return QSize(width, metrics.height() + (lines.size() - 1) * metrics.lineSpacing());
}

// A label with a buddy shows its mnemonic as an underline, not as "&".
QString shownText(const QLabel& label)
{
    if (!label.buddy())
        return label.text();
    // A doubled "&&" means a real ampersand, so it is parked as character 1 while the single marks
    // are removed. "A && &B" turns into "A & B".
    return QString(label.text()).replace("&&", QChar(0x1)).remove('&').replace(QChar(0x1), "&");
}

// The room is the contents rectangle less the label's margin on all four sides. Wrapped text is
// laid out in that room, so it mostly shows a lack of space as extra height; unwrapped text shows
// it as width. The text reported is the label's own, with any mnemonic marks still in it.
TextFit labelFit(const QLabel& label)
{
    QRect room = label.contentsRect();
    room.adjust(label.margin(), label.margin(), -label.margin(), -label.margin());
    const QString text = shownText(label);
    const QSize need = label.wordWrap() ? label.fontMetrics().boundingRect(room, Qt::TextWordWrap, text).size()
                                        : textSize(label, text);
    return {label.text(), need, room.size()};
}

// The style decides how much of a button is left for text, and a check box or radio button loses
// room to its indicator, so each kind asks for its own contents rectangle. Buttons of any other
// class are measured like push buttons.
TextFit buttonFit(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&button))
        contents = QStyle::SE_RadioButtonContents;
    else if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        // initFrom does not set these flags. Styles may keep room for a default button's frame, so
        // without them the room could come out larger than it really is.
        if (push->autoDefault() || push->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
    }
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    return {button.text(), textSize(button, button.text()), room.size()};
}

// The title must lie inside the box: its label place grows with the text, past the box's edge.
TextFit groupTitleFit(const QGroupBox& box)
{
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.lineWidth = 1;
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    // Cuts the title's rectangle off at the box's edges. With a box 100 wide and a title starting
    // at 8 that is 120 wide, the need is 120 and the room 92, so the title is reported as cut.
    // Heights count from the top of the box to the title's bottom.
    const QRect room = box.rect().intersected(QRect(title.left(), 0, box.width() - title.left(), title.bottom() + 1));
    return {box.title(), QSize(title.right() + 1 - title.left(), title.bottom() + 1), room.size()};
}

// A drop-down list shows each of its items in its field.
TextFit comboFit(const QComboBox& combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = false;
    option.frame = combo.hasFrame();
    const QRect room =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    // A list without items needs no width, only the height of one line.
    TextFit fit{QString(), QSize(0, combo.fontMetrics().height()), room.size()};
    for (int i = 0; i < combo.count(); ++i) {
        const QSize item = textSize(combo, combo.itemText(i));
        // Keeps the widest item alone, since if that one fits the field the narrower ones do too.
        // On equal widths the first stays.
        if (item.width() > fit.need.width()) {
            fit.need = item;
            fit.text = combo.itemText(i);
        }
    }
    return fit;
}

// Measures the text at its widest value: a format of "%p%" is taken as "100%", whatever the bar
// shows at the moment. The text may use the whole area of the bar.
TextFit progressFit(const QProgressBar& bar)
{
    const QString widest = bar.format().replace("%p", "100");
    return {widest, textSize(bar, widest), bar.size()};
}

// Picks the measuring function by the widget's class. No value means there is no text to judge,
// which reportControls counts as fitting: an empty label, an untitled box, an editable list, a bar
// with its text hidden, or another kind of widget. A button is measured even without text and then
// still needs the height of a line.
std::optional<TextFit> textFit(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text().isEmpty() ? std::nullopt : std::optional(labelFit(*label));
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return buttonFit(*button);
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        return box->title().isEmpty() ? std::nullopt : std::optional(groupTitleFit(*box));
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        return combo->isEditable() ? std::nullopt : std::optional(comboFit(*combo));
    if (const auto* bar = qobject_cast<const QProgressBar*>(&widget))
        return bar->isTextVisible() ? std::optional(progressFit(*bar)) : std::nullopt;
    return std::nullopt;
}

// Child windows such as dialogs are left out, since their positions are not relative to this
// parent. A widget counts as visible only once its window is shown, so walk has to show the window
// first; pages of a tab control that are not in front are passed over, which is why each page is
// walked as its own state.
QList<QWidget*> visibleChildren(const QWidget& parent)
{
    QList<QWidget*> shown;
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && widget->isVisible())
            shown << widget;
    }
    return shown;
}

// The contents of a scroll area's view may be larger than the view: they scroll.
bool scrolls(const QWidget& parent)
{
    // The contents are children of the viewport, not of the scroll area, so the question is
    // whether this parent is the viewport of the area above it. A top-level window has no parent
    // and gives false.
    const auto* area = qobject_cast<const QAbstractScrollArea*>(parent.parentWidget());
    return area && area->viewport() == &parent;
}

// Reports each visible child and everything below it before comparing the children of this parent
// with each other. Both parent and child geometry are in the parent's coordinates, so the inside
// test needs no mapping. The window is passed down unchanged because paths start from it.
void reportControls(const QWidget& parent, const QWidget& window)
{
    const QList<QWidget*> children = visibleChildren(parent);
    for (QWidget* child : children) {
        const std::optional<TextFit> fit = textFit(*child);
        const bool fits = !fit || (fit->need.width() <= fit->have.width() && fit->need.height() <= fit->have.height());
        const QRect g = child->geometry();
        out << "control\t" << pathOf(*child, window) << '\t' << oneLine(fit ? fit->text : QString()) << '\t'
            << int(fits) << '\t' << sizeText(fit ? fit->need : QSize()) << '\t' << sizeText(fit ? fit->have : QSize())
            << '\t' << int(parent.rect().contains(g) || scrolls(parent)) << '\t'
            << QString("%1,%2 %3x%4 in %5")
                   .arg(g.x())
                   .arg(g.y())
                   .arg(g.width())
                   .arg(g.height())
                   .arg(sizeText(parent.size()))
            << '\n';
        reportControls(*child, window);
    }
    // The parts of Qt's own composite controls lie on each other as their style draws them.
    if (parent.inherits("QTabWidget") || parent.inherits("QComboBox") || parent.inherits("QAbstractScrollArea"))
        return;
    for (int i = 0; i < children.size(); ++i)
        for (int j = i + 1; j < children.size(); ++j)
            if (children[i]->geometry().intersects(children[j]->geometry()))
                out << "overlap\t" << pathOf(*children[i], window) << '\t' << pathOf(*children[j], window) << '\n';
}

// Events are processed after showing so that layouts have settled before anything is measured. The
// window stays shown afterwards; the callers hide it when it is no longer needed.
void walk(const QString& state, QWidget& window)
{
    window.show();
    QApplication::processEvents();
    out << "state\t" << state << '\n';
    const int need = ui::captionWidth(window.windowTitle());
    out << "caption\t" << state << '\t' << int(need <= window.width()) << '\t' << need << '\t' << window.width() << '\t'
        << oneLine(window.windowTitle()) << '\n';
    reportControls(window, window);
}

// A window that must fit the screen it is on, whatever it shows.
void walkFitting(const QString& state, QWidget& window)
{
    walk(state, window);
    // The frame is compared, not just the client area, and its position counts too: a window small
    // enough for the screen but partly beyond its edge is reported as not fitting.
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    out << "screen\t" << state << '\t' << int(available.contains(frame)) << '\t'
        << QString("%1,%2 %3").arg(frame.x()).arg(frame.y()).arg(sizeText(frame.size())) << '\t'
        << QString("%1,%2 %3").arg(available.x()).arg(available.y()).arg(sizeText(available.size())) << '\n';
}

void clickAt(ui::ImageControl& image, const QPoint& point)
{
    QTest::mouseMove(&image, point);
    QTest::mouseClick(&image, Qt::LeftButton, {}, point);
}

void walkKit()
{
    // The form gets references to these four objects. Declared before it, they are destroyed after
    // it.
    kit::PortConnection connection;
    kit::TcmbFontForm picker;
    kit::TProgressForm progress;
    kit::TfrmTimedDialog timedDialog;
    kit::TForm1 form(connection, progress, picker, timedDialog);
    form.setEnabled(true);
    walk("kit main window: controls", form);
    child<ui::PageControl>(form, "pgTabs")->setActivePage(kit::TForm1::DISPLAY_BUILDER_PAGE);
    form.pgTabsChange();
    walk("kit main window: display builder", form);
    clickAt(*child<kit::ZoomedImageControl>(form, "imCmbDispAll"),
            QPoint(29 * 13 + 6, 15 * 19 + 9) * child<kit::ZoomedImageControl>(form, "imCmbDispAll")->zoom());
    walk("kit main window: display builder, last cell selected", form);
    child<ui::PageControl>(form, "pgTabs")->setActivePage(kit::TForm1::FONT_BUILDER_PAGE);
    form.pgTabsChange();
    clickAt(*child<kit::ZoomedImageControl>(form, "imFontAll"),
            QPoint(2 + 10 * 16 + 8, 2 + 4 * 22 + 10) * child<kit::ZoomedImageControl>(form, "imFontAll")->zoom());
    walk("kit main window: character builder, glyph 4A selected", form);
    child<ui::PageControl>(form, "pgTabs")->setPageVisible(kit::TForm1::REGISTER_ACCESS_PAGE, true);
    child<ui::PageControl>(form, "pgTabs")->setActivePage(kit::TForm1::REGISTER_ACCESS_PAGE);
    walk("kit main window: register access", form);
    child<QAction>(form, "menuOptionsChipPreview")->trigger();
    // The preview is opened by the menu action and then found among the windows, so the action has
    // to come first: the result of the search is used without a check.
    kit::ChipPreviewWindow& preview = *window<kit::ChipPreviewWindow>("ChipPreview");
    walkFitting("kit chip preview", preview);
    QComboBox* scale = child<QComboBox>(preview, "cbScale");
    // Takes the last item as the largest scale, so the list must stay in ascending order for this
    // state to be the worst case.
    scale->setCurrentIndex(scale->count() - 1);
    walkFitting("kit chip preview, largest scale", preview);
    preview.hide();
    form.hide();

    kit::TfmInitSerial connectionDialog(connection, form);
    walk("kit connection dialog", connectionDialog);
    connectionDialog.hide();
    walk("kit character picker", picker);
    picker.hide();
    progress.start("Uploading Character Memory...", 255);
    progress.step(255);
    walk("kit progress dialog", progress);
    progress.finish();
    // The dialog borrows the polling timer and menu action from the main form, which is hidden by
    // now but must still exist.
    kit::TTestRegsForm testRegisters(connection, *child<QTimer>(form, "tiPollStatusReg"),
                                     *child<QAction>(form, "menuOptionsPollStatusReg"), form);
    walk("kit test registers dialog", testRegisters);
    testRegisters.hide();
    walk("kit timed dialog", timedDialog);
    timedDialog.Timer1Timer();
    const auto prompt = ui::makeInputBox("View KRT2910 Test Registers", "Password:", QString(), true);
    walk("kit access code prompt", *prompt);
}

// A system with a name of common length, so that the walk sees the same texts on every machine.
install::OsFacts walkFacts()
{
    return install::test::fixedOsFacts("Debian GNU/Linux 12 (bookworm)");
}

void walkInstall()
{
    install::test::RedirectedLocations dir;
    const install::OsFacts facts = walkFacts();
    // The section's key comes from the same facts that the forms receive, so the running system is
    // found as supported. The second entry gives the list an unsupported system as well.
    const QByteArray tested =
        "[Tested]\n" + install::detectedOsName(facts).toUtf8() + "=Supported\nOther system=Unsupported\n";
    const install::test::Disk disk =
        install::test::makeDisk(dir, install::test::diskMain + install::test::diskSections + tested);
    const QString installed = install::test::writeFile(
        dir.path("Kit/Uninst.ini"), "[Main]\nPath=" + dir.path("Kit").toUtf8() + "\nGroup=Torva EVKIT\n" + tested);
    // Each mode is chosen by what the window is started with: the disk's program and no command
    // line for installing, or UnTorva.exe with the path of the installed Uninst.ini for removing.
    const struct {
        const char* mode;
        QString program;
        QString commandLine;
    } modes[] = {{"install", disk.program, QString()}, {"remove", dir.windowsFolder() + "/UnTorva.exe", installed}};
    for (const auto& mode : modes) {
        TMainForm form(mode.program, mode.commandLine, facts);
        walk(QString("install window: %1 mode").arg(mode.mode), form);
        // The same form is walked again after the click, so the second state shows what the
        // diagnostics button adds to the first.
        child<QPushButton>(form, "btnViewDiagnostic")->click();
        walk(QString("install window: %1 mode, diagnostics").arg(mode.mode), form);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Stands before the application object, because Qt takes up its scaling settings when that
    // object is made.
    ui::useFormScaling();
    QApplication application(argc, argv);
    // The argument count is tested first, so argv[1] is read only when it exists. The folder
    // becomes the current one, and relative file names resolve there from now on.
    if (argc != 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "Usage: form-walk FOLDER_WITH_DEFAULT_FILES\n");
        return 2;
    }
    // Stays in scope for both walks, so a question asked through ui::dialogs() goes to the script
    // and does not wait for a user.
    ui::ScriptedDialogs dialogs;
    walkInstall();
    // Set between the two walks on purpose of order: Install's windows are measured with the
    // application's initial font, KRT2910's with the form font. Moving this line changes what the
    // first walk measures.
    QApplication::setFont(ui::formFont());
    walkKit();
    out.flush();
    return 0;
}
