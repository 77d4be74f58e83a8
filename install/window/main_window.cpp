#include "install/window/main_window.h"

#include "install/core/system/build_info.h"
#include "install/core/runs/disk_check.h"
#include "install/core/manifest/file_names.h"
#include "install/window/icons.h"
#include "install/core/runs/install_run.h"
#include "install/core/system/locations.h"
#include "install/core/manifest/manifest.h"
#include "install/core/runs/removal_run.h"
#include "install/core/manifest/startup.h"
#include "install/core/manifest/tested_platforms.h"

#include "ui/dialogs.h"
#include "ui/form_font.h"
#include "ui/form_scale.h"
#include "ui/object_name.h"
#include "ui/qt_dialogs.h"
#include "ui/screen_position.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The window's font, 11 pixels high at 96 DPI, in the narrow face of the kit's forms.
QFont formFont(bool bold = false, int pixelHeight = 11)
{
    QFont font = ui::designFont(ui::formFont().family(), pixelHeight);
    font.setBold(bold);
    return font;
}

QFrame* loweredPanel(QWidget* parent, const char* name)
{
    auto* panel = ui::named(new QFrame(parent), name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    return panel;
}

QLabel* labelAt(QWidget* parent, const char* name, int x, int y, bool bold = false)
{
    auto* label = ui::named(new QLabel(parent), name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(formFont(bold));
    label->move(x, y);
    return label;
}

QPushButton* buttonAt(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                      const QString& hint = {})
{
    auto* button = ui::named(new QPushButton(text, parent), name);
    button->setFont(formFont());
    button->setGeometry(geometry);
    button->setToolTip(hint);
    return button;
}

QLineEdit* editAt(QWidget* parent, const char* name, const QRect& geometry, const QString& hint)
{
    auto* edit = ui::named(new QLineEdit(parent), name);
    edit->setFont(formFont());
    edit->setGeometry(geometry);
    edit->setToolTip(hint);
    return edit;
}

}  // namespace

// The order matters. createControls comes first because the later steps write into its widgets;
// startupMode needs SourceFolder; applyModeTexts needs RemoveMode; and openManifest fills the two
// edits whose emptiness decides whether the manifest can be used. After a failure FormCreate is
// not run, so the caller has to ask startupFailed() before it shows the window.
TMainForm::TMainForm(const QString& programFile, const QString& commandLine, const install::OsFacts& osFacts,
                     QWidget* parent)
    : QWidget(parent), programFile(programFile), osFacts(osFacts), manifest(QString())
{
    createControls();
    const QString currentFolder = QDir::currentPath();
    SourceFolder = install::sourceFolderOf(programFile);
    const install::StartupMode mode = install::startupMode(commandLine, SourceFolder);
    VerifyOnStart = mode.verifyOnStart;
    RemoveMode = mode.removeMode;
    applyModeTexts();
    manifest = install::IniFile(mode.manifestPath);
    openManifest();
    if (FolderNameEdit->text().isEmpty() || GroupNameEdit->text().isEmpty()) {
        ui::showMessage(ui::MessageType::Error, currentFolder,
                        install::manifestNotFoundMessage(mode.manifestPath, manifest.readProblem()));
        exitStatus = 2;
        startupError = true;
        return;
    }
    FormCreate();
}

void TMainForm::createControls()
{
    setFont(formFont());
    resize(500, 430);
    setWindowFlag(Qt::WindowStaysOnTopHint);

    PanelStatus = loweredPanel(this, "PanelStatus");
    PanelStatus->setGeometry(0, 0, 500, 105);
    LabelDiskVersion = labelAt(PanelStatus, "LabelDiskVersion", 8, 8, true);
    LabelVerifyStatus = labelAt(PanelStatus, "LabelVerifyStatus", 8, 32, true);
    LabelPurpose = labelAt(PanelStatus, "LabelPurpose", 8, 56);
    StatusLabel = labelAt(PanelStatus, "StatusLabel", 8, 72);
    UnTorvaIcon = ui::named(new QLabel(PanelStatus), "UnTorvaIcon");
    UnTorvaIcon->setGeometry(168, 8, 32, 32);
    UnTorvaIcon->setPixmap(install::uninstallerIcon().pixmap(32, 32));
    UnTorvaIcon->hide();
    RunProgressBar = ui::named(new QProgressBar(PanelStatus), "RunProgressBar");
    RunProgressBar->setRange(0, 100);
    RunProgressBar->setValue(0);
    RunProgressBar->setTextVisible(false);
    RunProgressBar->setGeometry(2, 90, 496, 13);

    PanelButtons = loweredPanel(this, "PanelButtons");
    PanelButtons->setGeometry(0, 105, 209, 224);
    ActionButton = buttonAt(PanelButtons, "ActionButton", {8, 8, 193, 25}, QString());
    ActionButton->setFont(formFont(true, 13));
    ActionButton->setDefault(true);
    btnVerifyFiles = buttonAt(PanelButtons, "btnVerifyFiles", {8, 40, 65, 25}, tr("Verify Files"),
                              tr("Checks the files on the installation disk"));
    ExitButton = buttonAt(PanelButtons, "ExitButton", {80, 40, 121, 25}, tr("Exit Without Installing"),
                          tr("Exits without changing anything"));
    btnViewDiagnostic =
        buttonAt(PanelButtons, "btnViewDiagnostic", {8, 72, 193, 25}, tr("View Diagnostic Information..."));

    GroupBoxTested = ui::named(new QGroupBox(tr("Supported platforms:"), this), "GroupBoxTested");
    GroupBoxTested->setToolTip(tr("List of factory-tested systems"));
    GroupBoxTested->hide();
    GroupBoxTested->setGeometry(209, 105, 291, 224);
    ListBoxTested = ui::named(new QListWidget(GroupBoxTested), "ListBoxTested");
    ListBoxTested->setFont(ui::designFont(QStringLiteral("Courier New"), 11));
    auto* testedLayout = new QVBoxLayout(GroupBoxTested);
    testedLayout->addWidget(ListBoxTested);

    GroupBoxDestination = ui::named(new QGroupBox(tr("Destination"), this), "GroupBoxDestination");
    GroupBoxDestination->setGeometry(0, 329, 500, 101);
    FolderNameLabel = labelAt(GroupBoxDestination, "FolderNameLabel", 8, 16);
    // As wide as the label below: the removal's text needs more than the designed 241. Both
    // labels are as high as a line of the form's font, which is taller than the designed 13.
    FolderNameLabel->setFixedSize(369, 15);
    FolderNameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FolderNameEdit =
        editAt(GroupBoxDestination, "FolderNameEdit", {8, 32, 393, 21}, tr("folder name, such as C:\\EVKIT"));
    GroupNameLabel = labelAt(GroupBoxDestination, "GroupNameLabel", 8, 56);
    GroupNameLabel->setFixedSize(369, 15);
    GroupNameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    GroupNameEdit = editAt(GroupBoxDestination, "GroupNameEdit", {8, 72, 393, 21},
                           tr("Start Menu sub-folder name, such as Torva EVKIT"));

    GroupBoxDiagnostic = ui::named(new QGroupBox(tr("Diagnostic information"), this), "GroupBoxDiagnostic");
    GroupBoxDiagnostic->setGeometry(0, 346, 500, 84);
    GroupBoxDiagnostic->hide();
    InstallerVersionLabel = labelAt(GroupBoxDiagnostic, "InstallerVersionLabel", 8, 16);
    FileNameLabel = labelAt(GroupBoxDiagnostic, "FileNameLabel", 8, 32);
    DescriptionLabel = labelAt(GroupBoxDiagnostic, "DescriptionLabel", 8, 48);
    LabelOS = labelAt(GroupBoxDiagnostic, "LabelOS", 8, 64, true);

    connect(ActionButton, &QPushButton::clicked, this, &TMainForm::ActionButtonClick);
    connect(btnVerifyFiles, &QPushButton::clicked, this, &TMainForm::btnVerifyFilesClick);
    connect(ExitButton, &QPushButton::clicked, this, &TMainForm::ExitButtonClick);
    connect(btnViewDiagnostic, &QPushButton::clicked, this, &TMainForm::btnViewDiagnosticClick);
    ui::scaleForm(*this);
    // The headings start where the controls under them do. The style centres a heading in room
    // for the text and one blank.
    for (QGroupBox* box : {GroupBoxTested, GroupBoxDestination, GroupBoxDiagnostic}) {
        const int left = FolderNameLabel->x() - box->fontMetrics().horizontalAdvance(' ') / 2;
        box->setStyleSheet(QStringLiteral("QGroupBox::title { left: %1px; }").arg(left));
    }
    setLabel(LabelVerifyStatus, tr("Click \"Verify Files\" to check the installation disk."));
    layOutPanels();
}

void TMainForm::applyModeTexts()
{
    setWindowTitle(RemoveMode ? tr("Remove Torva Evaluation Kit Software")
                              : tr("Install Torva Evaluation Kit Software"));
    // Wide enough for the title as the window manager draws it.
    resize(std::max(width(), ui::captionWidth(windowTitle())), height());
    ActionButton->setText(RemoveMode ? tr("Remove") : tr("Install"));
    ExitButton->setText(RemoveMode ? tr("Exit Without Removing") : tr("Exit Without Installing"));
    btnVerifyFiles->setVisible(!RemoveMode);
    LabelVerifyStatus->setVisible(!RemoveMode);
    // A removal deletes files only in the folder its manifest was installed to.
    FolderNameEdit->setReadOnly(RemoveMode);
    // The removal's longer text takes the place of the hidden Verify Files button as well.
    if (RemoveMode)
        ExitButton->setGeometry(
            QRect(QPoint(btnVerifyFiles->x(), ExitButton->y()), ExitButton->geometry().bottomRight()));
    setLabel(LabelPurpose, RemoveMode
                               ? tr("This un-install program deletes files and Start Menu shortcut icons.")
                               : tr("This install program copies files and creates shortcut icons on the Start Menu."));
    FolderNameLabel->setText(RemoveMode ? tr("The files themselves are stored in a folder called:")
                                        : tr("Files will be copied to a new folder called:"));
    GroupNameLabel->setText(RemoveMode ? tr("The Start Menu group for this program is called:")
                                       : tr("Icons will be created under the Start Menu, in a group called:"));
    setLabel(StatusLabel, RemoveMode ? tr("Click the Remove button to remove this software from your computer.")
                                     : tr("Click the Install button to begin copying files."));
    setWindowIcon(RemoveMode ? install::uninstallerIcon() : install::installerIcon());
}

void TMainForm::openManifest()
{
    namespace manifest_names = install::manifest;
    ProposedFolder = manifest.readString(manifest_names::mainSection, manifest_names::pathKey, QString());
    FolderNameEdit->setText(install::locations::expandedHome(install::userTextFromManifest(ProposedFolder)));
    GroupNameEdit->setText(install::userTextFromManifest(
        manifest.readString(manifest_names::mainSection, manifest_names::groupKey, QString())));
    const QString version = manifest.readString(manifest_names::mainSection, manifest_names::versionKey, QString());
    setLabel(LabelDiskVersion,
             version.isEmpty() ? GroupNameEdit->text() : tr("%1 version %2").arg(GroupNameEdit->text(), version));
}

// A version that was not read leaves DetectedOsName at its initial "unknown". This has to run
// before FormShow, which compares that name with the tested platforms.
void TMainForm::FormCreate()
{
    if (osFacts.versionRead)
        DetectedOsName = install::detectedOsName(osFacts);
    setLabel(LabelOS, install::operatingSystemLine(osFacts, DetectedOsName));
}

// When the disk check was asked for at the start, the platform list and its messages are left out.
// In remove mode the list still appears but no verdict is shown. Neither verdict message disables
// the Install button.
void TMainForm::FormShow()
{
    setLabel(InstallerVersionLabel, install::buildBanner());
    setLabel(FileNameLabel, install::softwareVersionLine());
    setLabel(DescriptionLabel, install::conditionalsLine());
    raise();
    if (VerifyOnStart) {
        // Queued, so the click comes from the event loop after the show event is done. Called
        // directly, the check would run, and perhaps close the window, while it is still being
        // shown.
        QMetaObject::invokeMethod(btnVerifyFiles, "click", Qt::QueuedConnection);
        return;
    }
    ListBoxTested->clear();
    const install::TestedPlatforms tested =
        install::testedPlatforms(manifest.readSectionValues(install::manifest::testedSection), DetectedOsName);
    ListBoxTested->addItems(tested.lines);
    if (!tested.lines.isEmpty())
        GroupBoxTested->show();
    if (RemoveMode)
        return;
    if (tested.verdict == install::PlatformVerdict::NotListed)
        ui::showMessage(ui::MessageType::Information, messageCaption(),
                        install::verdictMessage(tested.verdict, DetectedOsName));
    else if (tested.verdict == install::PlatformVerdict::Unsupported)
        ui::showMessage(ui::MessageType::Error, messageCaption(),
                        install::verdictMessage(tested.verdict, DetectedOsName));
}

// Takes the texts as they stand in the edits at the moment of the click. FailureText carries the
// result of an earlier disk check into the run. Only a finished run closes the window; after a
// refusal it stays open, so the user can try again.
void TMainForm::ActionButtonClick()
{
    install::RunSettings settings;
    settings.sourceFolder = SourceFolder;
    settings.programFile = programFile;
    settings.proposedFolder = ProposedFolder;
    settings.destination = FolderNameEdit->text();
    settings.group = GroupNameEdit->text();
    settings.failureText = FailureText;
    const install::RunOutcome outcome = RemoveMode ? install::runRemoval(manifest, settings, StartMenuWriter, *this)
                                                   : install::runInstall(manifest, settings, StartMenuWriter, *this);
    if (outcome == install::RunOutcome::Finished)
        close();
}

// A failure is kept in FailureText and in the exit code, and the window stays open even when the
// check was started from the command line. A good result closes the window only in that case;
// otherwise the user goes on from here.
void TMainForm::btnVerifyFilesClick()
{
    const install::DiskCheckResult result = install::checkDisk(manifest, SourceFolder, *this);
    if (result.failed) {
        FailureText = result.failureText;
        exitStatus = 1;
    } else if (VerifyOnStart) {
        close();
    }
}

void TMainForm::ExitButtonClick()
{
    close();
}

void TMainForm::btnViewDiagnosticClick()
{
    GroupBoxDiagnostic->show();
    btnViewDiagnostic->hide();
    layOutPanels();
}

// Return presses the button that has the focus, else the default button, as in a dialog.
void TMainForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The choice stops at the focused button: if that one is disabled or hidden, nothing is
    // pressed and the default is not tried instead. With the focus in an edit, ActionButton is
    // pressed.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    QPushButton* button = focused ? focused : ActionButton;
    if (button->isVisible() && button->isEnabled())
        button->click();
}

