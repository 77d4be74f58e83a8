#pragma once

#include "ui/text/program_command_line.h"

#include <QString>
#include <QStringList>

namespace kit {

// KRT2910's command line with its help, which answers help and version before a display exists.
class ProgramCommandLine : public ui::ProgramCommandLine {
public:
    ProgramCommandLine();
};

// What KRT2910's command line asks for once Qt has taken its own options: the file to open at
// start, if any, or the one thing wrong with the line.
struct ProgramArguments {
    enum class FileKind { None, Font, Screen };
    FileKind kind = FileKind::None;
    QString file;
    QString error;
};

// At most one file: a font (.kcm), opened in the Character Memory File Builder, or a screen
// (.kdm), opened in the Display Memory File Builder, told apart by the extension in any case.
// Options are refused, but "--" lets a file name start with a dash.
ProgramArguments parseProgramArguments(const QStringList& arguments);

}  // namespace kit
