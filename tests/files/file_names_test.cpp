#include "kit/files/file_names.h"

#include <gtest/gtest.h>

namespace {

// Every byte string comes back unchanged; valid UTF-8 reads as its characters.
TEST(FilesNames, BytesRoundTripAndUtf8ReadsAsText)
{
    const struct {
        QByteArray bytes;
        bool utf8;
    } cases[] = {
        {"plain.kcm", true},
        {"caf\xc3\xa9 \xf0\x9f\x98\x80.kcm", true},
        {"caf\xe9.kcm", false},               // Latin-1
        {"\xc0\xaf", false},                  // an overlong '/'
        {"\xed\xa0\x80", false},              // an encoded surrogate
        {"\xf4\x90\x80\x80", false},          // past U+10FFFF
        {"\xe2\x82", false},                  // cut short
        {"\xf0\x9f\x98\x80\xe9\xdc", false},  // a valid character, then stray bytes
        {QByteArray("\x80\xff\x00x", 4), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        const QString name = kit::nameFromBytes(c.bytes);
        EXPECT_EQ(kit::nameBytes(name), c.bytes);
        if (c.utf8) {
            EXPECT_EQ(name, QString::fromUtf8(c.bytes));
        }
    }
}

}  // namespace
