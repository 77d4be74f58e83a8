/*
 * Builds the main window's captions around one shared kit name, so the connected and standalone
 * titles differ only in what follows it.
 */
#include "kit/link/forms/window_captions.h"

#include <QCoreApplication>

namespace kit {

QString kitCaption()
{
    return QCoreApplication::translate("kit::Link", "Torva KRT2910 Evaluation Kit");
}

QString connectedCaption(const QString& portName)
{
    return QString("%1 - %2").arg(kitCaption(), portName);
}

QString standaloneCaption()
{
    return QCoreApplication::translate("kit::Link", "%1 - NOT CONNECTED").arg(kitCaption());
}

}  // namespace kit
