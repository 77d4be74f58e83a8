#pragma once

#include <QString>

namespace kit {

// The messages that report what happened on the link, exactly as the user sees them.
QString noPortsMessage();
QString kitNotFoundMessage();
QString kitNotFoundOnPortMessage(const QString& portName);
// The reason, when known, follows the first line; the check-list follows where another program
// holding the port may be the cause (or the reason is unknown).
QString cannotOpenPortMessage(const QString& portName, const QString& reason, bool mayBeInUse);

// The list of what to check when the kit does not answer, starting with a blank line.
QString kitChecklist();

// A chip access message of the program: the first line, the checklist, and the note that the
// status poll stopped.
QString chipAccessMessage(const QString& firstLine);

}  // namespace kit
