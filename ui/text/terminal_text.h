#pragma once

#include <QByteArray>
#include <QString>

namespace ui {

// The text as it may be written to a terminal: line ends stay; every other control character is
// written as an escape (\x1b, \u009b), and so is a byte of a file name that is not UTF-8 (held
// as U+DC80 to U+DCFF), so nothing a file or its name holds can steer the terminal.
QByteArray terminalText(const QString& text);

// The text as one line of a terminal: escaped as above, its line ends too (\x0a).
QByteArray terminalLine(const QString& text);

}  // namespace ui
