/*
 * Redraws one terminal line in place, from the caption, maximum and position that start and step
 * store.
 */
#include "kit/link/console_progress.h"

#include <unistd.h>

#include <cstdio>

namespace kit {

namespace {
constexpr int barWidth = 40;
}

void ConsoleProgress::start(const QString& caption, int maximum)
{
    shown = isatty(STDERR_FILENO);
    title = caption;
    top = maximum;
    current = 0;
    draw();
}

void ConsoleProgress::step(int position)
{
    current = position;
    draw();
}

void ConsoleProgress::finish()
{
    if (shown)
        std::fprintf(stderr, "\n");
    shown = false;
}

void ConsoleProgress::draw()
{
    if (!shown)
        return;
    // Position 127 of 255 gives 127 * 40 / 255 = 19 marks; a maximum of 0 shows a full bar instead
    // of dividing by zero.
    const int filled = top > 0 ? current * barWidth / top : barWidth;
    std::fprintf(stderr, "\r%s [%s%s] %d/%d", title.toLocal8Bit().constData(), QByteArray(filled, '#').constData(),
                 QByteArray(barWidth - filled, ' ').constData(), current, top);
    std::fflush(stderr);
}

}  // namespace kit
