/*
 * Keeps a test's dialogs off the screen: each call is logged first and then answered from a
 * script. Message boxes draw on one queue, while input boxes and both file dialogs share another
 * through nextEntry(), so a test must queue those entries in the order the program opens the
 * boxes.
 */
#include "tests/support/scripted_dialogs.h"

namespace ui {

ScriptedDialogs::ScriptedDialogs()
{
    setDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    // Passes nullptr, not whatever was installed before, so the lifetimes of two instances must
    // not overlap.
    setDialogs(nullptr);
}

QStringList ScriptedDialogs::texts() const
{
    QStringList all;
    for (const auto& m : messages)
        all << m.text;
    return all;
}

void ScriptedDialogs::clear()
{
    messages.clear();
    askedPrompts.clear();
    askedInitialFiles.clear();
    askedNumbers.clear();
    answers.clear();
    entries.clear();
}

Answer ScriptedDialogs::message(MessageType type, const QString& caption, const QString& text, Buttons buttons)
{
    messages.push_back({type, caption, text, buttons});
    // A box with only an OK button takes nothing from the script, so answers are queued for real
    // questions alone.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    Answer next = buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    if (!answers.empty()) {
        next = answers.front();
        answers.pop_front();
    }
    return next;
}

std::optional<QString> ScriptedDialogs::nextEntry(const QString& prompt)
{
    // Logged before the queue is looked at, so cancelled and unscripted boxes appear among the
    // prompts too.
    askedPrompts << prompt;
    if (entries.empty())
        return std::nullopt;
    // An empty entry is a cancelled dialog.
    const bool cancelled = !entries.front().has_value();
    // Copied out before pop_front() destroys the entry.
    const QString text = entries.front().value_or(QString());
    entries.pop_front();
    if (cancelled)
        return std::nullopt;
    return text;
}

std::optional<QString> ScriptedDialogs::input(const QString& caption, const QString& prompt, const QString&, bool)
{
    return nextEntry(caption + ": " + prompt);
}

std::optional<int> ScriptedDialogs::number(const QString& caption, const QString& prompt, int initial, int minimum,
                                           int maximum, const QString& minimumText)
{
    askedNumbers.push_back({initial, minimum, maximum, minimumText});
    return Dialogs::number(caption, prompt, initial, minimum, maximum, minimumText);
}

std::optional<QString> ScriptedDialogs::openFileName(const QString& caption, const QString&, const QString& initialFile)
{
    askedInitialFiles << initialFile;
    return nextEntry(caption);
}

std::optional<QString> ScriptedDialogs::saveFileName(const QString& caption, const QString&, const QString& initialFile)
{
    askedInitialFiles << initialFile;
    return nextEntry(caption);
}

}  // namespace ui
