/*
 * Builds the texts of the combo boxes in list order, and that order is the contract: a chosen
 * position goes into a register field as it stands, and a field read back selects the item at that
 * position. Moving or inserting an entry therefore changes what is sent to the chip. Words are
 * translated on each call, while numbers, units and standard names are the same in all languages.
 */
#include "kit/control/control_items.h"

#include "kit/link/register_map.h"

#include <QCoreApplication>

namespace kit {

QStringList videoStandardItems()
{
    return {"NTSC", "PAL"};
}

QStringList syncModeItems()
{
    return {QCoreApplication::translate("kit::Controls", "Auto"),
            QCoreApplication::translate("kit::Controls", "External"),
            QCoreApplication::translate("kit::Controls", "Internal")};
}

QStringList displayNewOsdItems()
{
    return {QCoreApplication::translate("kit::Controls", "Immediately"),
            QCoreApplication::translate("kit::Controls", "at VSYNC")};
}

QStringList backgroundModeItems()
{
    return {QCoreApplication::translate("kit::Controls", "Transparent"),
            QCoreApplication::translate("kit::Controls", "Gray Level")};
}

QStringList brightnessItems()
{
    return {"0%", "7%", "14%", "21%", "28%", "35%", "42%", "49%"};
}

QStringList blinkTimeItems()
{
    return {QCoreApplication::translate("kit::Controls", "2 Fields"),
            QCoreApplication::translate("kit::Controls", "4 Fields"),
            QCoreApplication::translate("kit::Controls", "6 Fields"),
            QCoreApplication::translate("kit::Controls", "8 Fields")};
}

QStringList blinkDutyItems()
{
    return {"1:1", "1:2", "1:3", "3:1"};
}

QStringList rowItems()
{
    // Text and index agree because counting starts at 0: the item "3" has index 3.
    QStringList rows;
    for (int row = 0; row < kit::ROW_COUNT; ++row)
        rows << QString::number(row);
    return rows;
}

QStringList blackLevelItems()
{
    return {"0%", "10%", "20%", "30%"};
}

// Runs from high to low, so index 0 means 120% and index 3 means 80%.
QStringList whiteLevelItems()
{
    return {"120%", "100%", "90%", "80%"};
}

QStringList riseFallTimeItems()
{
    return {"20ns", "30ns", "35ns", "60ns", "80ns", "110ns"};
}

QStringList muxSwitchTimeItems()
{
    return {"30n", "35ns", "50ns", "75ns", "100ns", "120ns"};
}

}  // namespace kit
