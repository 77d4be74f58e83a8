/*
 * Owns the shared memory segment through which the host passes identification texts out and takes
 * measurement texts in. create must succeed before the other calls, since they use the attached
 * memory and the sensor count it sets. Every access to the records is made under the segment lock.
 */
#include "capteurs/host/host_segment.h"

#include "measurement_area.h"

#include <cstring>
#include <QCoreApplication>

HostSegment::HostSegment() : segment(QString::fromLatin1(MeasurementArea::segmentKey))
{
}

bool HostSegment::create(int count)
{
    const qint64 size = MeasurementArea::segmentSize(count);
    if (!segment.create(int(size)) && segment.error() == QSharedMemory::AlreadyExists) {
        // The segment goes away when its last user detaches, unless another process holds it.
        if (segment.attach())
            segment.detach();
        // If another process is still attached, the segment survives the detach and this second
        // attempt fails with AlreadyExists again, which selects the "in use" text below.
        segment.create(int(size));
    }
    if (!segment.isAttached()) {
        error = segment.error() == QSharedMemory::AlreadyExists
                    ? QCoreApplication::translate("capteurs::Host",
                                                  "the shared memory segment %1 is in use by another process")
                          .arg(segment.key())
                    : segment.errorString();
        return false;
    }
    sensorCount = count;
    segment.lock();
    std::memset(segment.data(), 0, size_t(size));
    segment.unlock();
    return true;
}

QString HostSegment::errorText() const
{
    return error;
}

void HostSegment::writeIdentificationText(int no, const QByteArray& text)
{
    segment.lock();
    MeasurementArea::writeIdentificationText(MeasurementArea::record(segment.data(), no), text);
    segment.unlock();
}

// One lock spans the whole loop, so the texts form a single snapshot, ordered by sensor number.
QList<QByteArray> HostSegment::measurementTexts()
{
    QList<QByteArray> texts;
    segment.lock();
    for (int no = 0; no < sensorCount; ++no)
        texts.append(MeasurementArea::measurementText(MeasurementArea::record(segment.constData(), no)));
    segment.unlock();
    return texts;
}
