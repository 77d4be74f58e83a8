#include "install/core/system/build_info.h"
#include "install/core/system/display_check.h"
#include "ui/form_scale.h"
#include "install/window/install_program.h"
#include "install/core/system/os_facts.h"
#include "install/core/manifest/startup.h"

#include "kit/files/whole_file.h"
#include "ui/text/program_command_line.h"
#include "ui/qt_dialogs.h"
#include "ui/text/qt_messages.h"
#include "ui/text/translations.h"
#include "ui/window_system_start.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// The installer's command line and its help.
class InstallCommandLine : public ui::ProgramCommandLine {
public:
    InstallCommandLine()
        : ui::ProgramCommandLine("Install", install::fileVersion,
                                 QCoreApplication::translate(
                                     "install::Main",
                                     "Installs the Torva evaluation kit software from the installation folder that\n"
                                     "holds this program and UNINST.INI. With the path of an installed manifest it\n"
                                     "removes that installation again.\n"
                                     "\n"
                                     "Exit status: 0 done, 1 the disk check failed, 2 the manifest could not be used."))
    {
        parser.addOption(
            {"verify", QCoreApplication::translate(
                           "install::Main", "Check the folder's files against their sizes and checksums first.")});
        parser.addPositionalArgument(
            "MANIFEST", QCoreApplication::translate("install::Main", "The manifest of an installation to remove."),
            "[MANIFEST]");
    }
};

// The options of Qt's window system that Install is started with in practice.
bool isQtOption(const QByteArray& argument)
{
    // Each option is accepted with one dash or two, as Qt does, but must match in full.
    for (const char* option : {"-platform", "-display", "-style", "-geometry", "-reverse"}) {
        if (argument == option || argument == QByteArray("-") + option)
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    ui::installQtMessageHandler();
    kit::failWritesPastTheFileSizeLimit();
    // Answered without a display.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "--version") == 0)) {
        QCoreApplication information(argc, argv);
        ui::loadTranslations("Install");
        return InstallCommandLine().parse(QCoreApplication::arguments()).value_or(0);
    }
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments << argv[i];
    // A manifest is named by its full path: an argument with a dash is an option, and only
    // --verify is one (Qt's own options such as -platform are taken too).
    for (const QByteArray& argument : arguments) {
        if (argument.startsWith('-') && argument != "--verify" && !isQtOption(argument)) {
            std::fprintf(stderr, "Install: %s: unknown option\nTry 'Install --help'.\n", argument.constData());
            return 2;
        }
    }
    if (const auto message = install::missingDisplayMessage(arguments, qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                                                            qgetenv("WAYLAND_DISPLAY"))) {
        std::fprintf(stderr, "%s\n", message->toLocal8Bit().constData());
        return 2;
    }
    ui::useFormScaling();
    std::optional<QApplication> app;
    {
        ui::WindowSystemStart start("Install");
        app.emplace(argc, argv);
    }
    ui::loadTranslations("Install");
    QApplication::setApplicationName(install::applicationTitle);
    QApplication::setApplicationVersion(install::fileVersion);
    ui::QtDialogs dialogs;
    ui::setDialogs(&dialogs);
    const QString commandLine = install::commandLineText(QApplication::arguments().mid(1));
    const int exitCode =
        install::runInstaller(QApplication::applicationFilePath(), commandLine, install::readOsFacts());
    ui::setDialogs(nullptr);
    return exitCode;
}
