#pragma once

#include <QByteArray>
#include <QString>

namespace install {

// File names are bytes. In a QString they are held as UTF-8 where their bytes are UTF-8, and any
// other byte b as the lone surrogate U+DC00 + b, so that every name round-trips. The file
// functions of the installer (file_lookup.h) take paths in this form.
QString fileNameFromBytes(const QByteArray& bytes);
QByteArray fileNameBytes(const QString& name);

// The manifest is 8-bit text read one character per byte: a file name in it stands for the
// file whose name has exactly those bytes.
QString fileNameFromManifest(const QString& text);
// [Main] Path and Group, texts the user sees and edits: the manifest's bytes as UTF-8 when they
// are UTF-8, else the text as read (Latin-1).
QString userTextFromManifest(const QString& text);
// Such a text as the manifest holds it: its UTF-8 bytes, one character each.
QString manifestTextOf(const QString& userText);

}  // namespace install
