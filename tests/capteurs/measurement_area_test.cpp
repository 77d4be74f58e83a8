/*
 * Checks the byte layout of a sensor record without a shared segment, on plain byte arrays. A
 * record takes 608 bytes: the identification text starts at byte 4 and has 350 bytes, the
 * measurement text follows at 354 with 254, and 354 + 254 = 608. Buffers are filled with 'Z'
 * first, so a write or read that leaves its field shows up.
 */
#include "measurement_area.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct RecordFit {
    qint64 segmentSize;
    int no;
    bool holds;
};

std::ostream& operator<<(std::ostream& out, const RecordFit& fit)
{
    return out << "sensor " << fit.no << " in " << fit.segmentSize << " bytes";
}

class CapteursLayoutFit : public ::testing::TestWithParam<RecordFit> {};

TEST_P(CapteursLayoutFit, SegmentHoldsTheWholeRecordOrNone)
{
    EXPECT_EQ(MeasurementArea::holdsRecord(GetParam().segmentSize, GetParam().no), GetParam().holds);
}

// Sensor 3 needs 4 * 608 = 2432 bytes, so 2431 fails by one byte. INT_MIN and INT_MAX are there
// because 608 times either does not fit an int.
INSTANTIATE_TEST_SUITE_P(Cases, CapteursLayoutFit,
                         ::testing::Values(RecordFit{608, 0, true}, RecordFit{607, 0, false}, RecordFit{2432, 3, true},
                                           RecordFit{2431, 3, false}, RecordFit{1824, 3, false},
                                           RecordFit{3040, -1, false}, RecordFit{3040, INT_MIN, false},
                                           RecordFit{3040, INT_MAX, false}));

TEST(CapteursLayout, HashesReplaceAReadingAndLeaveItsTailBehind)
{
    QByteArray record(608, 'Z');
    MeasurementArea::writeMeasurementText(record.data(), "50.30");
    MeasurementArea::writeMeasurementText(record.data(), "###");

    // "###" and its terminator cover "50.3" and leave "0\0" of the old reading. The literal is
    // split because "\00" would be read as a single octal escape.
    EXPECT_EQ(record.mid(354, 6), QByteArray("###\0"
                                             "0\0",
                                             6));
    EXPECT_EQ(record.mid(360), QByteArray(248, 'Z'));
    EXPECT_EQ(MeasurementArea::measurementText(record.constData()), "###");
}

struct Identification {
    const char* name;
    QByteArray field;
    QString text;
};

std::ostream& operator<<(std::ostream& out, const Identification& identification)
{
    return out << identification.name;
}

class CapteursLayoutIdentification : public ::testing::TestWithParam<Identification> {};

TEST_P(CapteursLayoutIdentification, ReadUpToTheTerminatorAndNeverPastTheField)
{
    QByteArray record(608, 'Z');
    // Replaces as many bytes as it inserts, so the record stays 608 bytes long and the 'Z' bytes
    // after the field remain.
    record.replace(4, GetParam().field.size(), GetParam().field);
    EXPECT_EQ(MeasurementArea::identificationText(record.constData()), GetParam().text);
}

// The unterminated case fills all 350 bytes, so reading one byte further would add a 'Z' from the
// measurement field.
INSTANTIATE_TEST_SUITE_P(
    Cases, CapteursLayoutIdentification,
    ::testing::Values(Identification{"Plain", QByteArray("Altimeter\0old", 13), QStringLiteral("Altimeter")},
                      Identification{"Empty", QByteArray("\0", 1), QString()},
                      Identification{"Utf8", QByteArray("Capteur d'humidit\xc3\xa9\0", 20),
                                     QStringLiteral(u"Capteur d'humidité")},
                      Identification{"FillsTheField", QByteArray(349, 'x') + '\0', QString(349, 'x')},
                      Identification{"Unterminated", QByteArray(350, 'x'), QString(350, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CapteursLayout, TextsLongerThanTheirFieldAreCutWithATerminator)
{
    // Two records long, so that a write running past the first record lands in the second and is
    // caught by the last check.
    QByteArray record(608 * 2, 'Z');
    MeasurementArea::writeIdentificationText(record.data(), QByteArray(400, 'i'));
    MeasurementArea::writeMeasurementText(record.data(), QByteArray(300, 'm').constData());

    EXPECT_EQ(record.mid(4, 350), QByteArray(349, 'i') + '\0');
    EXPECT_EQ(record.mid(354, 254), QByteArray(253, 'm') + '\0');
    EXPECT_EQ(record.mid(608), QByteArray(608, 'Z'));
}

}  // namespace
