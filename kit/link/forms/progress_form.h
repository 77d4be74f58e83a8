#pragma once

#include "kit/link/upload_progress.h"

#include <QDialog>

class QFrame;
class QProgressBar;

namespace kit {

// The progress of a character memory upload: a bar in a panel, shown while the upload runs,
// not open to input; it refuses to close until the upload has finished.
class TProgressForm : public QDialog, public kit::UploadProgress {
    Q_OBJECT

public:
    explicit TProgressForm(QWidget* parent = nullptr);

    void start(const QString& caption, int maximum) override;
    void step(int position) override;
    void finish() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QFrame* PanelProgress;
    QProgressBar* pb;
    bool uploading = false;
};

}  // namespace kit
