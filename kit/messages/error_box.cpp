/*
 * Shows error and warning boxes through ui::showMessage, both under the program's title.
 */
#include "kit/messages/error_box.h"

#include "ui/dialogs.h"

namespace kit {

void ShowErrorBox(const QString& text)
{
    ui::showMessage(ui::MessageType::Error, ApplicationTitle, text);
}

void showWarningBox(const QString& text)
{
    ui::showMessage(ui::MessageType::Warning, ApplicationTitle, text);
}

}  // namespace kit
