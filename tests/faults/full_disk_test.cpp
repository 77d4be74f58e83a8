// A disk that fills up while a font, a screen, a picture or the simulator's state is saved,
// made with the file size limit: the save fails and says why (a font or a screen in its one
// message), an older file of that name is kept as it was, a new name is not created, and
// nothing half-written is left beside it.
#include "kitsim/chip_state_json.h"
#include "kit/picture/picture_file.h"
#include "kit/display/kdm_file.h"
#include "tests/faults/fault_fixtures.h"
#include "kit/font/kcm_file.h"
#include "kit/messages/file_messages.h"
#include "tests/support/scripted_dialogs.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <memory>

namespace {

// Limits the size of every file this process writes for its lifetime; a write past the limit
// fails with EFBIG instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = bytes;
        applied = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool applied = false;

private:
    rlimit saved{};
    void (*oldHandler)(int) = nullptr;
};

struct Save {
    const char* what;
    const char* fileName;
    const char* message;
    // The writers that show a message say only whether they saved.
    std::function<kit::SaveResult(const QString&)> run;
};

TEST(FaultsFullDisk, SavesFailWholeAndSayWhy)
{
    auto font = std::make_unique<kit::CharacterPixelImage>();
    for (std::size_t i = 0; i < font->size(); ++i)
        (*font)[i] = static_cast<kit::PixelCode>(i % 3);
    kit::CellCodes codes{};
    kit::CellAttributeFlags attributes{};
    for (int i = 0; i < kit::PalCellCount; ++i) {
        codes[i] = static_cast<std::uint8_t>(i);
        attributes[i] = {std::uint8_t(i & 1), std::uint8_t(i >> 1 & 1), std::uint8_t(i >> 2 & 1)};
    }
    QImage picture(360, 288, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
    kitsim::ChipState state;
    const Save saves[] = {
        {"font", "font.kcm", "Error - Can't save to font data file: %1",
         [&](const QString& path) {
             return kit::SaveResult{kit::showFailure(kit::SaveCharacterPixels(*font, path)), {}};
         }},
        {"screen", "screen.kdm", "Error - Can't save to Display Memory data file: %1",
         [&](const QString& path) {
             return kit::SaveResult{
                 kit::showFailure(kit::SaveDisplayMemory(kit::VideoStandard::PAL, "font.kcm", codes, attributes, path)),
                 {}};
         }},
        {"picture", "chip.png", nullptr, [&](const QString& path) { return kit::writePicture(picture, path); }},
        {"state", "chip.json", nullptr, [&](const QString& path) { return kitsim::writeChipState(path, state); }},
    };
    // Full from the first byte, and full part of the way through.
    const rlim_t room[] = {0, 1000};
    const QByteArray old = "KRT2910\r\nthe file as it was before\r\n";
    for (const Save& save : saves) {
        for (const rlim_t bytes : room) {
            for (const bool existing : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << save.what << ", room " << bytes << (existing ? ", over a file" : ""));
                QTemporaryDir dir;
                const QString path = dir.filePath(save.fileName);
                if (existing) {
                    ASSERT_TRUE(kit::test::WriteFile(path, old));
                }
                ui::ScriptedDialogs dialogs;
                kit::SaveResult saved{true, {}};
                {
                    FileSizeLimit limit(bytes);
                    ASSERT_TRUE(limit.applied);
                    saved = save.run(path);
                }
                EXPECT_FALSE(saved.saved);
                if (save.message) {
                    EXPECT_EQ(dialogs.texts(), QStringList{QString(save.message).arg(path) + "\nFile too large."});
                } else {
                    EXPECT_EQ(dialogs.texts(), QStringList());
                    EXPECT_EQ(saved.reason, "File too large");
                }
                const QStringList expected = existing ? QStringList{save.fileName} : QStringList{};
                EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), expected);
                if (existing) {
                    EXPECT_EQ(kit::test::readFile(path), old);
                }
            }
        }
    }
}

}  // namespace
