#include "tests/support/program_run.h"
#include "tests/capteurs/segment_fixture.h"
#include "tests/capteurs/sensor_kinds.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Kept in ascending order, because the tests sort only the lines they received; here the sensor
// number is the first character that differs, so 0 to 4 is already the sorted order.
const QStringList signalLines = {
    QStringLiteral("sigAnalyse from sensor 0 (GPS): true, GPS receiver"),
    QStringLiteral("sigAnalyse from sensor 1 (ALTI): true, Altimeter"),
    QStringLiteral("sigAnalyse from sensor 2 (TEMP): true, Temperature probe"),
    QStringLiteral("sigAnalyse from sensor 3 (HUMI): true, Humidity probe"),
    QStringLiteral("sigAnalyse from sensor 4 (DIST): true, Range finder"),
};

// One start line and one KILL line per sensor, grouped for reading and not sorted, so comparisons
// go through sortedDebugLines().
const QStringList debugLines = {
    QStringLiteral("GPS 0"),       QStringLiteral("ALTI 1"),      QStringLiteral("TEMP 2"),
    QStringLiteral("HUMI 3"),      QStringLiteral("DIST 4"),      QStringLiteral("KILL GPS 0"),
    QStringLiteral("KILL ALTI 1"), QStringLiteral("KILL TEMP 2"), QStringLiteral("KILL HUMI 3"),
    QStringLiteral("KILL DIST 4"),
};

// A records line "N s  GPS 6.30 & 45.30 | ALTI 50.30 | ...": true when it starts with second
// and every field names its sensor and holds one of its readings, or "-" before the first one
// where that is allowed.
bool isRecordsLine(const QString& line, int second, bool allowMissing)
{
    const QString prefix = QStringLiteral("%1 s  ").arg(second);
    if (!line.startsWith(prefix))
        return false;
    // The spaces belong to the separator; the GPS pair is joined by " & " and so stays one field.
    const QStringList fields = line.mid(prefix.size()).split(QStringLiteral(" | "));
    if (fields.size() != int(sensorKinds.size()))
        return false;
    for (int no = 0; no < fields.size(); ++no) {
        const QString name = QLatin1String(sensorKinds[no].label) + QLatin1Char(' ');
        if (!fields[no].startsWith(name))
            return false;
        const QString text = fields[no].mid(name.size());
        // A lone "-" passes only when allowMissing is set; otherwise the text must match the
        // sensor's whole pattern, so a half-received last field fails.
        if (!(allowMissing && text == QLatin1String("-")) && !isReading(sensorKinds[no], text.toLatin1()))
            return false;
    }
    return true;
}

QStringList lines(const QString& output)
{
    QStringList all = output.split(QLatin1Char('\n'));
    // Output that ends in a newline splits into one empty piece too many: "a\nb\n" gives "a", "b"
    // and "". Only that last piece is dropped, so blank lines elsewhere still count.
    if (!all.isEmpty() && all.last().isEmpty())
        all.removeLast();
    return all;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList sortedDebugLines()
{
    return sorted(debugLines);
}

using CapteursHost = CapteursSegmentTest;

TEST_F(CapteursHost, RunsTheGivenSecondsThenStopsEverySensor)
{
    const ProgramRun host = RunProgram(QStringLiteral(CAPTEURS_HOST), {QStringLiteral("2")});
    EXPECT_EQ(host.exitCode, 0);

    const QStringList out = lines(host.out);
    const QStringList signalled = out.filter(QRegularExpression(QStringLiteral("^sigAnalyse ")));
    const QStringList records = out.filter(QRegularExpression(QStringLiteral("^\\d+ s  ")));
    EXPECT_EQ(sorted(signalled), signalLines) << out.join('\n').toStdString();
    ASSERT_EQ(records.size(), 2) << out.join('\n').toStdString();
    // A sensor may not have written yet when a record line is printed, so "-" is accepted here.
    EXPECT_TRUE(isRecordsLine(records[0], 1, true)) << records[0].toStdString();
    EXPECT_TRUE(isRecordsLine(records[1], 2, true)) << records[1].toStdString();
    // Five sigAnalyse lines, two record lines and "stopped" make 8, so an extra line of any kind
    // fails the test.
    EXPECT_EQ(out.size(), 8) << out.join('\n').toStdString();
    EXPECT_EQ(out.last(), QStringLiteral("stopped"));
    EXPECT_EQ(sorted(lines(host.err)), sortedDebugLines());
}

TEST_F(CapteursHost, CtrlCStopsTheSensorsWhileAnotherProcessReadsTheRecords)
{
    QProcess host;
    host.start(QStringLiteral(CAPTEURS_HOST), QStringList());
    ASSERT_TRUE(host.waitForStarted(30000));
    QByteArray out;
    // Output is gathered across polls because one read may end in the middle of a line. The
    // expected second is taken from the line itself, so the first line in which all five sensors
    // have a reading ends the wait, and the reader started next finds five filled records.
    const bool fullLine = waitUntil([&] {
        host.waitForReadyRead(10);
        out += host.readAllStandardOutput();
        for (const QString& line : lines(QString::fromUtf8(out)))
            if (isRecordsLine(line, line.section(QLatin1Char(' '), 0, 0).toInt(), false))
                return true;
        return false;
    });
    ASSERT_TRUE(fullLine) << out.toStdString();

    const ProgramRun reader = RunProgram(QStringLiteral(CAPTEURS_RECORD_READER), {QStringLiteral("5")});
    EXPECT_EQ(reader.exitCode, 0) << reader.err.toStdString();
    const QStringList read = lines(reader.out);
    ASSERT_EQ(read.size(), 5);
    for (int no = 0; no < 5; ++no)
        EXPECT_TRUE(isReading(sensorKinds[no], read[no].toLatin1())) << read[no].toStdString();

    ::kill(pid_t(host.processId()), SIGINT);
    ASSERT_TRUE(host.waitForFinished(30000));
    // A process ended by the signal itself would report CrashExit; NormalExit shows that the host
    // caught SIGINT and left by its own exit path.
    ASSERT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 0);
    out += host.readAllStandardOutput();
    EXPECT_EQ(lines(QString::fromUtf8(out)).last(), QStringLiteral("stopped"));
    EXPECT_EQ(sorted(lines(host.readAllStandardError())), sortedDebugLines());
}

