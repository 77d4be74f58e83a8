/*
 * Builds and runs a page that edits a screen of character cells, each with a code and three
 * attributes, drawn with a loaded font. The data lives in s, and the widgets mostly mirror it.
 * Pointer moves store a position, a click turns it into a cell, and showCell makes that the
 * selected cell, which the picker and the attribute boxes then change. An edit changes s first,
 * then refreshes or announces the screen, and records a history step last. Files are read into a
 * copy of the state, so a failed load leaves the shown screen as it was.
 */
#include "kit/display/tab/display_builder_tab.h"

#include "kit/builder/axis_labels.h"
#include "kit/builder/builder_messages.h"
#include "kit/builder/builder_questions.h"
#include "kit/builder/timed_dialog.h"
#include "kit/builder/zoomed_image_control.h"
#include "kit/display/kdm_file.h"
#include "kit/display/tab/character_picker.h"
#include "kit/font/default_files.h"
#include "kit/font/glyph_rendering.h"
#include "kit/font/kcm_file.h"
#include "ui/form_scale.h"
#include "ui/image_control.h"
#include "ui/object_name.h"
#include "kit/messages/error_box.h"
#include "kit/messages/file_messages.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace kit {

namespace {

// Only marked for translation here; the text is translated by tr() where it is used, as no
// translator need be installed yet when this constant is set up.
const char* const ScreenFilter =
    QT_TRANSLATE_NOOP("kit::DisplayBuilderTab", "Torva KRT2910 Display Memory File (*.kdm)");
const char* const FontFilter =
    QT_TRANSLATE_NOOP("kit::DisplayBuilderTab", "Torva KRT2910 Character Memory File (*.kcm)");
// Also serves as a state: menuFileKDMSaveClick compares edCharFonts with its translation to see
// that no font file is named. Text set and text compared must both go through tr().
const char* const NoName = QT_TRANSLATE_NOOP("kit::DisplayBuilderTab", "<none>");
const char* const UnsavedScreenQuestion =
    QT_TRANSLATE_NOOP("kit::DisplayBuilderTab", "The Display Memory data has not been saved\nContinue?");
const char* const BackgroundQuestion =
    QT_TRANSLATE_NOOP("kit::DisplayBuilderTab", "This will change all the character Background attributes.\nContinue?");
const char* const BlinkQuestion =
    QT_TRANSLATE_NOOP("kit::DisplayBuilderTab", "This will change all the character Blink attributes.\nContinue?");
const char* const InvertQuestion =
    QT_TRANSLATE_NOOP("kit::DisplayBuilderTab", "This will change all the character Invert attributes.\nContinue?");

// Thirteen rows of 19 pixels take 247 of these, so rows 0 to 12 show and rows 13 to 15 are cut
// off.
constexpr int NtscScreenHeight = 248;
// The screen's column and row numbers: as the screen keeps its pixel size at every DPI, so do
// they; their strips are as wide and high as the numbers need, at least the designed 16 and 12.
QFont axisLabelFont()
{
    QFont font("Arial");
    font.setPixelSize(9);
    return font;
}

int RowLabelWidth()
{
    // Measured on a two-digit row number plus 2 pixels: a text 11 wide gives 13 and so the minimum
    // 16, one 18 wide gives 20.
    return std::max(16, QFontMetrics(axisLabelFont()).horizontalAdvance("15") + 2);
}

int ColumnLabelHeight()
{
    return std::max(12, QFontMetrics(axisLabelFont()).height());
}

// Where the first column and row numbers lie, and how far apart: a cell's width and height.
constexpr int ScreenColumnPitch = 13;
// These pitches must match the 13 and 19 in displayCellCentre, or the numbers drift away from
// their cells.
constexpr int ScreenRowPitch = 19;

QRect firstScreenColumnLabel()
{
    // Starts right of the row numbers' strip, so that number 0 stands above the first cell.
    return QRect(RowLabelWidth(), 0, ScreenColumnPitch, ColumnLabelHeight());
}

QRect firstScreenRowLabel()
{
    return QRect(0, ColumnLabelHeight(), RowLabelWidth(), ScreenRowPitch);
}

// "0x" and at least two upper-case hexadecimal digits.
QString codeText(int code)
{
    // The digits are made upper case and padded before the prefix is added, so its x stays small:
    // 7 gives 0x07 and 200 gives 0xC8.
    return "0x" + QString::number(code, 16).toUpper().rightJustified(2, '0');
}

// Starts disabled because no cell is selected yet; showCell enables it. The order of items
// matters: index 0 stands for flag 0 and index 1 for flag 1.
QComboBox* newAttributeBox(const char* name, const QStringList& items, QWidget* parent)
{
    auto* box = ui::named(new QComboBox(parent), name);
    box->addItems(items);
    box->setEnabled(false);
    return box;
}

}  // namespace

