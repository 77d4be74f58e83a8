// Preloaded into a Qt program (LD_PRELOAD): at the first paint of the top-level window whose class
// is named in KRT_BENCH_WINDOW_CLASS, writes the monotonic clock in seconds to standard output and
// ends the program at once.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaint : public QObject {
public:
    explicit FirstPaint(QByteArray windowClass) : windowClass(std::move(windowClass)) {}

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !object->isWidgetType())
            return false;
        const auto* widget = static_cast<QWidget*>(object);
        if (!widget->isWindow() || windowClass != widget->metaObject()->className())
            return false;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
        std::fflush(stdout);
        _exit(0);
    }

private:
    QByteArray windowClass;
};

void watchForFirstPaint()
{
    const char* windowClass = std::getenv("KRT_BENCH_WINDOW_CLASS");
    if (windowClass)
        QCoreApplication::instance()->installEventFilter(new FirstPaint(windowClass));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForFirstPaint)
