#pragma once

#include <QRgb>

namespace kit {

// The levels the register fields select, in per cent of nominal white.
int whiteLevelPercent(int index);  // 120, 100, 90, 80
int blackLevelPercent(int index);  // 0, 10, 20, 30
int grayLevelPercent(int index);   // 0 to 49 in steps of 7

// The gray a level is drawn with. 120 % is full white, so that every level stays distinct.
QRgb levelColour(int percent);

// The video under the overlay: a flat muted blue, unlike every gray the overlay draws.
constexpr QRgb VideoBackground = 0xFF304860;

}  // namespace kit
