#pragma once

#include <QByteArray>
#include <QObject>
#include <QSharedMemory>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class SensorThread;

// A test with its own segment "NUV". TMPDIR points into a temporary folder for the test's
// duration: the segment's key file lives there, so the segment belongs to this test process and
// the processes it starts, and tests running side by side never meet. Sensors are made as
// children of owner and are stopped and waited for at the end of the test.
class CapteursSegmentTest : public ::testing::Test {
protected:
    static constexpr char filler = 'Z';

    void SetUp() override;
    void TearDown() override;

    // Creates the segment with every byte set to filler; false, with a failure noted, when it
    // cannot be created.
    [[nodiscard]] bool createSegment(qint64 size);
    QByteArray bytes();
    void writeBytes(qint64 offset, const QByteArray& bytes);
    // The NUL-terminated text at offset, at most 254 bytes.
    QByteArray textAt(qint64 offset);
    // Waits until the text at offset differs from before; false when it never does.
    bool waitForNewText(qint64 offset, const QByteArray& before);

    QObject owner;

private:
    QTemporaryDir dir;
    QByteArray savedTmpdir;
    bool hadTmpdir = false;
    std::unique_ptr<QSharedMemory> segment;
};

// Polls condition until it holds or ten seconds have passed.
bool waitUntil(const std::function<bool()>& condition);

// Asks the sensor to stop and waits until its thread has ended; false when it does not end.
bool stopAndWait(SensorThread& sensor);
