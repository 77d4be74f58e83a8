/*
 * Builds the wording of the shell's boxes and closing questions. Translations are looked up at
 * each call, under the one context kit::Shell, so a translator must be installed before a text is
 * asked for.
 */
#include "kit/shell/shell_texts.h"

#include <QCoreApplication>

namespace kit {

QString buildDate()
{
    // Filled in when this source file is compiled; a day below 10 is padded with a space.
    return __DATE__;
}

QString buildTime()
{
    return __TIME__;
}

QString aboutText(const ShellSettings& settings)
{
    // All values go in through one arg call, so a "%1" inside a maker line from the settings stays
    // plain text.
    return QCoreApplication::translate("kit::Shell", "KRT2910 Evaluation Kit\nVersion %1\n%2\n%3\n\nCompiled %4 %5")
        .arg(ProgramVersion, settings.makerLine1, settings.makerLine2, buildDate(), buildTime());
}

QString helpText(const ShellSettings& settings)
{
    return QCoreApplication::translate("kit::Shell", "Please visit the Torva web page at %1\n"
                                                     "for the most recent revision of the evaluation kit datasheet.")
        .arg(settings.helpAddress);
}

QString fontNotSavedQuestion()
{
    return QCoreApplication::translate("kit::Shell",
                                       "The Character Memory Builder data has not been saved\nExit Anyway?");
}

QString displayNotSavedQuestion()
{
    return QCoreApplication::translate("kit::Shell",
                                       "The Display Memory Builder data have not been saved\nExit Anyway?");
}

}  // namespace kit
