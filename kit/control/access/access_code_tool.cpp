// krt2910-access-code: sets the access code of KRT2910's test menus. The new code is read from
// standard input (typed twice, unseen, on a terminal); a new salt and the digest go into the
// program's settings file. The code itself is written nowhere.
#include "access_code_settings.h"
#include "code_entry.h"
#include "files/whole_file.h"
#include "program_command_line.h"
#include "qt_messages.h"
#include "settings/settings_path.h"
#include "translations.h"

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
    const kit::CodeLine code =
        kit::ReadCodeLine(qPrintable(QCoreApplication::translate("kit::AccessCodeTool", "New access code: ")));
    if (code.outcome == kit::CodeLine::Outcome::TooLong) {
        say(QCoreApplication::translate("kit::AccessCodeTool",
                                        "The access code must not be longer than %1 bytes; it is unchanged.")
                .arg(kit::MaxCodeBytes));
        return std::nullopt;
    }
    if (code.outcome == kit::CodeLine::Outcome::NotUtf8) {
        say(QCoreApplication::translate("kit::AccessCodeTool",
                                        "The access code must be text in UTF-8; it is unchanged."));
        return std::nullopt;
    }
    if (code.outcome == kit::CodeLine::Outcome::ControlCharacter) {
        say(QCoreApplication::translate(
            "kit::AccessCodeTool",
            "The access code must not hold control characters (a NUL, a tab, ...); it is unchanged."));
        return std::nullopt;
    }
    if (code.outcome == kit::CodeLine::Outcome::Ended || code.text.isEmpty()) {
        say(QCoreApplication::translate("kit::AccessCodeTool", "The access code must not be empty; it is unchanged."));
        return std::nullopt;
    }
    if (kit::CodeTypedOnTerminal() &&
        kit::ReadCodeLine(qPrintable(QCoreApplication::translate("kit::AccessCodeTool", "The same again: "))) != code) {
        say(QCoreApplication::translate("kit::AccessCodeTool",
                                        "The two entries differ; the access code is unchanged."));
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
    ui::LoadTranslations("krt2910-access-code");
    ui::ProgramCommandLine line(
        "krt2910-access-code", KRT2910_VERSION,
        QCoreApplication::translate("kit::AccessCodeTool",
                                    "Sets the access code of KRT2910's test menus, asked for on a terminal or\n"
                                    "read from standard input, in\n"
                                    "  %1")
            .arg(kit::SettingsFilePath()));
    if (const auto ended = line.parse(QCoreApplication::arguments()))
        return *ended;
    if (!line.parser.positionalArguments().isEmpty())
        return line.fail(QCoreApplication::translate("kit::AccessCodeTool", "unexpected argument: %1")
                             .arg(line.parser.positionalArguments().front()));
    const auto code = newCode();
    if (!code)
        return 1;
    const QString file = kit::SettingsFilePath();
    const kit::SaveResult saved = kit::SaveAccessCode(file, kit::NewAccessCode(*code));
    if (!saved) {
        say(kit::FailedSaveMessage(
            QCoreApplication::translate("kit::AccessCodeTool", "Cannot write %1; the access code is unchanged.")
                .arg(file),
            saved));
        return 1;
    }
    std::printf("%s\n",
                qPrintable(QCoreApplication::translate("kit::AccessCodeTool", "Access code changed in %1.").arg(file)));
    return 0;
}
