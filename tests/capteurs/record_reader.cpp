// Prints the measurement texts of the first N records of the segment "NUV", one per line, read
// under the segment lock: a second process reading what the sensors wrote.
#include <QCoreApplication>
#include <QSharedMemory>
#include <QTextStream>

#include <cstring>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    bool ok = false;
    const int count = argc == 2 ? QByteArray(argv[1]).toInt(&ok) : 0;
    if (!ok || count < 1) {
        err << "Usage: capteurs_record_reader RECORDS" << Qt::endl;
        return 2;
    }
    QSharedMemory segment(QStringLiteral("NUV"));
    if (!segment.attach(QSharedMemory::ReadOnly)) {
        err << segment.errorString() << Qt::endl;
        return 1;
    }
    if (segment.size() < 608 * count) {
        err << "the segment holds " << segment.size() << " bytes" << Qt::endl;
        return 1;
    }
    QList<QByteArray> texts;
    segment.lock();
    for (int no = 0; no < count; ++no) {
        const char* text = static_cast<const char*>(segment.constData()) + 608 * no + 354;
        texts.append(QByteArray(text, int(strnlen(text, 254))));
    }
    segment.unlock();
    for (const QByteArray& text : texts)
        out << text << '\n';
    return 0;
}
