/*
 * Rereads a picture file every 20 ms, since the program that writes it runs on its own time.
 */
#include "tests/picture/program_runs.h"

#include <QThread>

namespace kit::test {

QImage pictureOnceEqual(const QString& fileName, const QImage& expected, std::chrono::milliseconds limit)
{
    // QImage equality needs equal formats, so both sides become RGB32.
    const QImage wanted = expected.convertToFormat(QImage::Format_RGB32);
    const auto end = std::chrono::steady_clock::now() + limit;
    QImage read;
    for (;;) {
        read = QImage(fileName, "PNG").convertToFormat(QImage::Format_RGB32);
        if (read == wanted || std::chrono::steady_clock::now() >= end)
            return read;
        QThread::msleep(20);
    }
}

}  // namespace kit::test
