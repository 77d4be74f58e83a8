#pragma once

#include <QString>

namespace kit {

// An open or save dialog as a form keeps it: its file name stays between showings.
struct FileDialog {
    enum class Kind { Open, Save };

    Kind kind;
    QString filter;
    QString defaultExtension;
    QString FileName;

    // Asks for a file; on a choice FileName becomes it and the result is true.
    bool Execute();
};

}  // namespace kit
