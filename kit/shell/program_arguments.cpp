/*
 * Composes the program's help text and turns its arguments into a font or a screen to open, or
 * into an error. The class only passes text and the FILE argument to its base, while
 * parseProgramArguments() uses a parser of its own and returns at the first problem. In its
 * result, file and error are never both set; when both are empty, no file was named.
 */
#include "kit/shell/program_arguments.h"

#include "kit/files/file_names.h"
#include "kit/font/default_files.h"
#include "kit/settings/settings_path.h"
#include "kit/shell/shell_texts.h"

#include <QCoreApplication>

namespace kit {

// The five values go into one arg() call, so a "%1" that happens to be part of a folder name is
// not replaced in turn. The paths are worked out when the object is constructed.
ProgramCommandLine::ProgramCommandLine()
    : ui::ProgramCommandLine("KRT2910", ProgramVersion,
                             QCoreApplication::translate(
                                 "kit::Shell",
                                 "The program of the Torva KRT2910 evaluation kit: connects to the kit on a serial\n"
                                 "port, shows and changes the chip's registers, and edits the chip's fonts (.kcm)\n"
                                 "and screens (.kdm). A font named on the command line opens in the Character\n"
                                 "Memory File Builder, a screen in the Display Memory File Builder.\n"
                                 "Qt's own options, such as -platform NAME and -style NAME, are taken as well.\n"
                                 "\n"
                                 "Serial ports: the machine's, then those in KRT2910_PORTS (colon-separated).\n"
                                 "Default files: %1 and %2, from the working folder, else\n"
                                 "from the program's folder, else from\n"
                                 "  %3\n"
                                 "Settings (%4 moves their folder):\n"
                                 "  %5\n"
                                 "\n"
                                 "Exit status: 0 when closed, 2 on a usage error or without a display.")
                                 .arg(DefaultScreenFileName, DefaultFontFileName, installedDataFolder(),
                                      SettingsFolderVariable, settingsFilePath()))
{
    // The last string is what the usage line shows in place of the bare name FILE.
    parser.addPositionalArgument("FILE",
                                 QCoreApplication::translate("kit::Shell", "A font (.kcm) or a screen (.kdm) to open."),
                                 "[FILE.kcm | FILE.kdm]");
}

// Expects the arguments without the program's name, and looks only at a file's name, not at
// whether the file exists.
ProgramArguments parseProgramArguments(const QStringList& arguments)
{
    ProgramArguments parsed;
    QCommandLineParser parser;
    // parse() takes the first element for the program's name, hence the one put in front; without
    // it the first real argument would be skipped. Unlike process(), it reports failure by its
    // result and does not end the program. No option is declared, so whatever is read as an option
    // makes it fail.
    if (!parser.parse(QStringList{"KRT2910"} + arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        // Qt gives unknown names without their dashes, so they are put back by length: "x" becomes
        // "-x" and "foo" becomes "--foo". Only the first is reported.
        parsed.error = unknown.isEmpty() ? parser.errorText()
                                         : QCoreApplication::translate("ui::ProgramCommandLine", "%1: unknown option")
                                               .arg((unknown.front().size() == 1 ? "-" : "--") + unknown.front());
        return parsed;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        parsed.error = QCoreApplication::translate("kit::Shell", "one file at most: %1").arg(files.join(' '));
        return parsed;
    }
    if (files.isEmpty())
        return parsed;
    const QString& file = files.front();
    // The case is ignored, so "LOGO.KDM" is a screen.
    if (file.endsWith(".kcm", Qt::CaseInsensitive))
        parsed.kind = ProgramArguments::FileKind::Font;
    else if (file.endsWith(".kdm", Qt::CaseInsensitive))
        parsed.kind = ProgramArguments::FileKind::Screen;
    else
        parsed.error =
            QCoreApplication::translate("kit::Shell", "%1: neither a font (.kcm) nor a screen (.kdm)").arg(file);
    // The file is filled in only for a known kind, so a refused name appears in the error alone.
    if (parsed.kind != ProgramArguments::FileKind::None)
        parsed.file = file;
    return parsed;
}

}  // namespace kit
