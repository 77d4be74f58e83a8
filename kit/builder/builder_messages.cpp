/*
 * Fills a translated sentence with the translated builder name and both default file names and
 * shows it in an error box.
 */
#include "kit/builder/builder_messages.h"

#include "kit/font/default_files.h"
#include "kit/messages/error_box.h"

#include <QCoreApplication>

namespace kit {

void showBuilderInitializingError(const char* builderName)
{
    // One arg call fills all three places at once, so a percent sign inside a name is not taken
    // for a place.
    ShowErrorBox(
        QCoreApplication::translate("kit::Builder",
                                    "Error initializing %1 Builder.\n"
                                    "Make certain %2 and %3 appear in the same directory as the executable.")
            .arg(QCoreApplication::translate("kit::Builder", builderName), DefaultScreenFileName, DefaultFontFileName));
}

}  // namespace kit
