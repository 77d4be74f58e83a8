#pragma once

#include <QString>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

// One row of the benchmark table on standard output, tab-separated: what was measured and its
// time, the reference and its time, their ratio, and a note.
void printRow(const QString& name, double seconds, const QString& referenceName, double referenceSeconds,
              const QString& note = {});

// The same row with a ratio measured apart from the two times, e.g. the median of paired runs.
void printRatioRow(const QString& name, double seconds, const QString& referenceName, double referenceSeconds,
                   double ratio, const QString& note = {});

// The median wall time in seconds of `runs` calls of the work.
template <typename Work>
double medianSeconds(int runs, Work&& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace bench
