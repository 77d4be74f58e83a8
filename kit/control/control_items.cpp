/*
 * Supplies the choices of the combo boxes, building a new list on each call. Since a choice is
 * passed on by its position, rewording an item is harmless, but inserting or moving one changes
 * the meaning of those after it.
 */
#include "control/control_items.h"

#include "register_map.h"

namespace kit {

QStringList VideoStandardItems()
{
    return {"NTSC", "PAL"};
}

QStringList SyncModeItems()
{
    return {"Auto", "External", "Internal"};
}

QStringList DisplayNewOsdItems()
{
    return {"Immediately", "at VSYNC"};
}

QStringList BackgroundModeItems()
{
    return {"Transparent", "Gray Level"};
}

QStringList BrightnessItems()
{
    return {"0%", "7%", "14%", "21%", "28%", "35%", "42%", "49%"};
}

QStringList BlinkTimeItems()
{
    return {"2 Fields", "4 Fields", "6 Fields", "8 Fields"};
}

QStringList BlinkDutyItems()
{
    // "3:1" is last, at index 3, and breaks the rising order of the others.
    return {"1:1", "1:2", "1:3", "3:1"};
}

QStringList RowItems()
{
    QStringList rows;
    // Counting from 0 makes each text equal to its own index.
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
    // The percentages fall as the index rises: index 0 is 120% and index 3 is 80%.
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
