/*
 * Puts a question under the application's title and passes on the answer; the two functions differ
 * only in the message type.
 */
#include "kit/builder/builder_questions.h"

#include "ui/dialogs.h"
#include "kit/messages/error_box.h"

namespace kit {

bool confirmationGoesOn(const QString& text)
{
    return ui::confirmed(ui::MessageType::Confirmation, ApplicationTitle, text);
}

bool warningGoesOn(const QString& text)
{
    return ui::confirmed(ui::MessageType::Warning, ApplicationTitle, text);
}

}  // namespace kit
