#pragma once

#include <QString>

#include <optional>

namespace kit {

// The code the character picker jumps to for what has been typed in it, which it keeps:
// "0x" and two hexadecimal digits (either case) is that code, and the typing starts afresh;
// a beginning of such a code is the code of its last character for now ("0" is 0x30), as is
// anything else, which then starts the typing afresh with its last character. Nothing for a
// character outside Latin-1.
std::optional<int> pickerTypedCode(QString& typed);

}  // namespace kit
