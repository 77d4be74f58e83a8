#include "bench_table.h"

#include <cstdio>

namespace bench {

namespace {

QString timeText(double seconds)
{
    if (seconds >= 1.0)
        return QString::number(seconds, 'f', 3) + " s";
    if (seconds >= 1e-3)
        return QString::number(seconds * 1e3, 'f', 3) + " ms";
    return QString::number(seconds * 1e6, 'f', 2) + " us";
}

}  // namespace

void PrintRow(const QString& name, double seconds, const QString& referenceName, double referenceSeconds,
              const QString& note)
{
    const QString ratio = referenceSeconds > 0 ? QString::number(seconds / referenceSeconds, 'f', 3) : "-";
    std::printf("%s\t%s\t%s\t%s\t%s\t%s\n", qPrintable(name), qPrintable(timeText(seconds)),
                qPrintable(referenceName), qPrintable(timeText(referenceSeconds)), qPrintable(ratio),
                qPrintable(note));
    std::fflush(stdout);
}

}  // namespace bench
