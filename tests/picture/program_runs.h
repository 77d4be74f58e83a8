#pragma once

#include "tests/support/program_run.h"

#include <QImage>
#include <QString>

#include <chrono>

namespace kit::test {

// The PNG file's picture once it equals the expected one, or the last one read when the limit
// passed first (a null image when none could be read).
QImage pictureOnceEqual(const QString& fileName, const QImage& expected, std::chrono::milliseconds limit);

}  // namespace kit::test
