#include "window_captions.h"

#include <QCoreApplication>

namespace kit {

QString KitCaption()
{
    return QCoreApplication::translate("kit::Link", "Torva KRT2910 Evaluation Kit");
}

QString ConnectedCaption(const QString& portName)
{
    return QString("%1 - %2").arg(KitCaption(), portName);
}

QString StandaloneCaption()
{
    return QCoreApplication::translate("kit::Link", "%1 - NOT CONNECTED").arg(KitCaption());
}

}  // namespace kit
