// krt2910-access-code: sets the access code of KRT2910's test menus. The new code is read from
// standard input (typed twice, unseen, on a terminal); a new salt and the digest go into the
// program's settings file. The code itself is written nowhere.
#include "kit/control/access/access_code_settings.h"
#include "kit/control/access/code_entry.h"
#include "kit/files/whole_file.h"
#include "ui/text/program_command_line.h"
#include "ui/text/qt_messages.h"
#include "kit/settings/settings_path.h"
#include "ui/text/translations.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>

namespace {

// Goes to standard error, so standard output carries main's success line apart from these
// messages.
void say(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

std::optional<QString> newCode()
{
    const kit::CodeLine code =
        kit::readCodeLine(qPrintable(QCoreApplication::translate("kit::AccessCodeTool", "New access code: ")));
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
    if (kit::codeTypedOnTerminal() &&
        kit::readCodeLine(qPrintable(QCoreApplication::translate("kit::AccessCodeTool", "The same again: "))) != code) {
        say(QCoreApplication::translate("kit::AccessCodeTool",
                                        "The two entries differ; the access code is unchanged."));
        return std::nullopt;
    }
    return code.text;
}

}  // namespace

int main(int argc, char** argv)
{
    ui::installQtMessageHandler();
    kit::failWritesPastTheFileSizeLimit();
    QCoreApplication app(argc, argv);
    ui::loadTranslations("krt2910-access-code");
    ui::ProgramCommandLine line(
        "krt2910-access-code", KRT2910_VERSION,
        QCoreApplication::translate("kit::AccessCodeTool",
                                    "Sets the access code of KRT2910's test menus, asked for on a terminal or\n"
                                    "read from standard input, in\n"
                                    "  %1")
            .arg(kit::settingsFilePath()));
    if (const auto ended = line.parse(QCoreApplication::arguments()))
        return *ended;
    if (!line.parser.positionalArguments().isEmpty())
        return line.fail(QCoreApplication::translate("kit::AccessCodeTool", "unexpected argument: %1")
                             .arg(line.parser.positionalArguments().front()));
    const auto code = newCode();
    if (!code)
        return 1;
    const QString file = kit::settingsFilePath();
    const kit::SaveResult saved = kit::saveAccessCode(file, kit::newAccessCode(*code));
    if (!saved) {
        say(kit::failedSaveMessage(
            QCoreApplication::translate("kit::AccessCodeTool", "Cannot write %1; the access code is unchanged.")
                .arg(file),
            saved));
        return 1;
    }
    std::printf("%s\n",
                qPrintable(QCoreApplication::translate("kit::AccessCodeTool", "Access code changed in %1.").arg(file)));
    return 0;
}
