#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Starts the simulator program with the arguments and gives the port it prints first; empty when
// it did not start or print one within half a minute (it draws its first picture before, which a
// busy machine may take seconds for).
inline QString startKitsimProgram(QProcess& program, const QString& path, const QStringList& arguments)
{
    program.start(path, arguments);
    if (!program.waitForStarted(30000) || !program.waitForReadyRead(30000))
        return {};
    return QString::fromLocal8Bit(program.readLine()).trimmed();
}
