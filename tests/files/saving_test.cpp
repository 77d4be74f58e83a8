// Every save of the kit (font, screen, picture, the simulator's state) handles whatever is
// already under the name: a regular file or a new name is replaced whole, a link keeps pointing
// where it did, a device or a FIFO is written and left in place, a folder is refused.
#include "kitsim/chip_state_json.h"
#include "kitsim/kit_simulator.h"
#include "tests/support/odd_files.h"
#include "kit/picture/picture_file.h"
#include "tests/support/scripted_dialogs.h"
#include "kit/display/kdm_file.h"
#include "kit/font/kcm_file.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <memory>

namespace {

using oddfiles::kindOf;

// Puts four save functions behind one bool call, so that one loop can check the same rule on all
// of them. A save to the plain name "reference" gives the bytes to expect, and saves through other
// kinds of names are compared with it; that works because a saver writes the same fixed data on
// every call. Refused saves are judged by the false result and by what is still on disk. The last
// test goes through a running simulator instead, whose picture and state paths lead to FIFOs.
struct Saver {
    const char* what;
    std::function<bool(const QString&)> save;
};

// The lambdas outlive this function, so they hold their data by value; the font is shared through
// a pointer, so copying a Saver does not copy the pixels.
std::vector<Saver> savers()
{
    auto font = std::make_shared<kit::CharacterPixelImage>();
    for (std::size_t i = 0; i < font->size(); ++i)
        (*font)[i] = static_cast<kit::PixelCode>(i % 3);
    kit::CellCodes codes{};
    kit::CellAttributeFlags attributes{};
    // The cast keeps the low eight bits, so the codes start again at 0 after cell 255.
    for (int i = 0; i < kit::PalCellCount; ++i)
        codes[i] = static_cast<std::uint8_t>(i);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    kitsim::ChipState state;
    state.status = 0x42;
    return {
        {"font", [font](const QString& path) { return bool(kit::SaveCharacterPixels(*font, path)); }},
        {"screen",
         [codes, attributes](const QString& path) {
             return bool(kit::SaveDisplayMemory(kit::VideoStandard::PAL, "font.kcm", codes, attributes, path));
         }},
        {"picture", [picture](const QString& path) { return kit::writePicture(picture, path).saved; }},
        {"state", [state](const QString& path) { return kitsim::writeChipState(path, state).saved; }},
    };
}

// A file that cannot be opened reads as empty.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Nothing half-written is left beside the saved names.
QStringList leftovers(const QString& folder)
{
    // The pattern picks names starting with a dot, which are listed only with QDir::Hidden.
    return QDir(folder).entryList(QStringList{".*"}, QDir::Files | QDir::Hidden | QDir::System);
}

class FilesSaving : public testing::Test {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    ui::ScriptedDialogs dialogs;
};

TEST_F(FilesSaving, ARegularFileOrANewNameIsReplacedWhole)
{
    for (const Saver& saver : savers()) {
        SCOPED_TRACE(saver.what);
        ASSERT_TRUE(saver.save(path("reference")));
        const QByteArray expected = contents(path("reference"));

        ASSERT_TRUE(saver.save(path("new")));
        EXPECT_EQ(kindOf(path("new")), 'f');
        EXPECT_EQ(contents(path("new")), expected);

        QFile old(path("old"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("a longer file that was here before the save, longer than some of the saves");
        // Closed first so that the old bytes are in the file before the save replaces it.
        old.close();
        // A newly made file is unlikely to get the mode 0640 by itself, so a replacement that lost
        // the old mode would show.
        ASSERT_EQ(::chmod(QFile::encodeName(path("old")).constData(), 0640), 0);
        ASSERT_TRUE(saver.save(path("old")));
        EXPECT_EQ(contents(path("old")), expected);
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path("old")).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0640u) << "the replaced file keeps its mode";
        EXPECT_EQ(leftovers(folder.path()), QStringList());
    }
}

TEST_F(FilesSaving, ALinkKeepsPointingWhereItDid)
{
    QDir(folder.path()).mkdir("target folder");
    for (const Saver& saver : savers()) {
        SCOPED_TRACE(saver.what);
        ASSERT_TRUE(saver.save(path("reference")));
        const QByteArray expected = contents(path("reference"));
        // The second target does not exist, so the link dangles and the save has to create the
        // file it points to.
        for (const char* target : {"target folder/old", "target folder/not yet there"}) {
            SCOPED_TRACE(target);
            QFile::remove(path(target));
            // Removes the link itself and not its target; symlink() fails when the name is already
            // taken.
            QFile::remove(path("link"));
            if (QByteArray(target).endsWith("old")) {
                QFile old(path(target));
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("old");
            }
            ASSERT_EQ(::symlink(target, QFile::encodeName(path("link")).constData()), 0);
            ASSERT_TRUE(saver.save(path("link")));
            EXPECT_EQ(kindOf(path("link")), 'l');
            EXPECT_EQ(QFile::symLinkTarget(path("link")), path(target));
            EXPECT_EQ(contents(path(target)), expected);
            // The target's folder is checked, since the file being replaced is there and not
            // beside the link.
            EXPECT_EQ(leftovers(path("target folder")), QStringList());
        }
    }
}

TEST_F(FilesSaving, AFifoOrADeviceIsWrittenAndLeftInPlace)
{
    for (const Saver& saver : savers()) {
        SCOPED_TRACE(saver.what);
        ASSERT_TRUE(saver.save(path("reference")));
        const QByteArray expected = contents(path("reference"));

        // A FIFO has to have a reader before the save, or it is refused, as the next test shows.
        oddfiles::FifoReader reader(path("fifo"));
        ASSERT_TRUE(reader.ready());
        EXPECT_TRUE(saver.save(path("fifo")));
        EXPECT_EQ(reader.finish(), expected);
        EXPECT_EQ(kindOf(path("fifo")), 'p');
        // The name is freed for the next saver's reader.
        QFile::remove(path("fifo"));

        if (oddfiles::makeNullDevice(path("null"))) {
            EXPECT_TRUE(saver.save(path("null")));
            EXPECT_EQ(kindOf(path("null")), 'c');
            QFile::remove(path("null"));
        }
        EXPECT_EQ(leftovers(folder.path()), QStringList());
    }
}

TEST_F(FilesSaving, FoldersAndFifosNobodyReadsAreRefused)
{
    QDir(folder.path()).mkdir("folder");
    ASSERT_EQ(::symlink("folder", QFile::encodeName(path("link to folder")).constData()), 0);
    // With no reader a blocking open for writing would wait for ever, so the save has to fail
    // instead.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("unread fifo")).constData(), 0600), 0);
    for (const Saver& saver : savers()) {
        SCOPED_TRACE(saver.what);
        for (const char* name : {"folder", "link to folder", "unread fifo"}) {
            SCOPED_TRACE(name);
            EXPECT_FALSE(saver.save(path(name)));
        }
        EXPECT_EQ(kindOf(path("folder")), 'd');
        EXPECT_EQ(kindOf(path("link to folder")), 'l');
        EXPECT_EQ(kindOf(path("unread fifo")), 'p');
        // A folder must not be taken as a place to put the file in.
        EXPECT_TRUE(QDir(path("folder")).isEmpty());
        EXPECT_EQ(leftovers(folder.path()), QStringList());
    }
}

// The simulator's picture and state go into FIFOs that stay FIFOs.
TEST_F(FilesSaving, TheSimulatorWritesItsOutputsIntoFifos)
{
    oddfiles::FifoReader pictures(path("picture fifo"));
    oddfiles::FifoReader states(path("state fifo"));
    ASSERT_TRUE(pictures.ready() && states.ready());
    {
        // The block ends the simulator before finish() asks for what the readers received.
        kitsim::SimulatorOptions options;
        options.picturePath = path("picture fifo");
        options.statePath = path("state fifo");
        kitsim::KitSimulator kit(options);
        ASSERT_TRUE(kit.start());
        kit.stop();
    }
    // Only the start is compared: the PNG signature and the state's first key.
    EXPECT_TRUE(pictures.finish().startsWith("\x89PNG\r\n"));
    EXPECT_TRUE(states.finish().startsWith("{\"status\":"));
    EXPECT_EQ(kindOf(path("picture fifo")), 'p');
    EXPECT_EQ(kindOf(path("state fifo")), 'p');
}

}  // namespace