// Spontaneous events come from the window system, for instance when a minimised window is
// restored. Acting on them would move the window back to the centre and repeat the platform
// messages.
void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    ui::centerOnScreen(*this);
    FormShow();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit closed();
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOutPanels();
}

// The aligned parts keep their height (or width) and stretch the other way: PanelStatus on
// top with the progress bar at its bottom, the group boxes at the bottom, PanelButtons on the
// left of the rest and GroupBoxTested filling what remains.
void TMainForm::layOutPanels()
{
    // At design size the status panel ends at y = 105 and the destination box starts at 430 - 101
    // = 329, which leaves 224 for the middle. The diagnostic box takes 84 more when open, so the
    // destination box then starts at 245 and the middle shrinks to 140.
    const int w = width();
    int top = 0;
    int bottom = height();
    PanelStatus->setGeometry(0, top, w, PanelStatus->height());
    top += PanelStatus->height();
    const QRect inside = PanelStatus->contentsRect();
    // bottom() is the last row inside, not the edge after it, hence the + 1: with rows 1 to 103
    // and a bar 13 high, the bar fills rows 91 to 103.
    RunProgressBar->setGeometry(inside.left(), inside.bottom() + 1 - RunProgressBar->height(), inside.width(),
                                RunProgressBar->height());
    // isHidden() tells whether the box itself was hidden; isVisible() would also be false while
    // the window is not yet shown.
    if (!GroupBoxDiagnostic->isHidden()) {
        bottom -= GroupBoxDiagnostic->height();
        GroupBoxDiagnostic->setGeometry(0, bottom, w, GroupBoxDiagnostic->height());
    }
    bottom -= GroupBoxDestination->height();
    GroupBoxDestination->setGeometry(0, bottom, w, GroupBoxDestination->height());
    PanelButtons->setGeometry(0, top, PanelButtons->width(), bottom - top);
    GroupBoxTested->setGeometry(PanelButtons->width(), top, w - PanelButtons->width(), bottom - top);
}

