#pragma once

#include <QRgb>

namespace picture {

// The levels the register fields select, in per cent of nominal white.
int WhiteLevelPercent(int index);  // 120, 100, 90, 80
int BlackLevelPercent(int index);  // 0, 10, 20, 30
int GrayLevelPercent(int index);   // 0 to 49 in steps of 7

// The gray a level is drawn with. 120 % is full white, so that every level stays distinct.
QRgb LevelColour(int percent);

// The video under the overlay: a flat muted blue, unlike every gray the overlay draws.
constexpr QRgb VideoBackground = 0xFF304860;

}  // namespace picture
