#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What one run of krt2910ctl did.
struct CtlOutcome {
    int exitCode = -1;
    QString out;
    QString err;
};

inline CtlOutcome RunCtl(const QStringList& arguments)
{
    QProcess program;
    program.start(CTL_PATH, arguments);
    CtlOutcome outcome;
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished(1000);
        return outcome;
    }
    outcome.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    outcome.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    outcome.err = QString::fromLocal8Bit(program.readAllStandardError());
    return outcome;
}
