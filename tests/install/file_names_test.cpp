/*
 * Checks that file names keep their bytes on the way through QString and manifest text, valid
 * UTF-8 or not, and that user texts are read from either encoding.
 */
#include "install/core/manifest/file_names.h"

#include <gtest/gtest.h>

namespace {

using namespace install;

TEST(InstallFileNames, EveryNameRoundTripsAndUtf8ReadsAsText)
{
    const struct {
        const char* what;
        QByteArray bytes;
        // Left empty where the bytes are not valid UTF-8; those rows check only that the bytes
        // come back unchanged.
        QString utf8Text;
    } cases[] = {
        {"ASCII", "KRT2910", "KRT2910"},
        {"UTF-8", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x99\x82",
         QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x99\x82")},
        {"Latin-1", "caf\xE9", {}},
        {"a lone continuation byte", "a\x80z", {}},
        {"an overlong form", "\xC0\xAF", {}},
        {"an encoded surrogate", "\xED\xA0\x80", {}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {}},
        {"a cut sequence", "x\xE2\x82", {}},
        {"0xFF", "\xFF\xFE", {}},
    };
    for (const auto& c : cases) {
        const QString name = fileNameFromBytes(c.bytes);
        EXPECT_EQ(fileNameBytes(name), c.bytes) << c.what;
        if (!c.utf8Text.isEmpty()) {
            EXPECT_EQ(name, c.utf8Text) << c.what;
        }
        // fromLatin1 turns each byte into one character, the form in which this function takes
        // manifest text.
        EXPECT_EQ(fileNameBytes(fileNameFromManifest(QString::fromLatin1(c.bytes))), c.bytes) << c.what;
    }
}

TEST(InstallFileNames, UserTextsOfTheManifest)
{
    EXPECT_EQ(userTextFromManifest(QString::fromLatin1("Torva \xC3\x89VKIT")), "Torva \u00C9VKIT");
    EXPECT_EQ(userTextFromManifest(QString::fromLatin1("Torva \xC9VKIT")), "Torva \u00C9VKIT");
    // Written as UTF-8, one character for each byte: U+00C9 becomes C3 89, even if it was read
    // from the single byte C9.
    EXPECT_EQ(manifestTextOf("Torva \u00C9VKIT"), QString::fromLatin1("Torva \xC3\x89VKIT"));
}

}  // namespace
