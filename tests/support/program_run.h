#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What one run of a program did; exitCode -1 when it did not end normally in time.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// What a run is given besides its arguments: its environment, its working folder (the test's own
// when empty), its standard input (closed after these bytes) and the time after which it is killed.
struct ProgramInput {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString workingFolder;
    QByteArray standardInput;
    int limitMs = 30000;
};

// Runs the program to its end.
inline ProgramRun RunProgram(const QString& program, const QStringList& arguments, const ProgramInput& input = {})
{
    QProcess process;
    process.setProcessEnvironment(input.environment);
    process.setWorkingDirectory(input.workingFolder);
    process.start(program, arguments);
    process.write(input.standardInput);
    process.closeWriteChannel();
    ProgramRun run;
    if (!process.waitForFinished(input.limitMs)) {
        process.kill();
        process.waitForFinished(1000);
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}
