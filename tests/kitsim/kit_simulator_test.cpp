#include "kitsim/kit_simulator.h"
#include "tests/support/odd_files.h"
#include "kit/link/port_connection.h"
#include "tests/support/kitsim_program.h"
#include "tests/support/program_run.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

const Bytes readStatus = {0xAA, 0x00, 0x02, 0x01, 0xA0, 0x5C};
const Bytes readVm0 = {0xAA, 0x00, 0x02, 0x01, 0x80, 0x01, 0x7C};
const Bytes writeVm1Aa = {0xAA, 0x00, 0x03, 0x00, 0x01, 0x80, 0x00, 0x51};

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The PC's side of the line, sending raw bytes and collecting what comes back.
class KitsimLine : public ::testing::Test {
protected:
    void startKit(kitsim::SimulatorOptions options = {})
    {
        kit = std::make_unique<kitsim::KitSimulator>(std::move(options));
        ASSERT_TRUE(kit->start());
        ASSERT_TRUE(pc.OpenPort(kit->portPath()));
    }

    void send(const Bytes& bytes) { ASSERT_EQ(pc.writeBytes(bytes.data(), bytes.size()), long(bytes.size())); }

    // Collects replies until `count` bytes came or the kit has been quiet for a while.
    Bytes replies(std::size_t count)
    {
        Bytes got;
        for (int quiet = 0; got.size() < count && quiet < 20;) {
            std::uint8_t chunk[64];
            const long n = pc.readBytes(chunk, std::min<std::size_t>(sizeof chunk, count - got.size()));
            if (n <= 0) {
                ++quiet;
                continue;
            }
            got.insert(got.end(), chunk, chunk + n);
        }
        return got;
    }

    std::unique_ptr<kitsim::KitSimulator> kit;
    kit::PortConnection pc;
};

TEST_F(KitsimLine, AnswersEachFrameOnceAndIgnoresTheRest)
{
    kitsim::SimulatorOptions options;
    options.status = 0x4C;
    startKit(options);
    const Bytes badChecksum = {0xAA, 0x00, 0x02, 0x01, 0xA0, 0x5D};
    send(concat({{0x00, 0x13, 0x80}, badChecksum, {0x42}, readStatus, writeVm1Aa, readVm0, {0x55, 0x55}}));
    EXPECT_EQ(replies(9), (Bytes{0xAA, 0x4C, 0xB3, 0xAA, 0x00, 0xFF, 0xAA, 0x00, 0xFF}));
    EXPECT_EQ(replies(1), Bytes{});
    EXPECT_EQ(kit->frames().size(), 3u);
    EXPECT_EQ(kit->state().registers[0x01], 0xAA);
}

TEST_F(KitsimLine, FaultsHitTheChosenFrames)
{
    kitsim::SimulatorOptions options;
    options.status = 0x4C;
    options.faults = {{2, kitsim::FaultKind::Drop, 0}, {3, kitsim::FaultKind::Corrupt, 0}};
    startKit(options);
    send(readStatus);
    EXPECT_EQ(replies(3), (Bytes{0xAA, 0x4C, 0xB3}));
    send(readStatus);
    ASSERT_TRUE(kit->waitForFrames(2, 2s));
    EXPECT_EQ(replies(3), Bytes{});
    send(readStatus);
    EXPECT_EQ(replies(3), (Bytes{0xAA, 0x4C, 0xB2}));
    send(readStatus);
    EXPECT_EQ(replies(3), (Bytes{0xAA, 0x4C, 0xB3}));
}

TEST_F(KitsimLine, DelayedReplyStillComes)
{
    kitsim::SimulatorOptions options;
    options.faults = {{1, kitsim::FaultKind::Delay, 50}};
    startKit(options);
    send(readVm0);
    EXPECT_EQ(replies(3), (Bytes{0xAA, 0x00, 0xFF}));
}

TEST_F(KitsimLine, PacedLineAnswersTheSame)
{
    kitsim::SimulatorOptions options;
    options.paced = true;
    options.status = 0x4C;
    startKit(options);
    send(concat({readStatus, writeVm1Aa}));
    EXPECT_EQ(replies(6), (Bytes{0xAA, 0x4C, 0xB3, 0xAA, 0x00, 0xFF}));
    EXPECT_EQ(kit->state().registers[0x01], 0xAA);
}

