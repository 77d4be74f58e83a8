#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What one run of a program did; exitCode -1 when it did not end normally in time.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs in the given working folder, or in the test's own when none is given.
inline ProgramRun RunProgram(const QString& program, const QStringList& arguments,
                             const QString& workingFolder = QString())
{
    QProcess process;
    process.setWorkingDirectory(workingFolder);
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
