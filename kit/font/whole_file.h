#pragma once

#include <QByteArray>
#include <QString>

namespace kit {

// Writes the bytes beside the named file and puts them in its place only once all are written,
// so a failed save never leaves a truncated file. False when any step fails.
bool SaveWholeFile(const QString& fileName, const QByteArray& bytes);

}  // namespace kit
