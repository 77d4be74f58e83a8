#include "ctl_arguments.h"
#include "ctl_command_line.h"
#include "ctl_command_table.h"
#include "ctl_report.h"
#include "files/file_names.h"
#include "files/whole_file.h"
#include "qt_messages.h"
#include "terminal_text.h"
#include "translations.h"

#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    kit::FailWritesPastTheFileSizeLimit();
    // The tool reports every failure itself, on one line: Qt's notes about the files it reads
    // (libpng's warnings) and about the session (QStandardPaths) are not for its users.
    ui::InstallQtMessageHandler(ui::QtNotes::Hidden);
    QStringList arguments = kit::ArgumentNames(argc, argv);
    arguments.removeFirst();
    const ctl::ParsedArguments parsed = ctl::ParseArguments(arguments);
    // Drawing from a font file needs the GUI's font engine, never a display.
    std::unique_ptr<QCoreApplication> app;
    const ctl::Request* request = parsed.request ? &*parsed.request : nullptr;
    if (request && !request->help && !request->version && request->command->drawsText) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    ui::LoadTranslations("krt2910ctl");
    if (!parsed.request) {
        std::fprintf(
            stderr, "krt2910ctl: %s\n%s\n", ui::TerminalText(parsed.error).constData(),
            qPrintable(QCoreApplication::translate("ui::ProgramCommandLine", "Try '%1 --help'.").arg("krt2910ctl")));
        return ctl::UsageError;
    }
    if (request->help) {
        const QString help = request->command ? ctl::HelpText(*request->command) : ctl::HelpText();
        std::printf("%s", help.toLocal8Bit().constData());
        return ctl::Success;
    }
    if (request->version) {
        std::printf("krt2910ctl %s\n", KRT2910_VERSION);
        return ctl::Success;
    }
    return request->command->run(*request);
}
