/*
 * Routes the program's questions and messages to one process-wide Dialogs object, installed by
 * setDialogs or else the console one. The helpers look it up at each call, so a newly installed
 * object takes effect at once.
 */
#include "ui/dialogs.h"

#include "ui/console_dialogs.h"

namespace ui {

namespace {
// Not owned: the installed object must outlive its use here, or be replaced first.
Dialogs* installedDialogs = nullptr;
}

std::optional<int> Dialogs::number(const QString& caption, const QString& prompt, int initial, int minimum, int maximum,
                                   const QString& minimumText)
{
    const QString initialText = initial == minimum && !minimumText.isEmpty() ? minimumText : QString::number(initial);
    const std::optional<QString> text = input(caption, prompt, initialText, false);
    if (!text)
        return std::nullopt;
    const QString entered = text->trimmed();
    // With minimum 0 and minimumText "none", both "none" and blank text give 0.
    if (entered.isEmpty() || entered == minimumText)
        return minimum;
    bool ok = false;
    const int value = entered.toInt(&ok);
    // Out of range is refused, not clamped: for 1 to 10, "11" gives nothing, as does "abc".
    if (!ok || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

Dialogs& dialogs()
{
    static ConsoleDialogs console;
    return installedDialogs ? *installedDialogs : console;
}

void setDialogs(Dialogs* installed)
{
    installedDialogs = installed;
}

void showMessage(MessageType type, const QString& caption, const QString& text)
{
    dialogs().message(type, caption, text, Buttons::Ok);
}

bool confirmed(MessageType type, const QString& caption, const QString& text)
{
    // Cancel would also count as going on, since only No stops.
    return dialogs().message(type, caption, text, Buttons::YesNo) != Answer::No;
}

}  // namespace ui
