#pragma once

namespace kit {

// The error box of a builder whose default file could not be loaded at start-up, naming both
// default files; builderName is "Character Memory" or "Display Memory", marked for translation
// in the context kit::Builder.
void showBuilderInitializingError(const char* builderName);

}  // namespace kit
