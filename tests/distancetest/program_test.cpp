/*
 * Starts the distancetest programs as child processes and checks their output and exit codes. Each
 * test takes cleanEnvironment(), adds the variables that choose the echo, the clock or the GPIO
 * chip, and hands the result to firstLines() or runToEnd(). The first is for a program that keeps
 * printing and has to be stopped, the second for one that should end by itself. Both are bounded
 * by WAIT_MS, so a program that hangs fails its test instead of blocking the run.
 */
#include "tests/support/program_run.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int WAIT_MS = 10000;
constexpr int LINES_READ = 3;

// Settings left in the shell that runs the tests would change the results, so they are taken out.
// keys() returns a list of its own, which the removals in the loop do not disturb.
QProcessEnvironment cleanEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys())
        if (name.startsWith("WIRINGPI_") || name.startsWith("DISTANCETEST_SIM_"))
            environment.remove(name);
    return environment;
}

// The first lines the program prints, read within a bounded wait; the program is then ended.
QStringList firstLines(const QString& program, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, QStringList());
    QStringList lines;
    // One deadline covers all the lines together, and each wait gets what is left of it.
    const QDeadlineTimer deadline(WAIT_MS);
    while (lines.size() < LINES_READ && !deadline.hasExpired()) {
        // Waits only when no whole line is buffered, because one read may bring several lines. The
        // wait fails when time runs out or the program ends, and the lines so far are returned, so
        // the caller's comparison sees too few.
        if (!process.canReadLine() && !process.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            break;
        while (lines.size() < LINES_READ && process.canReadLine())
            lines << QString::fromUtf8(process.readLine());
    }
    // kill() does not wait for the end of the process, so waitForFinished() has to follow before
    // the QProcess is destroyed.
    process.kill();
    process.waitForFinished(WAIT_MS);
    return lines;
}

ProgramRun runToEnd(const QString& program, const QProcessEnvironment& environment)
{
    ProgramInput input;
    input.environment = environment;
    input.limitMs = WAIT_MS;
    return RunProgram(program, {}, input);
}

struct SimulatedCase {
    const char* echo;
    const char* startMicros;  // empty: the clock starts at 0
    const char* line;
};

TEST(DistancetestProgram, SimulatedRangeFinderPrintsDistances)
{
    // From 4294906000 the count wraps after 61296 us. Two 30 ms delays and the 20 us pulse use
    // 60020 of them, so the wrap comes 1276 us after the first pulse.
    const std::vector<SimulatedCase> cases = {
        {"1176", "", "Distance: 19cm\n"},           {"1177", "", "Distance: 20cm\n"},    {"58", "", "Distance: 0cm\n"},
        {"1177", "4294906000", "Distance: 20cm\n"},  // the count wraps during the first echo
        {"none", "", "Distance: -1cm\n"},           {"endless", "", "Distance: -1cm\n"},
    };
    for (const SimulatedCase& c : cases) {
        SCOPED_TRACE(std::string("echo ") + c.echo + ", micros from " + c.startMicros);
        QProcessEnvironment environment = cleanEnvironment();
        environment.insert("DISTANCETEST_SIM_ECHO", c.echo);
        // The variable is left out rather than set to an empty text, which would be a different
        // input.
        if (*c.startMicros != '\0')
            environment.insert("DISTANCETEST_SIM_MICROS", c.startMicros);
        const QStringList lines = firstLines(DISTANCETEST_SIM_PATH, environment);
        // Three equal lines show that the later measurements agree with the first, also when only
        // the first one meets the wrap.
        EXPECT_EQ(lines, QStringList({c.line, c.line, c.line}));
    }
}

TEST(DistancetestProgram, BadSimulatedEchoStopsTheProgram)
{
    QProcessEnvironment environment = cleanEnvironment();
    environment.insert("DISTANCETEST_SIM_ECHO", "far");
    const ProgramRun run = runToEnd(DISTANCETEST_SIM_PATH, environment);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "wiringPiSetup: DISTANCETEST_SIM_ECHO must be a width in microseconds, \"none\" or "
                       "\"endless\", not \"far\"\n"
                       "distancetest: cannot set up the GPIO, no distance can be measured\n");
}

// A run that cannot set up the GPIO: it ends at once with exit code 1, printing nothing on
// standard output and the reason and the closing line on standard error.
void expectNoGpio(const QProcessEnvironment& environment, const char* reason)
{
    const ProgramRun run = runToEnd(DISTANCETEST_PATH, environment);
    EXPECT_EQ(run.exitCode, 1) << "-1: it did not end by itself";
    EXPECT_EQ(run.out, "");
    // The reason may stand anywhere in the error text, but the closing line has to be the last
    // one.
    EXPECT_TRUE(run.err.contains(reason)) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith("distancetest: cannot set up the GPIO, no distance can be measured\n"))
        << run.err.toStdString();
}

TEST(DistancetestProgram, WithoutGpioTheToolExitsWithAClearMessage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The file has a chip's name and can be opened, so the failure has to come from the check that
    // it is a GPIO chip.
    const QString plainFile = folder.filePath("gpiochip0");
    QFile file(plainFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // The last case leaves the chip at its default and spoils a line number instead. Its message
    // has to appear even on a machine that has no chip to open.
    const struct {
        const char* name;
        const char* variable;
        QString value;
        const char* reason;
    } cases[] = {
        {"missing chip", "WIRINGPI_GPIOCHIP", folder.filePath("gpiochip9"), "No such file or directory"},
        {"plain file", "WIRINGPI_GPIOCHIP", plainFile, "not a GPIO chip"},
        {"folder", "WIRINGPI_GPIOCHIP", folder.path(), "Is a directory"},
        {"bad line", "WIRINGPI_LINE_5", "GPIO24", "WIRINGPI_LINE_5 must be a GPIO line number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment = cleanEnvironment();
        environment.insert(c.variable, c.value);
        expectNoGpio(environment, c.reason);
    }
}

TEST(DistancetestProgram, WithoutAnyGpioChipTheDefaultChipIsNamed)
{
    // GPIO chips are device files, which QDir lists under the System filter.
    if (!QDir("/dev").entryList({"gpiochip*"}, QDir::System).isEmpty())
        GTEST_SKIP() << "this machine has a GPIO chip, so its default chip may open";
    expectNoGpio(cleanEnvironment(), "cannot open the GPIO chip \"gpiochip0\"");
}

}  // namespace
