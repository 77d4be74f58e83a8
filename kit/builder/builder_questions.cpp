/*
 * Puts a yes-or-no question under the program's title; the two functions differ only in the
 * message type they pass on.
 */
#include "builder/builder_questions.h"

#include "dialogs.h"
#include "messages/error_box.h"

namespace kit {

bool ConfirmationGoesOn(const QString& text)
{
    return ui::confirmed(ui::MessageType::Confirmation, ApplicationTitle, text);
}

bool WarningGoesOn(const QString& text)
{
    return ui::confirmed(ui::MessageType::Warning, ApplicationTitle, text);
}

}  // namespace kit
