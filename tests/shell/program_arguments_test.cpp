// KRT2910's command line once Qt has taken its own options.
#include "kit/shell/program_arguments.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

// Feeds argument lists to parseProgramArguments and checks the kind, file and error of each result
// against a table, in which a refused command line has kind None, an empty file and a message
// naming what was wrong.
TEST(ShellProgramArguments, OneFontOrScreenAtMostAndNoOptions)
{
    using Kind = ProgramArguments::FileKind;
    struct Case {
        QStringList arguments;
        Kind kind;
        QString file;
        QString error;
    };
    // The extension is matched without regard to case, but the file name keeps its spelling. After
    // "--" a leading dash no longer marks an option, so "-odd.kdm" is a screen. An unknown option
    // is reported even when a font name stands before or after it.
    const Case cases[] = {
        {{}, Kind::None, "", ""},
        {{"font.kcm"}, Kind::Font, "font.kcm", ""},
        {{"/disk/FONT.KCM"}, Kind::Font, "/disk/FONT.KCM", ""},
        {{"screen.kdm"}, Kind::Screen, "screen.kdm", ""},
        {{"Screen.Kdm"}, Kind::Screen, "Screen.Kdm", ""},
        {{"--", "-odd.kdm"}, Kind::Screen, "-odd.kdm", ""},
        {{"notes.txt"}, Kind::None, "", "notes.txt: neither a font (.kcm) nor a screen (.kdm)"},
        {{"kcm"}, Kind::None, "", "kcm: neither a font (.kcm) nor a screen (.kdm)"},
        {{"a.kcm", "b.kdm"}, Kind::None, "", "one file at most: a.kcm b.kdm"},
        {{"--verbose"}, Kind::None, "", "--verbose: unknown option"},
        {{"-x", "a.kcm"}, Kind::None, "", "-x: unknown option"},
        {{"a.kcm", "--open"}, Kind::None, "", "--open: unknown option"},
    };
    for (const Case& c : cases) {
        const ProgramArguments parsed = parseProgramArguments(c.arguments);
        EXPECT_EQ(parsed.kind, c.kind) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(parsed.file, c.file) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(parsed.error, c.error) << c.arguments.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace kit
