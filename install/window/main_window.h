#pragma once

#include "install/core/manifest/ini_file.h"
#include "install/core/system/os_name.h"
#include "install/core/menu/program_manager.h"
#include "install/core/runs/run_view.h"

#include <QWidget>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

// The installer's one window: install, remove or check the disk, as the command line chooses.
class TMainForm : public QWidget, private install::RunView {
    Q_OBJECT

public:
    // The facts name the operating system the window reports and compares with the tested ones.
    TMainForm(const QString& programFile, const QString& commandLine, const install::OsFacts& osFacts,
              QWidget* parent = nullptr);

    // True when the manifest could not be used; the window is then not shown.
    bool startupFailed() const { return startupError; }
    int exitCode() const { return exitStatus; }
    const QString& failureText() const { return FailureText; }
    bool removeMode() const { return RemoveMode; }
    bool verifyOnStart() const { return VerifyOnStart; }
    const QString& detectedOsName() const { return DetectedOsName; }

signals:
    void closed();

public slots:
    void ActionButtonClick();
    void btnVerifyFilesClick();
    void ExitButtonClick();
    void btnViewDiagnosticClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Made in createControls and owned by their Qt parents, so they live as long as the window and
    // must not be deleted elsewhere.
    QFrame* PanelStatus;
    QLabel* LabelDiskVersion;
    QLabel* LabelVerifyStatus;
    QLabel* LabelPurpose;
    QLabel* StatusLabel;
    QLabel* UnTorvaIcon;
    QProgressBar* RunProgressBar;
    QFrame* PanelButtons;
    QPushButton* ActionButton;
    QPushButton* btnVerifyFiles;
    QPushButton* ExitButton;
    QPushButton* btnViewDiagnostic;
    QGroupBox* GroupBoxTested;
    QListWidget* ListBoxTested;
    QGroupBox* GroupBoxDestination;
    QLabel* FolderNameLabel;
    QLineEdit* FolderNameEdit;
    QLabel* GroupNameLabel;
    QLineEdit* GroupNameEdit;
    QGroupBox* GroupBoxDiagnostic;
    QLabel* InstallerVersionLabel;
    QLabel* FileNameLabel;
    QLabel* DescriptionLabel;
    QLabel* LabelOS;
    // Handed to each run as its conversation with Program Manager.
    install::ProgramManager StartMenuWriter;

    void createControls();
    void applyModeTexts();
    void openManifest();
    void FormCreate();
    void FormShow();
    void layOutPanels();
    void setLabel(QLabel* label, const QString& text);

    void showFileName(const QString& text) override;
    void showDescription(const QString& text) override;
    void showStatus(const QString& text) override;
    void showVerifyStatus(const QString& text) override;
    void setProgressRange(int max) override;
    void setProgressPosition(int position) override;
    void finishProgress() override;
    void showRunEnded() override;
    QString messageCaption() const override;

    QString programFile;
    install::OsFacts osFacts;
    QString SourceFolder;
    // The folder as the manifest spells it, before conversion and home expansion.
    QString ProposedFolder;
    // Empty until a disk check fails, then passed along with the settings of a run.
    QString FailureText;
    QString DetectedOsName = QStringLiteral("unknown");
    bool RemoveMode = false;
    bool VerifyOnStart = false;
    bool startupError = false;
    // The constructor alone sets 2 and the disk check alone sets 1. They do not meet, because a
    // form that failed at startup is not shown.
    int exitStatus = 0;
    // Built without a real path at first and replaced in the constructor once startupMode has
    // named the manifest's path.
    install::IniFile manifest;
};