TEST_F(KitsimLine, StateFileFollowsTheChip)
{
    QTemporaryDir folder;
    kitsim::SimulatorOptions options;
    options.statePath = folder.filePath("chip.json");
    options.status = 0x62;
    startKit(options);
    Bytes glyph = {0xAA, 0x00, 0x38, 0x20, 0x07};
    for (int i = 0; i < 54; ++i)
        glyph.push_back(static_cast<std::uint8_t>(i));
    glyph.push_back(0);
    std::uint8_t sum = 0;
    for (std::size_t i = 1; i + 1 < glyph.size(); ++i)
        sum += glyph[i];
    glyph.back() = static_cast<std::uint8_t>(0xFF - sum);
    // The glyph's bytes hold neither 0xAA nor 0x80, so the frame goes out as it is.
    ASSERT_NE(glyph.back(), 0xAA);
    ASSERT_NE(glyph.back(), 0x80);
    send(concat({writeVm1Aa, glyph}));
    EXPECT_EQ(replies(6).size(), 6u);

    QFile file(options.statePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject state = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(state["status"].toInt(), 0x62);
    EXPECT_EQ(state["registers"].toArray().size(), 128);
    EXPECT_EQ(state["registers"].toArray()[1].toInt(), 0xAA);
    EXPECT_EQ(state["codes"].toArray().size(), 480);
    EXPECT_EQ(state["attributes"].toArray().size(), 480);
    const QJsonArray glyphs = state["glyphs"].toArray();
    ASSERT_EQ(glyphs.size(), 256);
    EXPECT_EQ(glyphs[7].toArray().size(), 54);
    EXPECT_EQ(glyphs[7].toArray()[53].toInt(), 53);
    EXPECT_EQ(glyphs[6].toArray()[53].toInt(), 0);
}

// A kit that runs for long keeps only the last of what came in, and counts all of it.
TEST_F(KitsimLine, KeepsABoundedRecordOfTheLine)
{
    startKit();
    const int line = ::open(QFile::encodeName(kit->portPath()).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(line, 0);
    termios tio{};
    ASSERT_EQ(tcgetattr(line, &tio), 0);
    cfmakeraw(&tio);
    ASSERT_EQ(tcsetattr(line, TCSANOW, &tio), 0);
    // Bytes outside a frame are ignored, then come frames enough to fill the record twice over.
    const Bytes noise(kitsim::KitSimulator::keptBytes + 4096, 0x00);
    Bytes frames;
    for (std::size_t i = 0; i < 2 * kitsim::KitSimulator::keptFrames; ++i)
        frames.insert(frames.end(), readStatus.begin(), readStatus.end());
    for (const Bytes* part : {&noise, static_cast<const Bytes*>(&frames)}) {
        for (std::size_t sent = 0; sent < part->size();) {
            const ssize_t n = ::write(line, part->data() + sent, part->size() - sent);
            ASSERT_GT(n, 0) << std::strerror(errno);
            sent += std::size_t(n);
        }
    }
    EXPECT_TRUE(kit->waitForFrames(2 * kitsim::KitSimulator::keptFrames, 20s));
    ::close(line);
    EXPECT_EQ(kit->byteCount(), noise.size() + frames.size());
    EXPECT_EQ(kit->frameCount(), 2 * kitsim::KitSimulator::keptFrames);
    const Bytes kept = kit->received();
    ASSERT_EQ(kept.size(), kitsim::KitSimulator::keptBytes);
    // The last bytes: the end of the noise, then every frame.
    EXPECT_TRUE(std::equal(kept.end() - long(frames.size()), kept.end(), frames.begin()));
    EXPECT_TRUE(std::all_of(kept.begin(), kept.end() - long(frames.size()), [](std::uint8_t b) { return b == 0x00; }));
    EXPECT_EQ(kit->frames().size(), kitsim::KitSimulator::keptFrames);
}

// The program on its own: the first line is its port, and it answers there until stopped.
TEST(KitsimProgram, PrintsItsPortAndAnswersThere)
{
    QProcess program;
    const QString port = startKitsimProgram(program, KITSIM_PATH, {"--status", "0x4C", "--corrupt", "2"});
    ASSERT_TRUE(port.startsWith("/dev/")) << port.toStdString();
    {
        kit::PortConnection pc;
        ASSERT_TRUE(pc.OpenPort(port));
        for (const Bytes& expected : {Bytes{0xAA, 0x4C, 0xB3}, Bytes{0xAA, 0x4C, 0xB2}}) {
            ASSERT_EQ(pc.writeBytes(readStatus.data(), readStatus.size()), long(readStatus.size()));
            Bytes got;
            for (int tries = 0; got.size() < 3 && tries < 50; ++tries) {
                std::uint8_t chunk[3];
                const long n = pc.readBytes(chunk, 3 - got.size());
                ASSERT_GE(n, 0);
                got.insert(got.end(), chunk, chunk + n);
            }
            EXPECT_EQ(got, expected);
        }
    }
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

TEST(KitsimProgram, RejectsBadOptions)
{
    for (const QStringList& arguments :
         {QStringList{"--status", "300"}, QStringList{"--drop", "0"}, QStringList{"--delay-ms", "soon"},
          QStringList{"--no-such-option"}, QStringList{"stray"}}) {
        const ProgramRun run = RunProgram(KITSIM_PATH, arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.endsWith("\nTry 'krt2910-kitsim --help'.\n")) << run.err.toStdString();
    }
}

}  // namespace

namespace {

// A write of register 0x01 (Video Mode 1) with the value, which must need no escape.
Bytes writeVm1(std::uint8_t value)
{
    return {0xAA, 0x00, 0x03, 0x00, 0x01, value, static_cast<std::uint8_t>(0xFF - (0x03 + 0x01 + value))};
}

// Sends a frame over the line and collects the kit's three-byte reply, waiting for it as long as a
// busy machine may need.
Bytes exchangeFrame(kit::PortConnection& pc, const Bytes& frame)
{
    Bytes got;
    if (pc.writeBytes(frame.data(), frame.size()) != long(frame.size()))
        return got;
    const auto limit = std::chrono::steady_clock::now() + 10s;
    while (got.size() < 3 && std::chrono::steady_clock::now() < limit) {
        std::uint8_t chunk[3];
        const long n = pc.readBytes(chunk, 3 - got.size());
        if (n < 0)
            break;
        got.insert(got.end(), chunk, chunk + n);
    }
    return got;
}

// Reads what the program writes on standard error into `errors` until they hold the line `times`
// times (or ten seconds passed).
void readErrorsUntil(QProcess& program, QString& errors, const QString& line, int times)
{
    for (int waits = 0; errors.count(line) < times && waits < 100; ++waits) {
        program.waitForReadyRead(100);
        errors += QString::fromLocal8Bit(program.readAllStandardError());
    }
}

// The state file is checked at the start, as the picture is: one that cannot be written stops the
// simulator at once and says why.
TEST(KitsimProgram, StateFileThatCannotBeWrittenStopsTheStart)
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath("unread fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString full = folder.filePath("full");
    const bool withDevice = oddfiles::makeDevice(full, oddfiles::Device::Full);
    const struct {
        const char* what;
        QString path;
        std::optional<rlim_t> room;
        QString reason;
    } cases[] = {
        {"a missing folder", folder.filePath("missing/chip.json"), std::nullopt, std::strerror(ENOENT)},
        {"a full disk", folder.filePath("chip.json"), 0, std::strerror(EFBIG)},
        {"a full device", full, std::nullopt, std::strerror(ENOSPC)},
        {"a FIFO nobody reads", fifo, std::nullopt, "nobody reads it"},
    };
    for (const auto& c : cases) {
        if (c.path == full && !withDevice)
            continue;
        SCOPED_TRACE(c.what);
        ProgramInput input;
        input.fileSizeLimit = c.room;
        const ProgramRun run = RunProgram(KITSIM_PATH, {"--state", c.path}, input);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(
            run.err.startsWith("krt2910-kitsim: the state cannot be written to " + c.path + ": " + c.reason + "\n"))
            << run.err.toStdString();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A state FIFO whose reader takes the first state and then nothing more: the kit answers every
// frame all the same and ends when asked to.
TEST(KitsimProgram, StalledStateReaderNeitherStopsTheKitNorItsEnd)
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath("state fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    QProcess program;
    const QString port = startKitsimProgram(program, KITSIM_PATH, {"--state", fifo});
    ASSERT_FALSE(port.isEmpty());
    {
        kit::PortConnection pc;
        ASSERT_TRUE(pc.OpenPort(port));
        for (std::uint8_t value = 1; value <= 20; ++value)
            ASSERT_EQ(exchangeFrame(pc, writeVm1(value)), (Bytes{0xAA, 0x00, 0xFF})) << "frame " << int(value);
    }
    program.terminate();
    EXPECT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 0);
    char start[2] = {};
    EXPECT_EQ(::read(reader, start, 2), 2);
    EXPECT_EQ(QByteArray(start, 2), "{\"");
    ::close(reader);
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(5000);
    }
}

// A picture FIFO whose reader takes the first picture and then nothing more: the kit answers every
// frame all the same, and a signal ends it, the picture in hand given up after a second.
TEST(KitsimProgram, StalledPictureReaderNeitherStopsTheKitNorItsEnd)
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath("picture fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    QProcess program;
    const QString port = startKitsimProgram(program, KITSIM_PATH, {"--png", fifo, "--scale", "8"});
    ASSERT_FALSE(port.isEmpty());
    // The first picture is written before the port is printed; then the FIFO holds less than a picture.
    QByteArray first(1 << 20, '\0');
    const ssize_t firstSize = ::read(reader, first.data(), std::size_t(first.size()));
    ASSERT_GT(firstSize, 4096) << "a picture larger than the FIFO";
    ASSERT_TRUE(first.startsWith("\x89PNG"));
    ASSERT_EQ(::fcntl(reader, F_SETPIPE_SZ, 4096), 4096);
    {
        kit::PortConnection pc;
        ASSERT_TRUE(pc.OpenPort(port));
        for (std::uint8_t value = 1; value <= 20; ++value)
            ASSERT_EQ(exchangeFrame(pc, writeVm1(value)), (Bytes{0xAA, 0x00, 0xFF})) << "frame " << int(value);
    }
    program.terminate();
    EXPECT_TRUE(program.waitForFinished(10000)) << "the simulator ends with a picture it cannot write";
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(
        QString::fromLocal8Bit(program.readAllStandardError())
            .contains("krt2910-kitsim: the picture cannot be written to " + fifo + ": its reader takes nothing\n"));
    ::close(reader);
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(5000);
    }
}

// Outputs that stop taking writes while the kit runs: the kit answers on, and each says on standard
// error why it is not written, once for a run of failures and again once it failed after a write.
TEST(KitsimProgram, OutputsThatFailLaterAreToldOncePerRun)
{
    QTemporaryDir folder;
    QDir top(folder.path());
    ASSERT_TRUE(top.mkdir("state") && top.mkdir("picture"));
    const QString state = folder.filePath("state/chip.json");
    const QString picture = folder.filePath("picture/chip.png");
    QProcess program;
    const QString port = startKitsimProgram(program, KITSIM_PATH, {"--state", state, "--png", picture});
    ASSERT_FALSE(port.isEmpty());
    program.setReadChannel(QProcess::StandardError);
    const QString stateLine =
        "krt2910-kitsim: the state cannot be written to " + state + ": " + std::strerror(ENOENT) + "\n";
    const QString pictureLine =
        "krt2910-kitsim: the picture cannot be written to " + picture + ": " + std::strerror(ENOENT) + "\n";
    const auto takeAway = [&] { return top.rename("state", "state gone") && top.rename("picture", "picture gone"); };
    const auto putBack = [&] {
        return top.rename("state gone", "state") && QFile::remove(folder.filePath("picture gone/chip.png")) &&
               top.rename("picture gone", "picture");
    };
    QString errors;
    {
        kit::PortConnection pc;
        ASSERT_TRUE(pc.OpenPort(port));
        const Bytes acknowledged = {0xAA, 0x00, 0xFF};
        ASSERT_EQ(exchangeFrame(pc, writeVm1(1)), acknowledged);
        ASSERT_TRUE(takeAway());
        ASSERT_EQ(exchangeFrame(pc, writeVm1(2)), acknowledged);
        ASSERT_EQ(exchangeFrame(pc, writeVm1(3)), acknowledged);
        readErrorsUntil(program, errors, pictureLine, 1);
        EXPECT_EQ(errors.count(stateLine), 1) << errors.toStdString();

        ASSERT_TRUE(putBack());
        ASSERT_EQ(exchangeFrame(pc, writeVm1(4)), acknowledged);
        QFile written(state);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(QJsonDocument::fromJson(written.readAll()).object()["registers"].toArray()[1].toInt(), 4);
        for (int waits = 0; !QFile::exists(picture) && waits < 100; ++waits)
            std::this_thread::sleep_for(100ms);
        ASSERT_TRUE(QFile::exists(picture));

        ASSERT_TRUE(takeAway());
        ASSERT_EQ(exchangeFrame(pc, writeVm1(5)), acknowledged);
        readErrorsUntil(program, errors, stateLine, 2);
        readErrorsUntil(program, errors, pictureLine, 2);
    }
    EXPECT_EQ(errors.count(stateLine), 2) << errors.toStdString();
    EXPECT_EQ(errors.count(pictureLine), 2) << errors.toStdString();
    program.terminate();
    EXPECT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 0);
}

}  // namespace
