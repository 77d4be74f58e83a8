// The builders' file loads and full redraws, each against a plain copy of the same bytes: the
// files read whole into memory, the finished picture's pixels copied.
#include "bench/bench_table.h"
#include "kit/display/kdm_file.h"
#include "kit/font/glyph_rendering.h"
#include "kit/font/kcm_file.h"
#include "tests/support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The count is odd, so the median is a run that took place: index 31 / 2 = 15 of the sorted times,
// with fifteen at or below it and fifteen at or above.
constexpr int runs = 31;

// A file that cannot be opened gives an empty array and no error. main calls this only once the
// loads of the same files have succeeded.
QByteArray readWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps the compiler from dropping work whose result is otherwise unused.
volatile std::size_t sink = 0;

double copySeconds(const QStringList& paths)
{
    // All the paths are read inside one timed run, so two paths give the time of both reads
    // together, not a median for each.
    return bench::medianSeconds(runs, [&] {
        for (const QString& path : paths)
            sink = sink + static_cast<std::size_t>(readWhole(path).size());
    });
}

double pixelCopySeconds(const QImage& picture)
{
    // Allocated and filled before the timing starts, so the runs measure the copy alone. The size
    // covers whole scan lines, with any padding at their ends.
    std::vector<uchar> copy(static_cast<std::size_t>(picture.sizeInBytes()));
    return bench::medianSeconds(runs, [&] {
        std::memcpy(copy.data(), picture.constBits(), copy.size());
        // Reading one copied byte into the volatile sink keeps the memcpy from being dropped. The
        // picture must have pixels: with a size of 0 there is no middle byte to read.
        sink = sink + copy[copy.size() / 2];
    });
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    ui::ScriptedDialogs dialogs;
    // The screen names its font by bare name, resolved against the working directory.
    if (!QDir::setCurrent(KRT2910_DEFAULT_FILES_DIR)) {
        std::fprintf(stderr, "no default files\n");
        return 1;
    }
    const QString fontFile = kit::DefaultFontFileName;
    const QString screenFile = kit::DefaultScreenFileName;

    static kit::CharacterPixelImage font{};
    bool ok = true;
    // After one failure the && skips the load in every later run, so the median would time
    // nothing. The check of ok below ends the program before such a figure is printed.
    const double fontLoad = bench::medianSeconds(runs, [&] { ok = ok && kit::LoadCharacterPixels(font, fontFile); });
    static kit::CharacterMemoryImage packed{};
    const double fontRead =
        bench::medianSeconds(runs, [&] { ok = ok && kit::ReadCharacterMemoryFile(packed, fontFile); });
    static kit::DisplayMemoryImage screen;
    static kit::CharacterPixelImage screenFont{};
    // This call is given a font to fill as well as the screen, which is why its row is set against
    // a read of both files.
    const double screenLoad =
        bench::medianSeconds(runs, [&] { ok = ok && kit::LoadDisplayMemory(screen, screenFont, screenFile); });
    kit::CellCodes codes{};
    kit::CellAttributeBytes attributes{};
    const double screenRead =
        bench::medianSeconds(runs, [&] { ok = ok && kit::ReadDisplayMemoryFile(codes, attributes, screenFile); });
    // A load counts as failed if it returned false or if a dialog was recorded while it ran.
    if (!ok || !dialogs.shown().empty()) {
        std::fprintf(stderr, "the default files did not load\n");
        return 1;
    }
    const double fontCopy = copySeconds({fontFile});
    const double screenCopy = copySeconds({screenFile});
    const double bothCopy = copySeconds({screenFile, fontFile});
    bench::printRow(".kcm load (LoadCharacterPixels)", fontLoad, "read the file whole", fontCopy);
    bench::printRow(".kcm load (ReadCharacterMemoryFile)", fontRead, "read the file whole", fontCopy);
    bench::printRow(".kdm load with its font (LoadDisplayMemory)", screenLoad, "read both files whole", bothCopy);
    bench::printRow(".kdm load (ReadDisplayMemoryFile)", screenRead, "read the file whole", screenCopy);

    QImage list = kit::newPicture(kit::CharacterListSize);
    const double listDraw = bench::medianSeconds(runs, [&] { kit::DrawCharacterList(list, font); });
    QImage display = kit::newPicture(kit::DisplayScreenSize);
    // Draws from the codes and the font that the timed screen load left behind, so it has to stay
    // after the check of ok.
    const double screenDraw =
        bench::medianSeconds(runs, [&] { kit::DrawDisplayScreen(display, screen.codes, screenFont); });
    bench::printRow("character list redraw", listDraw, "copy of its pixels", pixelCopySeconds(list),
                    QString("%1 x %2").arg(list.width()).arg(list.height()));
    bench::printRow("display screen redraw", screenDraw, "copy of its pixels", pixelCopySeconds(display),
                    QString("%1 x %2").arg(display.width()).arg(display.height()));
    return 0;
}
