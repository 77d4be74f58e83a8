/*
 * Composes the user's messages from translated pieces that share a numbered checklist: a common
 * start holds items 1 and 2, and each message that uses it continues from 3.
 */
#include "kit/link/link_messages.h"

#include <QCoreApplication>

namespace kit {

namespace {
// Only marked for translation here and translated where it is used; the context must be the same
// in both places, or the lookup misses.
const char* const makeCertain = QT_TRANSLATE_NOOP("krt::Link", "\n\nMake certain:\n"
                                                               "     1. The EVKit is connected to Serial Port\n"
                                                               "     2. The EVkit is powered (LED should be on)\n");
}  // namespace

QString noPortsMessage()
{
    return QCoreApplication::translate("krt::Link", "No serial ports found.");
}

QString kitNotFoundMessage()
{
    return QCoreApplication::translate("krt::Link", "The Torva KRT2910EVKit could not be found.") +
           QCoreApplication::translate("krt::Link", makeCertain) +
           QCoreApplication::translate(
               "krt::Link", "     3. Another application is not using the serial port\n"
                            "     4. The EVKit is not running in Demo Mode.\n\n\n"
                            "NOTE: If you are using a USB to Serial Adapter, you may need to enter the serial "
                            "port (see /dev/serial/by-id and dmesg) manually by typing it in the combo box.");
}

QString kitNotFoundOnPortMessage(const QString& portName)
{
    // The arg call binds before the plus, so the port name is put into the first sentence only.
    return QCoreApplication::translate("krt::Link", "The Torva KRT2910EVKit could not be found on port %1.")
               .arg(portName) +
           QCoreApplication::translate("krt::Link", makeCertain) +
           QCoreApplication::translate("krt::Link", "     3. Another application is not using the serial port\n"
                                                    "     4. The EVKit is not running in Demo Mode.");
}

QString cannotOpenPortMessage(const QString& portName, const QString& reason, bool mayBeInUse)
{
    QString message = QCoreApplication::translate("krt::Link", "Could not open port %1.").arg(portName);
    if (!reason.isEmpty())
        message += "\n\n" + reason;
    // A known reason with no sign of another user leaves the list out; an empty reason always
    // brings it, so the message never stops at its first line.
    if (mayBeInUse || reason.isEmpty())
        message += QCoreApplication::translate(
            "krt::Link", "\n\nMake certain:\n     1. Another application is not using the serial port");
    return message;
}

QString kitChecklist()
{
    // This list has no item about other applications, so Demo Mode is item 3 here and item 4 in
    // the messages for a kit that was not found.
    return QCoreApplication::translate("krt::Link", makeCertain) +
           QCoreApplication::translate("krt::Link", "     3. The EVKit is not running in Demo Mode.");
}

QString chipAccessMessage(const QString& firstLine)
{
    return firstLine + kitChecklist() +
           QCoreApplication::translate("krt::Link", "\n\nPolling of status register has been canceled.");
}

}  // namespace kit
