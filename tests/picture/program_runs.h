#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <chrono>

namespace picture_test {

// What one run of a program did; exitCode -1 when it did not end normally in time.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

ProgramRun RunProgram(const QString& program, const QStringList& arguments);

// The PNG file's picture once it equals the expected one, or the last one read when the limit
// passed first (a null image when none could be read).
QImage PictureOnceEqual(const QString& fileName, const QImage& expected, std::chrono::milliseconds limit);

}  // namespace picture_test
