#include "tools/krt2910ctl/ctl_arguments.h"
#include "tools/krt2910ctl/ctl_command_line.h"
#include "tools/krt2910ctl/ctl_command_table.h"
#include "tools/krt2910ctl/ctl_report.h"
#include "kit/files/file_names.h"
#include "kit/files/whole_file.h"
#include "ui/text/qt_messages.h"
#include "ui/text/terminal_text.h"
#include "ui/text/translations.h"

#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    kit::failWritesPastTheFileSizeLimit();
    // The tool reports every failure itself, on one line: Qt's notes about the files it reads
    // (libpng's warnings) and about the session (QStandardPaths) are not for its users.
    ui::installQtMessageHandler(ui::QtNotes::Hidden);
    QStringList arguments = kit::argumentNames(argc, argv);
    arguments.removeFirst();
    const ctl::ParsedArguments parsed = ctl::parseArguments(arguments);
    // Drawing from a font file needs the GUI's font engine, never a display.
    std::unique_ptr<QCoreApplication> app;
    const ctl::Request* request = parsed.request ? &*parsed.request : nullptr;
    if (request && !request->help && !request->version && request->command->drawsText) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    ui::loadTranslations("krt2910ctl");
    if (!parsed.request) {
        std::fprintf(
            stderr, "krt2910ctl: %s\n%s\n", ui::terminalText(parsed.error).constData(),
            qPrintable(QCoreApplication::translate("ui::ProgramCommandLine", "Try '%1 --help'.").arg("krt2910ctl")));
        return ctl::UsageError;
    }
    if (request->help) {
        const QString help = request->command ? ctl::helpText(*request->command) : ctl::helpText();
        std::printf("%s", help.toLocal8Bit().constData());
        return ctl::Success;
    }
    if (request->version) {
        std::printf("krt2910ctl %s\n", KRT2910_VERSION);
        return ctl::Success;
    }
    return request->command->run(*request);
}