TEST_F(CapteursHost, LeavesASegmentInUseByAnotherProcessAlone)
{
    // The test process stays attached and so plays the other process. The host must exit with 1
    // and leave all 100 filler bytes as they were.
    ASSERT_TRUE(createSegment(100));
    const QByteArray before = bytes();

    const ProgramRun host = RunProgram(QStringLiteral(CAPTEURS_HOST), {QStringLiteral("1")});
    EXPECT_EQ(host.exitCode, 1);
    EXPECT_EQ(host.err, "capteurs-host: the shared memory segment NUV is in use by another process\n");
    EXPECT_EQ(bytes(), before);
}

TEST_F(CapteursHost, ReplacesASegmentLeftBehindByAKilledHost)
{
    QProcess killed;
    killed.start(QStringLiteral(CAPTEURS_HOST), QStringList());
    ASSERT_TRUE(killed.waitForStarted(30000));
    // Waiting for a sigAnalyse line makes sure the sensors are running before the kill, which
    // gives the host no chance to clean up.
    ASSERT_TRUE(waitUntil([&] {
        killed.waitForReadyRead(10);
        return killed.readAllStandardOutput().contains("sigAnalyse");
    }));
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(30000));

    // The killed host's attachments may outlive it briefly; until they are gone its segment is in
    // use and the new host must leave it alone.
    ProgramRun host;
    ASSERT_TRUE(waitUntil([&] {
        host = RunProgram(QStringLiteral(CAPTEURS_HOST), {QStringLiteral("1")});
        return !host.err.contains("in use by another process");
    }));
    EXPECT_EQ(host.exitCode, 0) << host.err.toStdString();
    // Five sigAnalyse lines, one record line for the single second, and "stopped".
    EXPECT_EQ(lines(host.out).size(), 7);
}

struct BadArguments {
    QStringList arguments;
};

std::ostream& operator<<(std::ostream& out, const BadArguments& bad)
{
    return out << bad.arguments.join(QLatin1Char(' ')).toStdString();
}

class CapteursHostArguments : public CapteursSegmentTest, public ::testing::WithParamInterface<BadArguments> {};

TEST_P(CapteursHostArguments, RejectsARunTimeThatIsNotAWholePositiveNumber)
{
    const ProgramRun host = RunProgram(QStringLiteral(CAPTEURS_HOST), GetParam().arguments);
    EXPECT_EQ(host.exitCode, 2);
    EXPECT_TRUE(host.err.startsWith(
        "capteurs-host: the run time must be one whole number of seconds, 1 or more\nTry 'capteurs-host --help'.\n"));
    EXPECT_TRUE(host.out.isEmpty());
}

// In the last case each number would be valid alone; it is the count of arguments that must be
// refused.
INSTANTIATE_TEST_SUITE_P(Cases, CapteursHostArguments,
                         ::testing::Values(BadArguments{{QStringLiteral("0")}}, BadArguments{{QStringLiteral("-3")}},
                                           BadArguments{{QStringLiteral("abc")}}, BadArguments{{QStringLiteral("1.5")}},
                                           BadArguments{{QStringLiteral("1"), QStringLiteral("2")}}));

}  // namespace
