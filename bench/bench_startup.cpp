// KRT2910 from its start to its first painted main window (offscreen, standalone, its default
// files in the working directory), against a minimal Qt main window built the same way; both
// started as fresh processes by turns, with their peak memory. Each ratio, of the times and of the
// peak memory, is the median of each round's ratio.
#include "bench/bench_table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int runs = 9;
constexpr int limitSeconds = 30;

struct Start {
    double seconds = 0;
    long peakKiB = 0;
};

double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Starts the program in the folder with the probe preloaded and waits for the time of its first
// painted window; nothing when it ends otherwise or takes longer than the limit.
std::optional<Start> startOnce(const QString& program, const QByteArray& windowClass, const QString& folder)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return std::nullopt;
    const QByteArray programPath = QFile::encodeName(program);
    const QByteArray folderPath = QFile::encodeName(folder);
    const double started = monotonicSeconds();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        // The programs' own warnings (the offscreen platform's, for one) are not part of the table.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        if (chdir(folderPath.constData()) != 0)
            _exit(127);
        setenv("KRT_BENCH_WINDOW_CLASS", windowClass.constData(), 1);
        setenv("LD_PRELOAD", FIRST_PAINT_PROBE, 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("QT_FONT_DPI", "96", 1);
        setenv("HOME", folderPath.constData(), 1);
        setenv("XDG_CONFIG_HOME", folderPath.constData(), 1);
        setenv("XDG_DATA_HOME", folderPath.constData(), 1);
        setenv("XDG_RUNTIME_DIR", folderPath.constData(), 1);
        // One port listed whatever the machine has, so that no "No serial ports found." box comes first.
        setenv("KRT2910_PORTS", "ttyKIT0", 1);
        execl(programPath.constData(), programPath.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    if (child < 0) {
        close(pipeFds[0]);
        return std::nullopt;
    }
    alarm(limitSeconds);
    char text[64] = {};
    const ssize_t n = read(pipeFds[0], text, sizeof text - 1);
    alarm(0);
    close(pipeFds[0]);
    if (n <= 0)
        kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (n <= 0)
        return std::nullopt;
    return Start{std::atof(text) - started, usage.ru_maxrss};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The starts of both programs, one of each per round, and the ratio of the two in each round.
struct Rounds {
    std::vector<double> programSeconds;
    std::vector<double> referenceSeconds;
    std::vector<double> ratios;
    std::vector<double> programPeakKiB;
    std::vector<double> referencePeakKiB;
    std::vector<double> peakRatios;
};

// Starts the program and the reference by turns, the reference first in one round and second in
// the next, so that a change of the machine's load falls on both alike; nothing when one of them
// does not show its window.
std::optional<Rounds> alternatingStarts(const QString& folder)
{
    Rounds rounds;
    for (int i = 0; i < runs; ++i) {
        std::optional<Start> reference;
        std::optional<Start> program;
        if (i % 2 == 0) {
            reference = startOnce(MINIMAL_WINDOW, "QMainWindow", folder);
            program = startOnce(KRT2910_PROGRAM, "kit::TForm1", folder);
        } else {
            program = startOnce(KRT2910_PROGRAM, "kit::TForm1", folder);
            reference = startOnce(MINIMAL_WINDOW, "QMainWindow", folder);
        }
        if (!reference || !program)
            return std::nullopt;
        rounds.programSeconds.push_back(program->seconds);
        rounds.referenceSeconds.push_back(reference->seconds);
        rounds.ratios.push_back(program->seconds / reference->seconds);
        rounds.programPeakKiB.push_back(program->peakKiB);
        rounds.referencePeakKiB.push_back(reference->peakKiB);
        rounds.peakRatios.push_back(static_cast<double>(program->peakKiB) / reference->peakKiB);
    }
    return rounds;
}

}  // namespace

int main()
{
    // An alarm only interrupts the wait for a child that hangs.
    struct sigaction quiet {};
    quiet.sa_handler = [](int) {};
    sigaction(SIGALRM, &quiet, nullptr);

    QTemporaryDir folder;
    for (const char* file : {"defaultCM.kcm", "defaultDM.kdm"}) {
        if (!QFile::copy(QString(KRT2910_DEFAULT_FILES_DIR) + "/" + file, folder.filePath(file))) {
            std::fprintf(stderr, "no default files\n");
            return 1;
        }
    }
    const auto rounds = alternatingStarts(folder.path());
    if (!rounds) {
        std::fprintf(stderr, "a program did not show its main window\n");
        return 1;
    }
    bench::printRatioRow("KRT2910 start to main window", median(rounds->programSeconds), "minimal Qt window",
                         median(rounds->referenceSeconds), median(rounds->ratios),
                         QString("median of %1 alternated rounds; peak memory %2 MiB vs %3 MiB, ratio %4")
                             .arg(runs)
                             .arg(median(rounds->programPeakKiB) / 1024.0, 0, 'f', 1)
                             .arg(median(rounds->referencePeakKiB) / 1024.0, 0, 'f', 1)
                             .arg(median(rounds->peakRatios), 0, 'f', 2));
    return 0;
}
