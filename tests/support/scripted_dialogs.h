#pragma once

#include "ui/dialogs.h"

#include <QStringList>

#include <deque>
#include <vector>

namespace ui {

// For tests: records every message and question, and answers from a script.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        MessageType type;
        QString caption;
        QString text;
        Buttons buttons;
    };

    // Installs itself as the process's dialogs for its lifetime.
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Answers for the coming questions, in order; an unscripted question gets Yes (or OK).
    void answer(Answer next) { answers.push_back(next); }
    // Entries for the coming input boxes and file dialogs; nothing stands for Cancel.
    void enter(std::optional<QString> next) { entries.push_back(std::move(next)); }

    // The number boxes asked, in order (their captions and prompts are among prompts()); a number
    // box takes its answer from the entries as input() does.
    struct NumberAsked {
        int initial;
        int minimum;
        int maximum;
        QString minimumText;
    };
    const std::vector<NumberAsked>& numbersAsked() const { return askedNumbers; }

    const std::vector<Shown>& shown() const { return messages; }
    QStringList texts() const;
    // The captions and prompts of the input boxes and file dialogs, in order.
    const QStringList& prompts() const { return askedPrompts; }
    // The file names the file dialogs were opened on, in order.
    const QStringList& initialFiles() const { return askedInitialFiles; }
    void clear();

    Answer message(MessageType type, const QString& caption, const QString& text, Buttons buttons) override;
    std::optional<QString> input(const QString& caption, const QString& prompt, const QString& initial,
                                 bool masked) override;
    std::optional<int> number(const QString& caption, const QString& prompt, int initial, int minimum, int maximum,
                              const QString& minimumText) override;
    std::optional<QString> openFileName(const QString& caption, const QString& filter,
                                        const QString& initialFile) override;
    std::optional<QString> saveFileName(const QString& caption, const QString& filter,
                                        const QString& initialFile) override;

private:
    std::optional<QString> nextEntry(const QString& prompt);

    std::vector<Shown> messages;
    QStringList askedPrompts;
    QStringList askedInitialFiles;
    std::vector<NumberAsked> askedNumbers;
    std::deque<Answer> answers;
    std::deque<std::optional<QString>> entries;
};

}  // namespace ui
