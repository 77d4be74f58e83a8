/*
 * Checks how a sensor thread ends: with stop() before start(), with stop() while it sleeps, and
 * after a second start(). The tests write an identification at byte 4 of a record or a marker at
 * byte 354, let the thread run and then compare segment, signals or debug lines. An observer must
 * be in place before the start() it watches, since the thread reports as it runs.
 */
#include "tests/capteurs/segment_fixture.h"
#include "tests/capteurs/sensor_kinds.h"
#include "tests/capteurs/sensor_probes.h"

#include "c_capteur_alti.h"

#include <gtest/gtest.h>

namespace {

class CapteursLifecycleStopFirst : public CapteursSegmentTest, public ::testing::WithParamInterface<SensorKind> {};

TEST_P(CapteursLifecycleStopFirst, StartedThreadReportsThenEndsWithoutWriting)
{
    const SensorKind& kind = GetParam();
    ASSERT_TRUE(createSegment(608 * 3));
    writeBytes(608 * 2 + 4, QByteArray("Sensor two\0", 11));
    const QByteArray before = bytes();
    DebugLog debug;
    SignalLog log;
    SensorThread* sensor = kind.make(&owner, 2);
    log.listenTo(*sensor);

    // start() does not undo the earlier stop(), so the thread reports and ends without a reading.
    // KILL comes from stop() and is therefore the first line.
    sensor->stop();
    sensor->start();
    ASSERT_TRUE(sensor->wait(10000));

    EXPECT_EQ(debug.lines(), (QStringList{QStringLiteral("KILL %1 2").arg(QLatin1String(kind.label)),
                                          QStringLiteral("%1 2").arg(QLatin1String(kind.label))}));
    EXPECT_EQ(log.received(), (std::vector<Analysis>{{true, QStringLiteral("Sensor two")}}));
    EXPECT_EQ(bytes(), before);
}

INSTANTIATE_TEST_SUITE_P(Classes, CapteursLifecycleStopFirst, ::testing::ValuesIn(sensorKinds),
                         [](const auto& info) { return std::string(info.param.label); });

using CapteursLifecycle = CapteursSegmentTest;

TEST_F(CapteursLifecycle, StopDuringTheSleepEndsTheThreadWithoutAnotherWrite)
{
    ASSERT_TRUE(createSegment(608 * 2));
    SensorThread* sensor = new C_Capteur_Alti(&owner, 1);

    sensor->start();
    ASSERT_TRUE(waitForNewText(962, QByteArray(254, filler)));
    sensor->stop();
    // Offset 962 is 608 + 354, the text of record 1. The marker written after stop() would be lost
    // if the thread woke and wrote once more.
    writeBytes(962, QByteArray("marker\0", 7));
    ASSERT_TRUE(sensor->wait(10000));

    EXPECT_EQ(textAt(962), "marker");
}

TEST_F(CapteursLifecycle, RestartAfterStopReportsAgainAndEndsAtOnce)
{
    ASSERT_TRUE(createSegment(608));
    writeBytes(4, QByteArray("Altimeter\0", 10));
    SignalLog log;
    SensorThread* sensor = new C_Capteur_Alti(&owner, 0);
    log.listenTo(*sensor);
    sensor->start();
    ASSERT_TRUE(waitForNewText(354, QByteArray(254, filler)));
    ASSERT_TRUE(stopAndWait(*sensor));
    writeBytes(354, QByteArray("marker\0", 7));
    // Made only now so that the first run's lines and the KILL of its stop() stay out of it.
    DebugLog debug;

    sensor->start();
    ASSERT_TRUE(sensor->wait(10000));

    EXPECT_EQ(debug.lines(), QStringList{QStringLiteral("ALTI 0")});
    EXPECT_EQ(log.received(),
              (std::vector<Analysis>{{true, QStringLiteral("Altimeter")}, {true, QStringLiteral("Altimeter")}}));
    EXPECT_EQ(textAt(354), "marker");
}

}  // namespace
