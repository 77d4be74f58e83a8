#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

// Runs the action inside the application's event loop; true when the program then ends,
// false when it is still running after ten seconds.
inline bool endsTheProgram(const std::function<void()>& action)
{
    bool ended = true;
    QTimer::singleShot(0, action);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        ended = false;
        QApplication::quit();
    });
    guard.start(10000);
    QApplication::exec();
    return ended;
}
