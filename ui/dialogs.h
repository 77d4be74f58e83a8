#pragma once

#include <QString>

#include <optional>

namespace ui {

// The look of a message box: its icon and what it is about; a plain message has no icon.
enum class MessageType { Error, Warning, Information, Confirmation, Plain };

enum class Buttons { Ok, YesNo, OkCancel };

enum class Answer { Ok, Yes, No, Cancel };

// Every modal question and message of a program goes through one of these,
// so that the GUI, a command-line tool and a test each see them their own way.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual Answer message(MessageType type, const QString& caption, const QString& text, Buttons buttons) = 0;

    // A one-line entry; nothing when the user cancels.
    virtual std::optional<QString> input(const QString& caption, const QString& prompt, const QString& initial,
                                         bool masked) = 0;

    // A whole number from minimum to maximum, chosen in a spin box; where minimumText is given,
    // the minimum reads so (a choice that stands for "no number"). Nothing when the user cancels.
    // Without a spin box of its own, a form of the dialogs asks through input() and takes a
    // number of the range, or minimumText or nothing for the minimum; other text cancels.
    virtual std::optional<int> number(const QString& caption, const QString& prompt, int initial, int minimum,
                                      int maximum, const QString& minimumText);

    // A file to open or to save; nothing when the user cancels.
    virtual std::optional<QString> openFileName(const QString& caption, const QString& filter,
                                                const QString& initialFile) = 0;
    virtual std::optional<QString> saveFileName(const QString& caption, const QString& filter,
                                                const QString& initialFile) = 0;
};

// The dialogs in force for the process; a console implementation until a program installs its own.
Dialogs& dialogs();
// Installs the given dialogs (not owned); nullptr restores the console implementation.
void setDialogs(Dialogs* installed);

// The common shapes: one OK button, or a question that goes on unless the answer is No.
void showMessage(MessageType type, const QString& caption, const QString& text);
bool confirmed(MessageType type, const QString& caption, const QString& text);

}  // namespace ui
