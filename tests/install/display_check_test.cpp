/*
 * Checks when the program refuses to start for want of a display, first through
 * missingDisplayMessage with given arguments and settings, then by running the program itself.
 */
#include "install/core/system/display_check.h"
#include "tests/install/redirected_locations.h"

#include "tests/support/program_run.h"

#include <gtest/gtest.h>

namespace {

using install::missingDisplayMessage;

const QString noDisplay = "Install needs a graphical display, and DISPLAY is not set.\n"
                          "Start it from a desktop session (or set DISPLAY).";

TEST(InstallDisplayCheck, OnlyTheDefaultX11PlatformWithoutDisplayIsRefused)
{
    const struct {
        const char* what;
        QList<QByteArray> arguments;
        QByteArray platform;
        QByteArray display;
        QByteArray waylandDisplay;
        // A row is refused when the platform is empty or xcb, DISPLAY is empty and no platform or
        // display option is given. A Wayland session helps only while the platform is left open,
        // not when xcb is chosen.
        bool refused;
    } cases[] = {
        {"nothing set", {}, "", "", "", true},
        {"xcb chosen", {}, "xcb", "", "", true},
        {"xcb chosen in a Wayland session", {}, "xcb", "", "wayland-0", true},
        {"a display", {}, "", ":0", "", false},
        {"a Wayland session", {}, "", "", "wayland-0", false},
        {"another platform", {}, "offscreen", "", "", false},
        {"a platform option", {"-platform", "offscreen"}, "", "", "", false},
        {"a display option", {"--display", ":1"}, "", "", "", false},
        {"a manifest path", {"/d/Uninst.ini"}, "", "", "", true},
    };
    for (const auto& c : cases) {
        const auto message = missingDisplayMessage(c.arguments, c.platform, c.display, c.waylandDisplay);
        // No message and an empty one compare alike here, so a row that is not refused expects an
        // empty text.
        EXPECT_EQ(message.value_or(QString()), c.refused ? noDisplay : QString()) << c.what;
    }
}

TEST(InstallDisplayCheck, ProgramWithoutADisplaySaysSoInsteadOfAborting)
{
    install::test::RedirectedLocations dir;
    // Emptied so that the program meets the same state as the "nothing set" row above.
    dir.set("DISPLAY", "");
    dir.set("WAYLAND_DISPLAY", "");
    dir.set("QT_QPA_PLATFORM", "");
    const ProgramRun run = RunProgram(INSTALL_PROGRAM, {});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, noDisplay + '\n');
}

}  // namespace
