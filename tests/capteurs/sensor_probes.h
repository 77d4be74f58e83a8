#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <utility>
#include <vector>

class SensorThread;

// One sigAnalyse as emitted: the flag and the text.
using Analysis = std::pair<bool, QString>;

// Every sigAnalyse of the sensors it listens to, from any thread.
class SignalLog {
public:
    void listenTo(SensorThread& sensor);
    std::vector<Analysis> received();

private:
    QMutex mutex;
    std::vector<Analysis> entries;
};

// The debug lines printed while it exists, from any thread.
class DebugLog {
public:
    DebugLog();
    ~DebugLog();
    QStringList lines();

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
    QtMessageHandler previous;
};
