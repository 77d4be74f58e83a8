/*
 * Checks where in the segment a sensor puts its reading and what it reports about its record. A
 * record is 608 bytes long, with the identification text at byte 4 and the measurement text at
 * byte 354, so record n has its reading at 608 * n + 354. Most tests fill the segment with a known
 * byte, start sensors, wait for the text to change, stop the threads and compare. Stopping comes
 * first so that no later write slips in between. A sensor without a record has to leave the
 * segment alone and report false.
 */
#include "tests/capteurs/segment_fixture.h"
#include "tests/capteurs/sensor_kinds.h"
#include "tests/capteurs/sensor_probes.h"

#include "c_capteur_alti.h"
#include "c_capteur_dist.h"
#include "c_capteur_gps.h"

#include <gtest/gtest.h>

namespace {

using Ranges = std::vector<std::pair<qint64, qint64>>;

// Byte ranges [begin, end) of a segment that differ between two snapshots.
Ranges changedRanges(const QByteArray& before, const QByteArray& after)
{
    // Neighbouring differences grow one range: changed bytes 962 to 974 give {962, 975}. A written
    // byte equal to the old one would split the range; the filler Z occurs in no reading, so that
    // does not happen here.
    Ranges ranges;
    for (int i = 0; i < before.size(); ++i) {
        if (before[i] == after[i])
            continue;
        if (!ranges.empty() && ranges.back().second == i)
            ranges.back().second = i + 1;
        else
            ranges.emplace_back(i, i + 1);
    }
    return ranges;
}

struct Placement {
    int no;
    int records;
    qint64 textOffset;
};

std::ostream& operator<<(std::ostream& out, const Placement& p)
{
    return out << "sensor " << p.no << " of " << p.records;
}

class CapteursRecordPlacement : public CapteursSegmentTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(CapteursRecordPlacement, ReadingGoesToTheSensorsOwnMeasurementField)
{
    const Placement& p = GetParam();
    ASSERT_TRUE(createSegment(608 * p.records));
    const QByteArray before = bytes();
    SensorThread* sensor = new C_Capteur_Alti(&owner, p.no);

    sensor->start();
    // The old field is 254 fillers without a NUL, which is just what textAt gives for it, so the
    // first reading ends the wait.
    ASSERT_TRUE(waitForNewText(p.textOffset, before.mid(p.textOffset, 254)));
    ASSERT_TRUE(stopAndWait(*sensor));

