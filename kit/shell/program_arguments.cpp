#include "shell/program_arguments.h"

namespace kit {

ProgramArguments ParseProgramArguments(const QStringList& arguments)
{
    ProgramArguments parsed;
    QStringList files;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument.startsWith('-') && argument != "-") {
            parsed.error = argument + ": unknown option";
            return parsed;
        } else {
            files << argument;
        }
    }
    if (files.size() > 1) {
        parsed.error = "one file at most: " + files.join(' ');
        return parsed;
    }
    if (files.isEmpty())
        return parsed;
    const QString& file = files.front();
    if (file.endsWith(".kcm", Qt::CaseInsensitive))
        parsed.kind = ProgramArguments::FileKind::Font;
    else if (file.endsWith(".kdm", Qt::CaseInsensitive))
        parsed.kind = ProgramArguments::FileKind::Screen;
    else
        parsed.error = file + ": neither a font (.kcm) nor a screen (.kdm)";
    if (parsed.kind != ProgramArguments::FileKind::None)
        parsed.file = file;
    return parsed;
}

}  // namespace kit