// These labels sit at fixed places without a layout, so adjustSize() has to make room for the new
// text. repaint() draws at once, because a run works inside a click handler and an ordinary update
// would wait for the event loop.
void TMainForm::setLabel(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
    label->repaint();
}

// The label first holds a version line from FormShow, which the run writes over; it is seen only
// while the diagnostic box is open.
void TMainForm::showFileName(const QString& text)
{
    setLabel(FileNameLabel, text);
}

void TMainForm::showDescription(const QString& text)
{
    setLabel(DescriptionLabel, text);
}

void TMainForm::showStatus(const QString& text)
{
    setLabel(StatusLabel, text);
}

void TMainForm::showVerifyStatus(const QString& text)
{
    setLabel(LabelVerifyStatus, text);
}

void TMainForm::setProgressRange(int max)
{
    RunProgressBar->setRange(0, max);
    RunProgressBar->repaint();
}

// QProgressBar ignores a value outside its range, so setProgressRange has to come first.
void TMainForm::setProgressPosition(int position)
{
    RunProgressBar->setValue(position);
    RunProgressBar->repaint();
}

// The run's work stands: nothing is left to do without it, or to press again.
void TMainForm::showRunEnded()
{
    ExitButton->setText(tr("Exit"));
    ExitButton->repaint();
    for (QPushButton* button : {ActionButton, btnVerifyFiles}) {
        button->setEnabled(false);
        button->repaint();
    }
}

void TMainForm::finishProgress()
{
    RunProgressBar->setValue(RunProgressBar->maximum());
    RunProgressBar->repaint();
}

QString TMainForm::messageCaption() const
{
    return LabelDiskVersion->text();
}