    const QByteArray after = bytes();
    EXPECT_TRUE(isReading(sensorKinds[1], textAt(p.textOffset))) << textAt(p.textOffset).toStdString();
    // An ALTI reading such as 50.30 is five characters and its NUL makes six bytes; nothing else
    // in the segment may differ.
    EXPECT_EQ(changedRanges(before, after), (Ranges{{p.textOffset, p.textOffset + 6}}));
}

// 2178 is 3 * 608 + 354 and 2786 is 4 * 608 + 354. Sensor 3 runs both with a record behind its own
// and as the last of four.
INSTANTIATE_TEST_SUITE_P(Cases, CapteursRecordPlacement,
                         ::testing::Values(Placement{0, 1, 354}, Placement{3, 5, 2178}, Placement{3, 4, 2178},
                                           Placement{4, 5, 2786}));

class CapteursRecordText : public CapteursSegmentTest, public ::testing::WithParamInterface<SensorKind> {};

TEST_P(CapteursRecordText, EachClassWritesItsReadingAndReportsTheIdentification)
{
    const SensorKind& kind = GetParam();
    ASSERT_TRUE(createSegment(608 * 3));
    writeBytes(608 * 2 + 4, QByteArray("Sensor under test\0", 18));
    SignalLog log;
    SensorThread* sensor = kind.make(&owner, 2);
    log.listenTo(*sensor);

    sensor->start();
    // 1570 is 2 * 608 + 354, the reading of the sensor with number 2.
    ASSERT_TRUE(waitForNewText(1570, QByteArray(254, filler)));
    ASSERT_TRUE(stopAndWait(*sensor));

    const QByteArray text = textAt(1570);
    EXPECT_TRUE(isReading(kind, text)) << text.toStdString();
    EXPECT_EQ(text.size(), kind.length);
    EXPECT_EQ(log.received(), (std::vector<Analysis>{{true, QStringLiteral("Sensor under test")}}));
}

INSTANTIATE_TEST_SUITE_P(Classes, CapteursRecordText, ::testing::ValuesIn(sensorKinds),
                         [](const auto& info) { return std::string(info.param.label); });

using CapteursRecord = CapteursSegmentTest;

TEST_F(CapteursRecord, GpsPairDrawnWithinOneSecondSharesItsTenthDigit)
{
    ASSERT_TRUE(createSegment(608));
    SensorThread* gps = new C_Capteur_Gps(&owner, 0);

    gps->start();
    ASSERT_TRUE(waitForNewText(354, QByteArray(254, filler)));
    ASSERT_TRUE(stopAndWait(*gps));

    const QByteArray text = textAt(354);
    ASSERT_TRUE(isReading(sensorKinds[0], text)) << text.toStdString();
    // In 6.10 & 45.10 the tenth digits stand at index 2 and index 10.
    EXPECT_EQ(text[2], text[10]) << text.toStdString();
}

TEST_F(CapteursRecord, NeighboursNeverTouchEachOthersRecord)
{
    ASSERT_TRUE(createSegment(608 * 4));
    writeBytes(608 + 4, QByteArray("first\0", 6));
    writeBytes(1216 + 4, QByteArray("second\0", 7));
    const QByteArray before = bytes();
    SignalLog gpsLog;
    SignalLog distLog;
    SensorThread* gps = new C_Capteur_Gps(&owner, 1);
    SensorThread* dist = new C_Capteur_Dist(&owner, 2);
    gpsLog.listenTo(*gps);
    distLog.listenTo(*dist);

    gps->start();
    dist->start();
    ASSERT_TRUE(waitForNewText(962, before.mid(962, 254)));
    ASSERT_TRUE(waitForNewText(1570, before.mid(1570, 254)));
    ASSERT_TRUE(stopAndWait(*gps));
    ASSERT_TRUE(stopAndWait(*dist));

    EXPECT_TRUE(isReading(sensorKinds[0], textAt(962))) << textAt(962).toStdString();
    EXPECT_TRUE(isReading(sensorKinds[4], textAt(1570))) << textAt(1570).toStdString();
    // Twelve characters and a NUL from the GPS end at 962 + 13, four and a NUL from DIST at 1570 +
    // 5.
    EXPECT_EQ(changedRanges(before, bytes()), (Ranges{{962, 975}, {1570, 1575}}));
    EXPECT_EQ(gpsLog.received(), (std::vector<Analysis>{{true, QStringLiteral("first")}}));
    EXPECT_EQ(distLog.received(), (std::vector<Analysis>{{true, QStringLiteral("second")}}));
}

TEST_F(CapteursRecord, ShorterReadingLeavesTheOldTailBehindItsTerminator)
{
    ASSERT_TRUE(createSegment(608));
    writeBytes(354, QByteArray("0123456789ABCDEF\0", 17));
    SensorThread* sensor = new C_Capteur_Alti(&owner, 0);

    sensor->start();
    ASSERT_TRUE(waitForNewText(354, "0123456789ABCDEF"));
    ASSERT_TRUE(stopAndWait(*sensor));

    // Eighteen bytes take in the old text, its NUL and one filler behind it.
    const QByteArray field = bytes().mid(354, 18);
    EXPECT_TRUE(isReading(sensorKinds[1], field.left(5))) << field.toStdString();
    // The new text and its NUL cover 012345, and the rest of the old text stays. The literal is
    // split after \0 because \067 would be read as one octal escape.
    EXPECT_EQ(field.mid(5), QByteArray("\0"
                                       "6789ABCDEF\0Z",
                                       13));
}

struct MissingRecord {
    const char* name;
    qint64 segmentSize;  // 0: no segment at all
    int no;
    const char* reason;
};

std::ostream& operator<<(std::ostream& out, const MissingRecord& m)
{
    return out << m.name;
}

class CapteursRecordMissing : public CapteursSegmentTest, public ::testing::WithParamInterface<MissingRecord> {};

TEST_P(CapteursRecordMissing, SensorWritesNothingAndReportsFalse)
{
    const MissingRecord& m = GetParam();
    QByteArray before;
    if (m.segmentSize > 0) {
        ASSERT_TRUE(createSegment(m.segmentSize));
        before = bytes();
    }
    DebugLog debug;
    SignalLog log;
    SensorThread* sensor = new C_Capteur_Alti(&owner, m.no);
    log.listenTo(*sensor);
    // Taken before start() to separate the constructor's line from what the thread prints.
    const QStringList afterConstruction = debug.lines();

    sensor->start();
    ASSERT_TRUE(sensor->wait(10000)) << "the thread must end without stop()";

    ASSERT_EQ(afterConstruction.size(), 1);
    EXPECT_EQ(afterConstruction[0].toStdString(), m.reason);
    EXPECT_EQ(log.received(), (std::vector<Analysis>{{false, afterConstruction[0]}}));
    EXPECT_EQ(debug.lines().mid(1), QStringList{QStringLiteral("ALTI %1").arg(m.no)});
    if (m.segmentSize > 0) {
        EXPECT_EQ(bytes(), before);
    }
}

// Sensor 3 needs 4 * 608 = 2432 bytes, so 1824 and even 2431 are too few; number -1 has no record
// although the segment holds five.
INSTANTIATE_TEST_SUITE_P(Cases, CapteursRecordMissing,
                         ::testing::Values(MissingRecord{"NoSegment", 0, 0,
                                                         "the measurement area NUV does not exist: create it "
                                                         "before starting sensors"},
                                           MissingRecord{"ThreeRecordsForSensorThree", 608 * 3, 3,
                                                         "NUV: no record for sensor 3 in a segment of 1824 bytes"},
                                           MissingRecord{"OneByteShort", 608 * 4 - 1, 3,
                                                         "NUV: no record for sensor 3 in a segment of 2431 bytes"},
                                           MissingRecord{"NegativeNumber", 608 * 5, -1,
                                                         "NUV: no record for sensor -1 in a segment of 3040 bytes"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