// Pixel position at zoom 1 of the middle of a cell 13 wide and 19 high. Column 2 of row 1 gives (2
// * 13 + 6, 19 + 9) = (32, 28). It lets keyboard code call showCell, which expects a point and
// turns it back into the cell.
QPoint displayCellCentre(int cell)
{
    return QPoint((cell % ScreenColumns) * 13 + 6, (cell / ScreenColumns) * 19 + 9);
}

DisplayBuilderTab::DisplayBuilderTab(const DisplayBuilderMenu& menu, TcmbFontForm& picker, TfrmTimedDialog& timedDialog,
                                     QWidget* parent)
    : QWidget(parent),
      menu(menu), odMapOpen{FileDialog::Kind::Open, tr(ScreenFilter), "kdm", {}}, sdMapSave{FileDialog::Kind::Save,
                                                                                            tr(ScreenFilter),
                                                                                            "kdm",
                                                                                            {}},
      odCmbFontsOpen{FileDialog::Kind::Open, tr(FontFilter), "kcm", {}}, picker(picker), timedDialog(timedDialog)
{
    // The controls come first, since the menu handlers and the history work on them.
    buildControls();
    connectMenu();
    startHistory();
}

void DisplayBuilderTab::buildControls()
{
    lbDisplayFileTitle = ui::named(new QLabel(tr("Display Memory File:"), this), "lbDisplayFileTitle");
    QFont bold = lbDisplayFileTitle->font();
    bold.setBold(true);
    lbDisplayFileTitle->setFont(bold);
    edCharFile = ui::named(new QLineEdit(tr(NoName), this), "edCharFile");
    edCharFile->setReadOnly(true);

    gbCmbDisp = ui::named(new QGroupBox(this), "gbCmbDisp");
    auto* screenLayout = new QVBoxLayout(gbCmbDisp);
    // gbCmbDisp must exist by now, as the canvas is made its child. This call also creates
    // imCmbDispAll, which the connections below need.
    screenLayout->addWidget(buildScreenCanvas());

    gbZoom = ui::named(new QGroupBox(tr(" Zoom In "), this), "gbZoom");
    imCmbDispZoom =
        ui::named(new ui::ImageControl(DisplayZoomSize.width(), DisplayZoomSize.height(), gbZoom), "imCmbDispZoom");
    auto* zoomLayout = new QVBoxLayout(gbZoom);
    zoomLayout->addWidget(imCmbDispZoom, 0, Qt::AlignHCenter);

    gbCmbCharAddr = ui::named(new QGroupBox(tr(" Display Address "), this), "gbCmbCharAddr");
    lbCmbFontNumber = ui::named(new QLabel(tr(NoName), gbCmbCharAddr), "lbCmbFontNumber");
    auto* addressLayout = new QFormLayout(gbCmbCharAddr);
    addressLayout->addRow(tr("Address:"), lbCmbFontNumber);

    gbCmbCharAttr = ui::named(new QGroupBox(tr(" Display Attributes "), this), "gbCmbCharAttr");
    // The first item means flag 0 and the second flag 1, which showCell, changeAttribute and
    // setAttributeForAll rely on.
    cbCmbCharBg = newAttributeBox("cbCmbCharBg", {tr("Transparent"), tr("Gray Level")}, gbCmbCharAttr);
    cbCmbCharBlink = newAttributeBox("cbCmbCharBlink", {tr("No"), tr("Yes")}, gbCmbCharAttr);
    cbCmbCharInvert = newAttributeBox("cbCmbCharInvert", {tr("No"), tr("Yes")}, gbCmbCharAttr);
    auto* attributeLayout = new QFormLayout(gbCmbCharAttr);
    attributeLayout->addRow(tr("Background:"), cbCmbCharBg);
    attributeLayout->addRow(tr("Blink:"), cbCmbCharBlink);
    attributeLayout->addRow(tr("Invert:"), cbCmbCharInvert);

    gbDisplayFont =
        ui::named(new QGroupBox(tr(" Use Fonts from the following Character Memory file: "), this), "gbDisplayFont");
    edCharFonts = ui::named(new QLineEdit(tr(NoName), gbDisplayFont), "edCharFonts");
    edCharFonts->setReadOnly(true);
    btCmbLoadFonts = ui::named(new QPushButton("...", gbDisplayFont), "btCmbLoadFonts");
    btCmbLoadFonts->setFixedWidth(28);
    auto* fontsLayout = new QHBoxLayout(gbDisplayFont);
    fontsLayout->addWidget(edCharFonts, 1);
    fontsLayout->addWidget(btCmbLoadFonts);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(lbDisplayFileTitle);
    fileRow->addWidget(edCharFile, 1);
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(gbZoom);
    rightColumn->addWidget(gbCmbCharAddr);
    rightColumn->addWidget(gbCmbCharAttr);
    rightColumn->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addWidget(gbCmbDisp, 0, Qt::AlignTop);
    body->addLayout(rightColumn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addLayout(body);
    layout->addWidget(gbDisplayFont);
    layout->addStretch(1);

    // The position is stored before the drag is handled, and it is what a later click reads, as
    // Click brings no coordinates.
    connect(imCmbDispAll, &ui::ImageControl::MouseMove, this, [this](Qt::KeyboardModifiers, int x, int y) {
        imCmbDispAllMouseMove(x, y);
        pointerMoved(x, y);
    });
    connect(imCmbDispAll, &ui::ImageControl::mouseDown, this, &DisplayBuilderTab::pointerPressed);
    // -1 means no drag is under way, so pointerMoved ignores moves until the next press on a cell.
    connect(imCmbDispAll, &ui::ImageControl::mouseUp, this, [this] { dragStart = -1; });
    connect(imCmbDispAll, &ui::ImageControl::Click, this, &DisplayBuilderTab::imCmbDispAllClick);
    connect(imCmbDispAll, &ui::ImageControl::dblClick, this, &DisplayBuilderTab::imCmbDispAllDblClick);
    connect(imCmbDispZoom, &ui::ImageControl::Click, this, &DisplayBuilderTab::imCmbDispZoomClick);
    connect(imCmbDispZoom, &ui::ImageControl::dblClick, this, &DisplayBuilderTab::imCmbDispZoomClick);
    // activated comes only from the user's choice. With currentIndexChanged, showCell filling the
    // boxes would count as an edit of the cell.
    connect(cbCmbCharBg, qOverload<int>(&QComboBox::activated), this, &DisplayBuilderTab::cbCmbCharBgChange);
    connect(cbCmbCharBlink, qOverload<int>(&QComboBox::activated), this, &DisplayBuilderTab::cbCmbCharBlinkChange);
    connect(cbCmbCharInvert, qOverload<int>(&QComboBox::activated), this, &DisplayBuilderTab::cbCmbCharInvertChange);
    connect(btCmbLoadFonts, &QPushButton::clicked, this, &DisplayBuilderTab::btCmbLoadFontsClick);
}

// The canvas has no layout: the screen and its numbers are placed by hand, and fitScreenCanvas
// sizes them together.
QWidget* DisplayBuilderTab::buildScreenCanvas()
{
    screenCanvas = new QWidget(gbCmbDisp);
    ui::keepPixelSize(*screenCanvas);
    const int rowLabelWidth = RowLabelWidth();
    const int columnLabelHeight = ColumnLabelHeight();
    imCmbDispAll = ui::named(
        new ZoomedImageControl(DisplayScreenSize.width(), DisplayScreenSize.height(), screenCanvas), "imCmbDispAll");
    // Leaves room for the row numbers on the left and the column numbers on top.
    imCmbDispAll->move(rowLabelWidth, columnLabelHeight);
    imCmbDispAll->setToolTip(tr("Single click to zoom in - Double click to change character\n"
                                "Type to write characters; Shift+arrows or a drag select cells;\n"
                                "Ctrl+C, Ctrl+X, Ctrl+V copy, cut and paste them; Delete clears them;\n"
                                "Ctrl+B and Ctrl+I switch Blink and Invert; F2 picks a character;\n"
                                "Ctrl+plus, Ctrl+minus or Ctrl+wheel zoom"));
    // Takes the focus by click and by Tab; without it no key would reach the event filter
    // installed below.
    imCmbDispAll->setFocusPolicy(Qt::StrongFocus);
    imCmbDispAll->installEventFilter(this);

    screenColumnLabels = placeAxisLabels(*screenCanvas, Axis::Columns, firstScreenColumnLabel(), ScreenColumnPitch,
                                         numberTexts(ScreenColumns, 10));
    // Labels are made for all PAL rows, so a change of standard only has to hide or show the last
    // three.
    screenRowLabels = placeAxisLabels(*screenCanvas, Axis::Rows, firstScreenRowLabel(), ScreenRowPitch,
                                      numberTexts(PalCellCount / ScreenColumns, 10));
    for (QLabel* label : screenColumnLabels + screenRowLabels)
        label->setFont(axisLabelFont());
    // Kept by name because RefreshDisplayBuilder hides these rows under NTSC.
    lbCmbDispRow13 = ui::named(screenRowLabels[13], "lbCmbDispRow13");
    lbCmbDispRow14 = ui::named(screenRowLabels[14], "lbCmbDispRow14");
    lbCmbDispRow15 = ui::named(screenRowLabels[15], "lbCmbDispRow15");
    // Needs the screen control and both label lists, so it runs after they are made, and again on
    // each change of zoom.
    fitScreenCanvas();
    connect(imCmbDispAll, &ZoomedImageControl::ZoomChanged, this, &DisplayBuilderTab::fitScreenCanvas);
    return screenCanvas;
}

void DisplayBuilderTab::fitScreenCanvas()
{
    const bool ntsc = s.screen.standard == VideoStandard::NTSC;
    // Set before the canvas is sized, because the next line reads the control's resulting size.
    // The two number strips are added unscaled: only the screen grows with the zoom.
    imCmbDispAll->setShownSize({DisplayScreenSize.width(), ntsc ? NtscScreenHeight : DisplayScreenSize.height()});
    screenCanvas->setFixedSize(QSize(RowLabelWidth(), ColumnLabelHeight()) + imCmbDispAll->size());
    const int zoom = imCmbDispAll->zoom();
    zoomAxisLabels(screenColumnLabels, Axis::Columns, firstScreenColumnLabel(), ScreenColumnPitch, RowLabelWidth(),
                   zoom);
    zoomAxisLabels(screenRowLabels, Axis::Rows, firstScreenRowLabel(), ScreenRowPitch, ColumnLabelHeight(), zoom);
}

void DisplayBuilderTab::connectMenu()
{
    // Pairs each menu item with its handler; a new item needs a row here and a method without
    // parameters. The checked flag that triggered sends is dropped by Qt.
    const std::pair<QAction*, void (DisplayBuilderTab::*)()> handlers[] = {
        {menu.menuFileKDMOpen, &DisplayBuilderTab::menuFileKDMOpenClick},
        {menu.menuFileKDMSave, &DisplayBuilderTab::menuFileKDMSaveClick},
        {menu.menuFileKDMSaveAs, &DisplayBuilderTab::menuFileKDMSaveAsClick},
        {menu.menuKDMNTSC, &DisplayBuilderTab::menuKDMNTSCClick},
        {menu.menuKDMPAL, &DisplayBuilderTab::menuKDMPALClick},
        {menu.menuKDMSetAllBgTransparent, &DisplayBuilderTab::menuKDMSetAllBgTransparentClick},
        {menu.menuKDMSetAllBgGrayLevel, &DisplayBuilderTab::menuKDMSetAllBgGrayLevelClick},
        {menu.menuKDMClearAllBlink, &DisplayBuilderTab::menuKDMClearAllBlinkClick},
        {menu.menuKDMSetAllBlink, &DisplayBuilderTab::menuKDMSetAllBlinkClick},
        {menu.menuKDMClearAllInvert, &DisplayBuilderTab::menuKDMClearAllInvertClick},
        {menu.menuKDMSetAllInvert, &DisplayBuilderTab::menuKDMSetAllInvertClick},
        {menu.menuKDMClearAllData, &DisplayBuilderTab::menuKDMClearAllDataClick},
    };
    for (const auto& [item, handler] : handlers)
        connect(item, &QAction::triggered, this, handler);
}

// Returns the name of the font file the screen uses, or nothing after showing an error. The save
// name is not set to the default file, so Save does not take that file as its target.
std::optional<QString> DisplayBuilderTab::loadDefaultScreen()
{
    DisplayBuilderState loaded = s;
    const QString fileName = defaultFilePath(DefaultScreenFileName);
    const DisplayMemoryLoad load = LoadDisplayMemory(loaded.screen, loaded.font, fileName);
    if (!showFailure(load)) {
        showBuilderInitializingError(QT_TRANSLATE_NOOP("kit::Builder", "Display Memory"));
        return std::nullopt;
    }
    // Read only after the failure check, as load.font is used without a test of its own.
    const QString fontName = load.font->usedFileName;
    s.screen = loaded.screen;
    s.font = loaded.font;
    // Reads s, so it follows the two assignments; the history then starts from the loaded screen.
    RefreshDisplayBuilder();
    edCharFile->setText(fileName);
    edCharFonts->setText(fontName);
    startHistory();
    return fontName;
}

// Enables the tools on the tab's own page only. For RegisterAccess it returns early, leaving the
// file items and their shortcuts as the previous page set them.
void DisplayBuilderTab::pgTabsChange(PageShown shown)
{
    const bool active = shown == PageShown::OwnPage;
    menu.menuKDMTools->menuAction()->setEnabled(true);
    for (QAction* tool : {menu.menuKDMNTSC, menu.menuKDMPAL, menu.menuKDMSetAllBgTransparent,
                          menu.menuKDMSetAllBgGrayLevel, menu.menuKDMClearAllBlink, menu.menuKDMSetAllBlink,
                          menu.menuKDMClearAllInvert, menu.menuKDMSetAllInvert, menu.menuKDMClearAllData})
        tool->setEnabled(active);
    if (shown == PageShown::RegisterAccess)
        return;
    for (QAction* file : {menu.menuFileKDMOpen, menu.menuFileKDMSave, menu.menuFileKDMSaveAs})
        file->setEnabled(active);
    // The shortcuts are held only while this page is active: Qt treats a shortcut shared by two
    // enabled actions as ambiguous and triggers neither.
    menu.menuFileKDMSave->setShortcut(active ? QKeySequence("Ctrl+S") : QKeySequence());
    menu.menuFileKDMOpen->setShortcut(active ? QKeySequence(QKeySequence::Open) : QKeySequence());
    // Reads the font file again on every return to the page, so changes made to it meanwhile show
    // up. If that fails, the font in s stays in use.
    if (active && loadFont(edCharFonts->text())) {
        RefreshDisplayBuilder();
        drawScreen();
    }
}

// Brings the whole page in line with s after a load, a change of standard or a clear, and puts the
// side panel back to showing no cell. s.SelectedCell is not reset here.
void DisplayBuilderTab::RefreshDisplayBuilder()
{
    // Cleared before drawScreen, which would otherwise still frame the selected cells.
    cellShown = false;
    cursor.setStandard(s.screen.standard);
    const bool ntsc = s.screen.standard == VideoStandard::NTSC;
    // Set from s and not from the click, so the check marks are right after loading a file too.
    menu.menuKDMNTSC->setChecked(ntsc);
    menu.menuKDMPAL->setChecked(!ntsc);
    gbCmbDisp->setTitle(
        tr(" Display Memory: %1 -> (Double-Click to change character) ").arg(ntsc ? tr("NTSC") : tr("PAL")));
    for (QLabel* label : {lbCmbDispRow13, lbCmbDispRow14, lbCmbDispRow15})
        label->setVisible(!ntsc);
    fitScreenCanvas();
    drawScreen();
    for (QComboBox* box : {cbCmbCharBg, cbCmbCharBlink, cbCmbCharInvert})
        box->setEnabled(false);
    // Removes the cell number that showCell writes into these titles.
    gbCmbCharAddr->setTitle(tr("Display Address"));
    gbCmbCharAttr->setTitle(tr("Display Attributes"));
    lbCmbFontNumber->setText(tr(NoName));
    // The colour is fetched now and captured by value, since the drawing may run later.
    imCmbDispZoom->drawLater(
        [buttonFace = palette().color(QPalette::Button)](QImage& picture) { blankDisplayZoom(picture, buttonFace); });
}

void DisplayBuilderTab::imCmbDispAllMouseMove(int x, int y)
{
    s.screenPointer = QPoint(x, y);
}

void DisplayBuilderTab::imCmbDispAllClick()
{
    // The last position a mouse move stored. Outside the cells the click does nothing and the
    // selection stays.
    const QPoint pointer = s.screenPointer;
    const std::optional<int> cell = displayScreenCellAt(pointer);
    if (!cell)
        return;
    typingRun = false;
    cursor.place(*cell, clickExtends);
    // Used up by this click, so that a call without a new press, such as the one from runPicker,
    // selects a single cell.
    clickExtends = false;
    showCell(pointer);
    amendHistory();
}

// The point must lie on a cell, as the result of displayScreenCellAt is used unchecked:
// imCmbDispAllClick tests it first, and the cursor code passes cell centres. Does not move the
// cursor, so callers place it beforehand.
void DisplayBuilderTab::showCell(QPoint click)
{
    s.screenClick = click;
    s.SelectedCell = *displayScreenCellAt(click);
    cellShown = true;
    // Only the frames have moved and no data has changed, so screenChanged is not sent.
    paintScreen();
    for (QComboBox* box : {cbCmbCharBg, cbCmbCharBlink, cbCmbCharInvert})
        box->setEnabled(true);
    DrawDisplayZoom(imCmbDispZoom->picture(), s.SelectedCell, s.screen.codes, s.font);
    imCmbDispZoom->update();
    gbCmbCharAddr->setTitle(tr("Display %1 Address").arg(s.SelectedCell));
    gbCmbCharAttr->setTitle(tr("Display %1 Attributes").arg(s.SelectedCell));
    lbCmbFontNumber->setText(codeText(s.screen.codes[s.SelectedCell]));
    const CellAttributes& flags = s.screen.attributes[s.SelectedCell];
    // Setting the index from code does not send activated, so filling the boxes records no edit.
    cbCmbCharBg->setCurrentIndex(flags.background ? 1 : 0);
    cbCmbCharBlink->setCurrentIndex(flags.blink ? 1 : 0);
    cbCmbCharInvert->setCurrentIndex(flags.invert ? 1 : 0);
}

void DisplayBuilderTab::imCmbDispAllDblClick()
{
    runPicker(false);
}

// F2 passes true and opens the picker on the cell's present code; a double-click passes false and
// goes through the picker's own click handler. exec() blocks until the dialog closes, and a
// PickedCharacter of -1 leaves the cell alone.
void DisplayBuilderTab::runPicker(bool onCellCode)
{
    if (s.SelectedCell == -1)
        return;
    picker.drawFont(s.font);
    if (onCellCode)
        picker.preSelect(s.screen.codes[s.SelectedCell]);
    else
        picker.imFontAllClick();
    picker.exec();
    if (picker.PickedCharacter == -1)
        return;
    s.screen.codes[s.SelectedCell] = static_cast<std::uint8_t>(picker.PickedCharacter);
    drawScreen();
    // Shows the cell again after its code is stored, so the address panel and the zoom get the new
    // character. After F2 the place comes from the cursor; after a double-click it comes from the
    // pointer.
    if (onCellCode)
        showCursorCell();
    else
        imCmbDispAllClick();
    s.DisplayModified = true;
    recordEdit();
}

void DisplayBuilderTab::imCmbDispZoomClick()
{
    ShowErrorBox(tr("To change a character, double-click in the Display Memory."));
}

void DisplayBuilderTab::changeAttribute(std::uint8_t CellAttributes::*flag, const QComboBox* source)
{
    if (s.SelectedCell == -1)
        return;
    // Index 1 sets the flag; any other index, including -1 for no choice, clears it.
    s.screen.attributes[s.SelectedCell].*flag = source->currentIndex() == 1 ? 1 : 0;
    emit screenChanged();
    recordEdit();
}

void DisplayBuilderTab::cbCmbCharBgChange()
{
    changeAttribute(&CellAttributes::background, cbCmbCharBg);
}

void DisplayBuilderTab::cbCmbCharBlinkChange()
{
    changeAttribute(&CellAttributes::blink, cbCmbCharBlink);
}

void DisplayBuilderTab::cbCmbCharInvertChange()
{
    changeAttribute(&CellAttributes::invert, cbCmbCharInvert);
}

// Loads into a copy, so s.font changes only on success. It neither redraws nor updates
// edCharFonts; both are left to the caller.
bool DisplayBuilderTab::loadFont(const QString& fileName)
{
    CharacterPixelImage loaded = s.font;
    if (!showFailure(LoadDisplayFont(loaded, fileName), fileName)) {
        ShowErrorBox(tr("Error opening Character Memory file %1.").arg(fileName));
        return false;
    }
    s.font = loaded;
    return true;
}

void DisplayBuilderTab::btCmbLoadFontsClick()
{
    // A cancelled dialog ends the test before loadFont is tried.
    if (!odCmbFontsOpen.execute() || !loadFont(odCmbFontsOpen.FileName))
        return;
    RefreshDisplayBuilder();
    // Set only after a successful load, because saving writes this name into the screen file and
    // pgTabsChange loads the font from it again.
    edCharFonts->setText(odCmbFontsOpen.FileName);
    drawScreen();
}

void DisplayBuilderTab::menuFileKDMOpenClick()
{
    // Asked before the file dialog, so a refusal spares the user from choosing a file.
    if (s.DisplayModified && !warningGoesOn(tr(UnsavedScreenQuestion)))
        return;
    if (!odMapOpen.execute())
        return;
    openScreenFile(odMapOpen.FileName);
}

// For a file name that is already known: the same question as the menu item, without the dialog.
void DisplayBuilderTab::openScreenFileAsking(const QString& fileName)
{
    if (s.DisplayModified && !warningGoesOn(tr(UnsavedScreenQuestion)))
        return;
    openScreenFile(fileName);
}

void DisplayBuilderTab::openScreenFile(const QString& fileName)
{
    // The loader works on a copy; a failure returns before s, the names or the history are
    // touched.
    DisplayBuilderState loaded = s;
    const DisplayMemoryLoad load = LoadDisplayMemory(loaded.screen, loaded.font, fileName);
    if (!showFailure(load)) {
        showBuilderInitializingError(QT_TRANSLATE_NOOP("kit::Builder", "Display Memory"));
        return;
    }
    const QString fontName = load.font->usedFileName;
    s.screen = loaded.screen;
    s.font = loaded.font;
    drawScreen();
    edCharFile->setText(fileName);
    edCharFonts->setText(fontName);
    // From here on Save writes back to the opened file without asking for a name.
    sdMapSave.FileName = fileName;
    RefreshDisplayBuilder();
    startHistory();
    emit fileUsed(fileName);
}

void DisplayBuilderTab::menuFileKDMSaveClick()
{
    // Without a name, Save becomes Save As. The name is empty again after a failed save, so the
    // next Save asks for one.
    if (sdMapSave.FileName.isEmpty()) {
        menuFileKDMSaveAsClick();
        return;
    }
    if (edCharFonts->text() == tr(NoName)) {
        ShowErrorBox(tr("No fonts file."));
        return;
    }
    saveScreenTo(sdMapSave.FileName);
}

void DisplayBuilderTab::menuFileKDMSaveAsClick()
{
    // The dialog replaces FileName with the choice, so the old name is kept here and put back if
    // the user declines to overwrite. Otherwise the next Save would write to the declined file.
    const QString previousName = sdMapSave.FileName;
    if (!sdMapSave.execute())
        return;
    if (QFileInfo::exists(sdMapSave.FileName) && !warningGoesOn(tr("Overwrite?"))) {
        sdMapSave.FileName = previousName;
        return;
    }
    // The shown name follows only a successful save.
    if (saveScreenTo(sdMapSave.FileName))
        edCharFile->setText(sdMapSave.FileName);
}

bool DisplayBuilderTab::saveScreenTo(const QString& fileName)
{
    if (!showFailure(
            SaveDisplayMemory(s.screen.standard, edCharFonts->text(), s.screen.codes, s.screen.attributes, fileName))) {
        // Forgets the name that could not be written, which sends the next Save through Save As.
        sdMapSave.FileName.clear();
        return false;
    }
    s.DisplayModified = false;
    // Ends the typing run, so the next character starts a new step and does not alter the one just
    // marked as saved.
    typingRun = false;
    history.saved(s.screen);
    emit historyChanged();
    emit fileUsed(fileName);
    timedDialog.exec();
    return true;
}

// Changes only the standard. Codes and attributes stay in place, so rows 13 to 15 come back with
// their content when NTSC is switched to PAL again.
void DisplayBuilderTab::setStandard(VideoStandard standard)
{
    s.DisplayModified = true;
    s.screen.standard = standard;
    // Also corrects the check marks, the title, the visible rows and the cursor's range.
    RefreshDisplayBuilder();
    recordEdit();
}

void DisplayBuilderTab::menuKDMNTSCClick()
{
    setStandard(VideoStandard::NTSC);
}

void DisplayBuilderTab::menuKDMPALClick()
{
    setStandard(VideoStandard::PAL);
}

// Writes one flag in all entries, including the rows NTSC does not show, and leaves the other two
// flags alone. If the user declines, nothing changes and no step is recorded.
void DisplayBuilderTab::setAttributeForAll(const QString& question, std::uint8_t CellAttributes::*flag,
                                           std::uint8_t value, QComboBox* shownIn)
{
    if (!confirmationGoesOn(question))
        return;
    s.DisplayModified = true;
    for (CellAttributes& cell : s.screen.attributes)
        cell.*flag = value;
    // The value doubles as the item index, as 0 and 1 match the order of the items.
    if (s.SelectedCell != -1)
        shownIn->setCurrentIndex(value);
    // No repaint is needed: paintScreen draws from codes and font, not from attributes.
    emit screenChanged();
    recordEdit();
}

void DisplayBuilderTab::menuKDMSetAllBgTransparentClick()
{
    // 0 is Transparent and 1 Gray Level, the order of the items in cbCmbCharBg.
    setAttributeForAll(tr(BackgroundQuestion), &CellAttributes::background, 0, cbCmbCharBg);
}

void DisplayBuilderTab::menuKDMSetAllBgGrayLevelClick()
{
    setAttributeForAll(tr(BackgroundQuestion), &CellAttributes::background, 1, cbCmbCharBg);
}

void DisplayBuilderTab::menuKDMClearAllBlinkClick()
{
    setAttributeForAll(tr(BlinkQuestion), &CellAttributes::blink, 0, cbCmbCharBlink);
}

void DisplayBuilderTab::menuKDMSetAllBlinkClick()
{
    setAttributeForAll(tr(BlinkQuestion), &CellAttributes::blink, 1, cbCmbCharBlink);
}

void DisplayBuilderTab::menuKDMClearAllInvertClick()
{
    setAttributeForAll(tr(InvertQuestion), &CellAttributes::invert, 0, cbCmbCharInvert);
}

void DisplayBuilderTab::menuKDMSetAllInvertClick()
{
    setAttributeForAll(tr(InvertQuestion), &CellAttributes::invert, 1, cbCmbCharInvert);
}

// Empties codes and attributes but keeps the standard, the font and the file names, so a later
// Save writes the cleared screen to the same file.
void DisplayBuilderTab::menuKDMClearAllDataClick()
{
    if (!confirmationGoesOn(tr("This will clear the entire Display Memory Builder.\nContinue?")))
        return;
    s.DisplayModified = true;
    s.screen.codes.fill(0);
    s.screen.attributes.fill(CellAttributes{});
    RefreshDisplayBuilder();
    recordEdit();
}

// For changes of screen data or font: repaints and tells listeners. Where only the selection
// moves, paintScreen alone is enough.
void DisplayBuilderTab::drawScreen()
{
    paintScreen();
    emit screenChanged();
}

// Drawn when the screen is next shown or read, as it is now: a screen read while the page is
// hidden (the default one, at start-up) is drawn when the page is first shown.
void DisplayBuilderTab::paintScreen()
{
    std::vector<QRect> frames;
    if (cellShown) {
        // Gives each selected cell its own frame. right() and bottom() of a QRect are the last
        // column and row inside it, hence <=: rows 1 to 2 with columns 3 to 5 give 6 frames.
        const QRect cells = cursor.selection();
        for (int row = cells.top(); row <= cells.bottom(); ++row)
            for (int column = cells.left(); column <= cells.right(); ++column)
                frames.push_back(displayScreenFrame(displayCellCentre(row * ScreenColumns + column)));
    }
    // Captures copies, because the function may run after s has changed or the cursor has moved.
    // The frames are drawn after the characters, which would otherwise cover them.
    imCmbDispAll->drawLater([codes = s.screen.codes, font = s.font, frames = std::move(frames)](QImage& picture) {
        DrawDisplayScreen(picture, codes, font);
        for (const QRect& frame : frames)
            drawSelectionFrame(picture, frame, true);
    });
}

}  // namespace kit
