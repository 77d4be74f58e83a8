// Every form and dialog of KRT2910 and Install at 96, 120, 144 and 192 DPI: each text fits its
// control, each control stays inside its parent, no control overlaps a sibling that it does
// not overlap at 96 DPI, and the chip preview fits its screen at its largest scale. The forms are walked by form-walk
// under the offscreen platform.
#include "tests/support/program_run.h"

#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// Runs form-walk once per DPI as a separate process, sorts its tab-separated lines into lists of
// faults, and expects those lists to be empty. walkAt starts the process and fills a Walk, and the
// parameterized test judges it. The lists hold ready-made messages, while overlaps hold bare keys
// that can be compared between two walks. The 96 DPI walk is the reference for overlaps, so it is
// made once and shared by the parameters that run in one process.
struct Walk {
    QStringList states;
    QStringList textsCut;
    QStringList outside;
    QSet<QString> overlaps;
    QStringList captionsCut;
    QStringList offScreen;
    QString error;
};

// The DPI reaches form-walk through its environment, so each DPI needs a process of its own. A
// failed run gives a Walk with only error set; its empty lists would look like a perfect result,
// so callers must check error first.
Walk walkAt(int dpi)
{
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // One empty folder stands in for both the sysfs root and the device folder, so the ports of
    // the machine running the test cannot change what the forms show.
    QTemporaryDir noPorts;
    ProgramInput input;
    input.environment.insert("QT_FONT_DPI", QString::number(dpi));
    input.environment.insert("QT_QPA_PLATFORM", "offscreen");
    input.environment.insert("XDG_RUNTIME_DIR", runtime.path());
    input.environment.insert("KRT2910_SYSFS_ROOT", noPorts.path());
    input.environment.insert("KRT2910_DEVICE_FOLDER", noPorts.path());
    const ProgramRun run = RunProgram(FORM_WALK, {KIT_DATA_DIR}, input);

    Walk walk;
    if (run.exitCode != 0) {
        walk.error = QString("form-walk ended with %1: %2").arg(run.exitCode).arg(run.err);
        return walk;
    }
    QString state;
    for (const QString& line : run.out.split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split('\t');
        if (f[0] == "state") {
            state = f.value(1);
            walk.states << state;
        } else if (f[0] == "control" && f.size() == 8) {
            if (f[3] != "1")
                walk.textsCut << QString("%1: %2 \"%3\" needs %4, has %5").arg(state, f[1], f[2], f[4], f[5]);
            if (f[6] != "1")
                walk.outside << QString("%1: %2 \"%3\" at %4").arg(state, f[1], f[2], f[7]);
        } else if (f[0] == "overlap" && f.size() == 3) {
            // The key has no geometry in it: positions differ with the DPI, but the state and the
            // two paths stay the same, which makes the set difference in the test meaningful.
            walk.overlaps << state + ": " + f[1] + " and " + f[2];
        } else if (f[0] == "caption" && f.size() == 6 && f[2] != "1") {
            walk.captionsCut << QString("%1: \"%2\" needs %3, has %4").arg(f[1], f[5], f[3], f[4]);
        } else if (f[0] == "screen" && f.size() == 5 && f[2] != "1") {
            walk.offScreen << QString("%1: %2 on a screen of %3").arg(f[1], f[3], f[4]);
        }
    }
    return walk;
}

const Walk& walkAtDesignDpi()
{
    static const Walk walk = walkAt(96);
    return walk;
}

class UiFormsAtDpi : public ::testing::TestWithParam<int> {};

TEST_P(UiFormsAtDpi, TextsFitAndControlsKeepTheirPlaces)
{
    const Walk& design = walkAtDesignDpi();
    ASSERT_TRUE(design.error.isEmpty()) << design.error.toStdString();
    const Walk walk = GetParam() == 96 ? design : walkAt(GetParam());
    ASSERT_TRUE(walk.error.isEmpty()) << walk.error.toStdString();

    // The order is that in which form-walk prints its states, Install first. Comparing the whole
    // list also catches a walk that stopped short or skipped a form, which would otherwise pass
    // with empty fault lists.
    const QStringList forms = {"install window: install mode",
                               "install window: install mode, diagnostics",
                               "install window: remove mode",
                               "install window: remove mode, diagnostics",
                               "kit main window: controls",
                               "kit main window: display builder",
                               "kit main window: display builder, last cell selected",
                               "kit main window: character builder, glyph 4A selected",
                               "kit main window: register access",
                               "kit chip preview",
                               "kit chip preview, largest scale",
                               "kit connection dialog",
                               "kit character picker",
                               "kit progress dialog",
                               "kit test registers dialog",
                               "kit timed dialog",
                               "kit access code prompt"};
    EXPECT_EQ(walk.states.join('\n').toStdString(), forms.join('\n').toStdString());
    EXPECT_TRUE(walk.textsCut.isEmpty()) << walk.textsCut.join('\n').toStdString();
    EXPECT_TRUE(walk.captionsCut.isEmpty()) << walk.captionsCut.join('\n').toStdString();
    EXPECT_TRUE(walk.offScreen.isEmpty()) << walk.offScreen.join('\n').toStdString();
    EXPECT_TRUE(walk.outside.isEmpty()) << walk.outside.join('\n').toStdString();
    // Only overlaps absent at 96 DPI count, so for the 96 parameter this is empty by construction.
    // The set has no fixed order; sorting keeps the failure message stable.
    QStringList newOverlaps = (walk.overlaps - design.overlaps).values();
    newOverlaps.sort();
    EXPECT_TRUE(newOverlaps.isEmpty()) << newOverlaps.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Dpi, UiFormsAtDpi, ::testing::Values(96, 120, 144, 192),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
