#pragma once

#include "upload_progress.h"

#include <QDialog>

class QFrame;
class QProgressBar;

namespace kit {

// The progress of a character memory upload: a bar in a panel, shown while the upload runs,
// not open to input.
class TProgressForm : public QDialog, public krt::UploadProgress {
    Q_OBJECT

public:
    explicit TProgressForm(QWidget* parent = nullptr);

    QFrame* PanelProgress;
    QProgressBar* pb;

    void start(const QString& caption, int maximum) override;
    void step(int position) override;
    void finish() override;
};

}  // namespace kit
