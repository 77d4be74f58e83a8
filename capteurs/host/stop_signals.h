#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGINT (Ctrl+C) and SIGTERM into the Qt signal received(), delivered by the event loop.
class StopSignals : public QObject {
    Q_OBJECT

public:
    explicit StopSignals(QObject* parent = nullptr);
    ~StopSignals() override;

    // Installs the handlers; false, with errno set, when that fails.
    bool install();

signals:
    void received();

private:
    static void handle(int signal);
    void drain();

    QSocketNotifier* notifier = nullptr;
};
