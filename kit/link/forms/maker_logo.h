#pragma once

#include <QImage>
#include <QString>

namespace kit {

constexpr int MAKER_LOGO_WIDTH = 213;
constexpr int MAKER_LOGO_HEIGHT = 30;

// The maker's name, as the logo's hint shows it.
QString makerName();

// The maker's logo, drawn by the program: the name as a word mark on a transparent ground.
QImage makerLogo();

}  // namespace kit
