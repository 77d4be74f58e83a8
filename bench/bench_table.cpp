/*
 * Formats benchmark results as tab-separated lines; a row given only two times gets its ratio
 * computed and then takes the same path as a row that brings its own.
 */
#include "bench/bench_table.h"

#include <cstdio>

namespace bench {

namespace {

// Picks the unit by size: 0.0025 becomes "2.500 ms", and anything below a millisecond is given in
// microseconds.
QString timeText(double seconds)
{
    if (seconds >= 1.0)
        return QString::number(seconds, 'f', 3) + " s";
    if (seconds >= 1e-3)
        return QString::number(seconds * 1e3, 'f', 3) + " ms";
    return QString::number(seconds * 1e6, 'f', 2) + " us";
}

}  // namespace

void printRow(const QString& name, double seconds, const QString& referenceName, double referenceSeconds,
              const QString& note)
{
    // With no positive reference time there is nothing to divide by; -1 makes the ratio print as a
    // dash.
    printRatioRow(name, seconds, referenceName, referenceSeconds,
                  referenceSeconds > 0 ? seconds / referenceSeconds : -1, note);
}

void printRatioRow(const QString& name, double seconds, const QString& referenceName, double referenceSeconds,
                   double ratio, const QString& note)
{
    const QString ratioText = ratio >= 0 ? QString::number(ratio, 'f', 3) : "-";
    std::printf("%s\t%s\t%s\t%s\t%s\t%s\n", qPrintable(name), qPrintable(timeText(seconds)), qPrintable(referenceName),
                qPrintable(timeText(referenceSeconds)), qPrintable(ratioText), qPrintable(note));
    std::fflush(stdout);
}

}  // namespace bench
