#pragma once

#include <QStringList>

namespace kit {

// The item lists of the Controls tab's combo boxes; an item's index is its field value.
QStringList videoStandardItems();
QStringList syncModeItems();
QStringList displayNewOsdItems();
QStringList backgroundModeItems();
QStringList brightnessItems();
QStringList blinkTimeItems();
QStringList blinkDutyItems();
QStringList rowItems();
QStringList blackLevelItems();
QStringList whiteLevelItems();
QStringList riseFallTimeItems();
QStringList muxSwitchTimeItems();

}  // namespace kit
