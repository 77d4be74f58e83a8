#include "dialogs.h"

#include "console_dialogs.h"

namespace ui {

namespace {
Dialogs* installedDialogs = nullptr;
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
    return dialogs().message(type, caption, text, Buttons::YesNo) != Answer::No;
}

}  // namespace ui
