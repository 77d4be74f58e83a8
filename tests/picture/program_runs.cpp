#include "program_runs.h"

#include <QProcess>
#include <QThread>

namespace picture_test {

ProgramRun RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(1000);
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QImage PictureOnceEqual(const QString& fileName, const QImage& expected, std::chrono::milliseconds limit)
{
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

}  // namespace picture_test
