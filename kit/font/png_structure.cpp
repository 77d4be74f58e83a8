/*
 * Walks a PNG file's chunks without decoding the image and says how far the file holds together.
 * The header is checked first, because the picture size is taken from it; then the walk goes from
 * chunk to chunk until IEND or the first fault. A chunk's data is not touched before its length
 * has been compared with the bytes left.
 */
#include "kit/font/png_structure.h"

#include <array>
#include <cstdint>

namespace kit {

namespace {

const QByteArray Signature("\x89PNG\r\n\x1A\n", 8);
constexpr int ChunkFrame = 12;  // length, type and check sum around the data
constexpr int HeaderLength = 13;

// The byte at an offset the caller has checked.
unsigned Byte(const QByteArray& bytes, qint64 at)
{
    // Through unsigned char, or where char is signed a byte from 0x80 up would come out negative
    // and spoil the shifts in bigEndian32.
    return static_cast<unsigned char>(bytes.constData()[at]);
}

std::uint32_t bigEndian32(const QByteArray& bytes, qint64 at)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | Byte(bytes, at + i);
    return value;
}

std::uint32_t Crc32(const char* data, qint64 size)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = c & 1 ? 0xEDB88320 ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFF;
    for (qint64 i = 0; i < size; ++i)
        crc = table[(crc ^ static_cast<unsigned char>(data[i])) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Whether the chunk at the offset fails its check sum (over its type and data).
bool crcFails(const QByteArray& bytes, qint64 at, std::uint32_t length)
{
    // The caller must have checked that the whole chunk lies within the bytes.
    return Crc32(bytes.constData() + at + 4, 4 + qint64(length)) != bigEndian32(bytes, at + 8 + length);
}

bool isSoundHeader(const QByteArray& bytes)
{
    const qint64 at = Signature.size();
    // The size test must come first: 8 + 12 + 13 = 33 bytes cover every read below.
    if (bytes.size() < at + ChunkFrame + HeaderLength || bigEndian32(bytes, at) != HeaderLength ||
        bytes.mid(at + 4, 4) != "IHDR" || crcFails(bytes, at, HeaderLength))
        return false;
    const std::uint32_t width = bigEndian32(bytes, at + 8), height = bigEndian32(bytes, at + 12);
    const unsigned depth = Byte(bytes, at + 16), colour = Byte(bytes, at + 17);
    const bool depthFits = (colour == 0 && (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16)) ||
                           (colour == 3 && (depth == 1 || depth == 2 || depth == 4 || depth == 8)) ||
                           ((colour == 2 || colour == 4 || colour == 6) && (depth == 8 || depth == 16));
    // The upper limit of 0x7FFFFFFF also lets both sizes fit the int of QSize.
    return width >= 1 && width <= 0x7FFFFFFF && height >= 1 && height <= 0x7FFFFFFF && depthFits &&
           Byte(bytes, at + 18) == 0 && Byte(bytes, at + 19) == 0 && Byte(bytes, at + 20) <= 1;
}

}  // namespace

PngLayout checkPngStructure(const QByteArray& bytes)
{
    PngLayout layout;
    if (!bytes.startsWith(Signature))
        return layout;
    if (!isSoundHeader(bytes)) {
        layout.structure = PngStructure::DamagedHeader;
        return layout;
    }
    const qint64 at = Signature.size();
    layout.size = QSize(int(bigEndian32(bytes, at + 8)), int(bigEndian32(bytes, at + 12)));
    // Holds for the early returns in the loop and for running out of chunks before IEND.
    layout.structure = PngStructure::Damaged;
    for (qint64 chunk = at; bytes.size() - chunk >= ChunkFrame;) {
        const std::uint32_t length = bigEndian32(bytes, chunk);
        if (length > 0x7FFFFFFF || qint64(length) > bytes.size() - chunk - ChunkFrame)
            return layout;
        // Bit 0x20 is the lower-case bit of the type's first letter: clear in "IDAT", critical;
        // set in "tEXt", ancillary.
        const bool critical = (Byte(bytes, chunk + 4) & 0x20) == 0;
        if (critical && crcFails(bytes, chunk, length))
            return layout;
        // IEND is critical, so its check sum has passed by here; bytes after it are not looked at.
        if (bytes.mid(chunk + 4, 4) == "IEND") {
            layout.structure = PngStructure::Sound;
            return layout;
        }
        chunk += ChunkFrame + qint64(length);
    }
    return layout;
}

}  // namespace kit
