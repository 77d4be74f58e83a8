/*
 * Builds the message text and font file that the fault tests compare against or upload, and reads
 * and writes whole files for them.
 */
#include "tests/faults/fault_fixtures.h"

#include <QFile>

namespace kit::test {

QString chipAccessText(const QString& firstLine)
{
    return firstLine +
           "\n\nMake certain:\n     1. The EVKit is connected to Serial Port\n     2. The EVkit is powered (LED should "
           "be on)\n     3. The EVKit is not running in Demo Mode.\n\nPolling of status register has been canceled.";
}

QByteArray patternFontFile()
{
    QByteArray text = "KRT2910\r\n";
    for (int g = 0; g < 256; ++g) {
        for (int k = 0; k < 54; ++k) {
            // Byte 2 of glyph 9 is (63 + 2) & 0xFF = 65, written as 01000001.
            const int value = k == 0 ? 0xAA : k == 1 ? 0x80 : (g * 7 + k) & 0xFF;
            text += QByteArray::number(value, 2).rightJustified(8, '0') + "\r\n";
        }
        // Ten filler lines after the 54 data lines make 64 lines per glyph.
        for (int filler = 0; filler < 10; ++filler)
            text += "01010101\r\n";
    }
    return text;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace kit::test
