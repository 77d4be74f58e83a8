/*
 * Both boxes use the program's title as caption and differ only in their message type.
 */
#include "messages/error_box.h"

#include "dialogs.h"

namespace kit {

void ShowErrorBox(const QString& text)
{
    ui::showMessage(ui::MessageType::Error, ApplicationTitle, text);
}

void ShowWarningBox(const QString& text)
{
    ui::showMessage(ui::MessageType::Warning, ApplicationTitle, text);
}

}  // namespace kit
