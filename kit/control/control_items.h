#pragma once

#include <QStringList>

namespace kit {

// The item lists of the Controls tab's combo boxes; an item's index is its field value.
QStringList VideoStandardItems();
QStringList SyncModeItems();
QStringList DisplayNewOsdItems();
QStringList BackgroundModeItems();
QStringList BrightnessItems();
QStringList BlinkTimeItems();
QStringList BlinkDutyItems();
QStringList RowItems();
QStringList BlackLevelItems();
QStringList WhiteLevelItems();
QStringList RiseFallTimeItems();
QStringList MuxSwitchTimeItems();

}  // namespace kit
