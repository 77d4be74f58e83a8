// krt2910-access-code: sets the access code of KRT2910's test menus. The new code is read from
// standard input (typed twice, unseen, on a terminal); a new salt and the digest go into the
// program's settings file. The code itself is written nowhere.
#include "access_code_settings.h"
#include "code_entry.h"
#include "files/whole_file.h"
#include "qt_messages.h"
#include "settings/settings_path.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>

namespace {

void say(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

std::optional<QString> newCode()
{
    const kit::CodeLine code = kit::ReadCodeLine("New access code: ");
    if (code.outcome == kit::CodeLine::Outcome::TooLong) {
        say(QString("The access code must not be longer than %1 bytes; it is unchanged.").arg(kit::MaxCodeBytes));
        return std::nullopt;
    }
    if (code.outcome == kit::CodeLine::Outcome::NotUtf8) {
        say("The access code must be text in UTF-8; it is unchanged.");
        return std::nullopt;
    }
    if (code.outcome == kit::CodeLine::Outcome::ControlCharacter) {
        say("The access code must not hold control characters (a NUL, a tab, ...); it is unchanged.");
        return std::nullopt;
    }
    if (code.outcome == kit::CodeLine::Outcome::Ended || code.text.isEmpty()) {
        say("The access code must not be empty; it is unchanged.");
        return std::nullopt;
    }
    if (kit::CodeTypedOnTerminal() && kit::ReadCodeLine("The same again: ") != code) {
        say("The two entries differ; the access code is unchanged.");
        return std::nullopt;
    }
    return code.text;
}

}  // namespace

int main(int argc, char** argv)
{
    ui::InstallQtMessageHandler();
    kit::FailWritesPastTheFileSizeLimit();
    QCoreApplication app(argc, argv);
    const QString usage = "Usage: krt2910-access-code [< FILE-WITH-THE-NEW-CODE]\n"
                          "       krt2910-access-code --help | --version\n"
                          "Sets the access code of KRT2910's test menus, asked for on a terminal or\n"
                          "read from standard input, in\n"
                          "  " + kit::SettingsFilePath();
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments == QStringList{"--help"} || arguments == QStringList{"-h"}) {
        std::printf("%s\n", qPrintable(usage));
        return 0;
    }
    if (arguments == QStringList{"--version"}) {
        std::printf("krt2910-access-code %s\n", KRT2910_VERSION);
        return 0;
    }
    if (!arguments.isEmpty()) {
        say("krt2910-access-code: unexpected argument: " + arguments.front() + "\n" + usage);
        return 2;
    }
    const auto code = newCode();
    if (!code)
        return 1;
    const QString file = kit::SettingsFilePath();
    const kit::SaveResult saved = kit::SaveAccessCode(file, kit::NewAccessCode(*code));
    if (!saved) {
        say(kit::FailedSaveMessage("Cannot write " + file + "; the access code is unchanged.", saved));
        return 1;
    }
    std::printf("Access code changed in %s.\n", qPrintable(file));
    return 0;
}
