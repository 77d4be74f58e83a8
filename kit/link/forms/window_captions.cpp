/*
 * Builds both connection captions on KitCaption, so port COM3 adds " - COM3" to it.
 */
#include "window_captions.h"

namespace kit {

QString KitCaption()
{
    return "Torva KRT2910 Evaluation Kit";
}

QString ConnectedCaption(const QString& portName)
{
    return QString("%1 - %2").arg(KitCaption(), portName);
}

QString StandaloneCaption()
{
    return QString("%1 - NOT CONNECTED").arg(KitCaption());
}

}  // namespace kit
