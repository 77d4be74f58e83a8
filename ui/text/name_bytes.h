#pragma once

#include <QByteArray>
#include <QString>

namespace ui {

// File names are bytes. A name is held as text by reading its bytes as UTF-8; a byte that is not
// part of valid UTF-8 (a Latin-1 letter, say) becomes one of the characters U+DC80 to U+DCFF,
// so every name turns back into exactly the bytes it came from.
QString nameFromBytes(const QByteArray& bytes);
QByteArray nameBytes(const QString& name);

}  // namespace ui
