#pragma once

// Qt's own messages (its warnings, libpng's through it, and the debug output) as every program
// writes them: on standard error, one line each, in Qt's format, escaped as terminalLine escapes
// them, so nothing a file holds can steer the terminal or forge a line.

#include <QtGlobal>

namespace ui {

// Whether Qt's debug output, information and warnings are written; its critical and fatal
// messages always are.
enum class QtNotes { Shown, Hidden };

// Makes the handler above Qt's message handler for the rest of the process.
void installQtMessageHandler(QtNotes notes = QtNotes::Shown);

}  // namespace ui
