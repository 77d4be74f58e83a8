#pragma once

#include "ctl_arguments.h"
#include "ctl_report.h"
#include "dialogs.h"
#include "files/whole_file.h"

#include <QStringList>

namespace ctl {

// Keeps what the file readers and writers would show in a message box, while it lives, so that
// krt2910ctl can tell a failure in one line. Questions take their first button.
class FileMessages : public ui::Dialogs {
public:
    FileMessages();
    ~FileMessages() override;
    FileMessages(const FileMessages&) = delete;
    FileMessages& operator=(const FileMessages&) = delete;

    ui::Answer message(ui::MessageType type, const QString& caption, const QString& text, ui::Buttons buttons) override;
    std::optional<QString> input(const QString& caption, const QString& prompt, const QString& initial,
                                 bool masked) override;
    std::optional<QString> openFileName(const QString& caption, const QString& filter,
                                        const QString& initialFile) override;
    std::optional<QString> saveFileName(const QString& caption, const QString& filter,
                                        const QString& initialFile) override;

    // A file that was read or written without a failure: each kept message (a warning) as one
    // line "krt2910ctl: FILE: text".
    void printWarnings(const QString& fileName) const;
    // Those messages, each on one line.
    QStringList warnings() const;

    // Files that could not be read: "krt2910ctl: FILE: reason" for the first of them that cannot
    // be opened, with the system's reason, otherwise for the first of them with the first line
    // of the first message kept. Returns CannotOpen.
    int readFailure(const Request& request, const QStringList& fileNames) const;
    Failure readFailure(const QStringList& fileNames) const;
    // A file that a writer of the kit program could not write: "krt2910ctl: FILE: reason", the
    // reason taken from the writer's message. Returns CannotOpen.
    int writeFailure(const Request& request, const QString& fileName) const;
    // A file that could not be saved: "krt2910ctl: FILE: cannot be written (the system's reason)".
    // Returns CannotOpen.
    int writeFailure(const Request& request, const QString& fileName, const kit::SaveResult& saved) const;

private:
    QString firstReason(const QString& otherwise) const;

    QStringList texts;
};

}  // namespace ctl
