/*
 * Gives a test its own shared memory segment and takes it away again at the end. SetUp moves
 * TMPDIR into a temporary folder before any segment is opened, because the place of the key file
 * follows from it. The accessors hold the segment lock while they copy bytes in or out, and they
 * need a successful createSegment first. TearDown ends the sensor threads, then drops the segment,
 * and puts TMPDIR back last.
 */
#include "tests/capteurs/segment_fixture.h"

#include "sensor_thread.h"

#include <QDeadlineTimer>
#include <QThread>

#include <cstdlib>
#include <cstring>

void CapteursSegmentTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    hadTmpdir = qEnvironmentVariableIsSet("TMPDIR");
    savedTmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", dir.path().toLocal8Bit());
    ASSERT_TRUE(QSharedMemory(QStringLiteral("NUV")).nativeKey().startsWith(dir.path()))
        << "the segment's key must lie in the test's own folder";
}

void CapteursSegmentTest::TearDown()
{
    // Deleting a QThread that still runs aborts the process, so each sensor must have ended before
    // qDeleteAll.
    for (SensorThread* sensor : owner.findChildren<SensorThread*>())
        EXPECT_TRUE(stopAndWait(*sensor));
    qDeleteAll(owner.children());
    segment.reset();
    // A segment left behind by a killed child process goes away with its last attachment.
    QSharedMemory leftover(QStringLiteral("NUV"));
    if (leftover.attach())
        leftover.detach();
    if (hadTmpdir)
        qputenv("TMPDIR", savedTmpdir);
    else
        qunsetenv("TMPDIR");
}

bool CapteursSegmentTest::createSegment(qint64 size)
{
    segment = std::make_unique<QSharedMemory>(QStringLiteral("NUV"));
    if (!segment->create(int(size)) && segment->error() == QSharedMemory::AlreadyExists) {
        // A segment that a crashed test left behind under the same system key.
        if (segment->attach())
            segment->detach();
        segment->create(int(size));
    }
    if (!segment->isAttached()) {
        ADD_FAILURE() << segment->errorString().toStdString();
        return false;
    }
    segment->lock();
    std::memset(segment->data(), filler, size_t(size));
    segment->unlock();
    return true;
}

QByteArray CapteursSegmentTest::bytes()
{
    segment->lock();
    const QByteArray copy(static_cast<const char*>(segment->constData()), segment->size());
    segment->unlock();
    return copy;
}

void CapteursSegmentTest::writeBytes(qint64 offset, const QByteArray& bytes)
{
    segment->lock();
    std::memcpy(static_cast<char*>(segment->data()) + offset, bytes.constData(), size_t(bytes.size()));
    segment->unlock();
}

QByteArray CapteursSegmentTest::textAt(qint64 offset)
{
    segment->lock();
    const char* text = static_cast<const char*>(segment->constData()) + offset;
    // A field full of filler has no NUL, so the copy stops at 254 bytes; a test can therefore
    // compare an untouched field with 254 fillers.
    const QByteArray copy(text, int(qstrnlen(text, 254)));
    segment->unlock();
    return copy;
}

bool CapteursSegmentTest::waitForNewText(qint64 offset, const QByteArray& before)
{
    return waitUntil([&] { return textAt(offset) != before; });
}

bool waitUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(10000);
    while (!condition()) {
        // The condition is tried before the deadline is looked at, so one that already holds
        // succeeds without a sleep.
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
    return true;
}

bool stopAndWait(SensorThread& sensor)
{
    sensor.stop();
    return sensor.wait(10000);
}
