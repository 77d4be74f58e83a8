#pragma once

namespace kit::MainPage {

// The pages of the main window, in their order; the builders set their menus by them.
constexpr int Controls = 0;
constexpr int DisplayMemoryBuilder = 1;
constexpr int CharacterMemoryBuilder = 2;
constexpr int RegisterAccess = 3;

}  // namespace kit::MainPage
