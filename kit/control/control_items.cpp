#include "control/control_items.h"

#include "register_map.h"

#include <QCoreApplication>

namespace kit {

QStringList VideoStandardItems()
{
    return {"NTSC", "PAL"};
}

QStringList SyncModeItems()
{
    return {QCoreApplication::translate("kit::Controls", "Auto"),
            QCoreApplication::translate("kit::Controls", "External"),
            QCoreApplication::translate("kit::Controls", "Internal")};
}

QStringList DisplayNewOsdItems()
{
    return {QCoreApplication::translate("kit::Controls", "Immediately"),
            QCoreApplication::translate("kit::Controls", "at VSYNC")};
}

QStringList BackgroundModeItems()
{
    return {QCoreApplication::translate("kit::Controls", "Transparent"),
            QCoreApplication::translate("kit::Controls", "Gray Level")};
}

QStringList BrightnessItems()
{
    return {"0%", "7%", "14%", "21%", "28%", "35%", "42%", "49%"};
}

QStringList BlinkTimeItems()
{
    return {QCoreApplication::translate("kit::Controls", "2 Fields"),
            QCoreApplication::translate("kit::Controls", "4 Fields"),
            QCoreApplication::translate("kit::Controls", "6 Fields"),
            QCoreApplication::translate("kit::Controls", "8 Fields")};
}

QStringList BlinkDutyItems()
{
    return {"1:1", "1:2", "1:3", "3:1"};
}

QStringList RowItems()
{
    QStringList rows;
    for (int row = 0; row < krt::ROW_COUNT; ++row)
        rows << QString::number(row);
    return rows;
}

QStringList BlackLevelItems()
{
    return {"0%", "10%", "20%", "30%"};
}

QStringList WhiteLevelItems()
{
    return {"120%", "100%", "90%", "80%"};
}

QStringList RiseFallTimeItems()
{
    return {"20ns", "30ns", "35ns", "60ns", "80ns", "110ns"};
}

QStringList MuxSwitchTimeItems()
{
    return {"30n", "35ns", "50ns", "75ns", "100ns", "120ns"};
}

}  // namespace kit
