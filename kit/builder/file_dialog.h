#pragma once

#include <QString>

namespace kit {

// An open or save dialog as a form keeps it: its file name stays between showings. Without a
// file name it opens in the folder last chosen for a file of its kind (its default extension)
// in any dialog, rather than wherever the last dialog of another kind went.
struct FileDialog {
    enum class Kind { Open, Save };

    Kind kind;
    QString filter;
    QString defaultExtension;
    QString FileName;
    // The dialog's title; empty for "Open" or "Save As".
    QString caption = {};

    // Asks for a file; on a choice FileName becomes it and the result is true.
    bool execute();
};

}  // namespace kit
