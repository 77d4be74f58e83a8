#pragma once

// The chunk structure of a PNG file, checked before libpng decodes it: libpng writes its errors
// straight to standard error, so a file it would fail on never reaches it.

#include <QByteArray>
#include <QSize>

namespace kit {

enum class PngStructure {
    NotPng,         // no PNG signature
    DamagedHeader,  // the header chunk is missing, cut short, fails its check sum or holds impossible values
    Damaged,        // a chunk is cut short or a critical one fails its check sum, or no end chunk
    Sound,
};

struct PngLayout {
    PngStructure structure = PngStructure::NotPng;
    QSize size;  // from the header, when it is sound
};

// What the bytes hold as a PNG file. Ancillary chunks with a wrong check sum are sound: libpng
// skips them.
PngLayout checkPngStructure(const QByteArray& bytes);

}  // namespace kit
