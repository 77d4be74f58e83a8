#include "tests/support/program_run.h"
#include "tests/capteurs/segment_fixture.h"
#include "tests/capteurs/sensor_kinds.h"

#include "sensor_thread.h"

#include <gtest/gtest.h>

namespace {

using CapteursOtherProcess = CapteursSegmentTest;

TEST_F(CapteursOtherProcess, ReaderAttachedToTheSegmentSeesTheReadings)
{
    ASSERT_TRUE(createSegment(608 * 5));
    std::vector<SensorThread*> sensors;
    for (int no = 0; no < 5; ++no)
        sensors.push_back(sensorKinds[no].make(&owner, no));
    for (SensorThread* sensor : sensors)
        sensor->start();
    for (int no = 0; no < 5; ++no)
        ASSERT_TRUE(waitForNewText(608 * no + 354, QByteArray(254, filler))) << no;
    // Every sensor is stopped before the reader starts, so the texts cannot change between the
    // reader's pass and the comparison below.
    for (SensorThread* sensor : sensors)
        ASSERT_TRUE(stopAndWait(*sensor));

    const ProgramRun reader = RunProgram(QStringLiteral(CAPTEURS_RECORD_READER), {QStringLiteral("5")});
    ASSERT_EQ(reader.exitCode, 0) << reader.err.toStdString();

    QByteArray expected;
    for (int no = 0; no < 5; ++no) {
        const QByteArray text = textAt(608 * no + 354);
        EXPECT_TRUE(isReading(sensorKinds[no], text)) << text.toStdString();
        expected += text + '\n';
    }
    EXPECT_EQ(reader.out.toLatin1(), expected);
}

}  // namespace
