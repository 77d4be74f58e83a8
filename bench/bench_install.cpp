// An install of the assembled installation folder (the installer's own run: files, menu entries,
// uninstaller, registry) against a plain recursive copy of the same folder. Every folder the
// install writes outside its destination is redirected into a fresh temporary folder each run.
#include "bench/bench_table.h"
#include "install/core/manifest/ini_file.h"
#include "install/core/runs/install_run.h"
#include "install/core/manifest/manifest.h"
#include "install/core/menu/program_manager.h"
#include "install/core/runs/run_view.h"
#include "tests/support/scripted_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace {

constexpr int runs = 15;

// Takes the install's progress reports and drops them, so the time holds no cost of a display.
// Only the caption has to return something.
class SilentView : public install::RunView {
public:
    void showFileName(const QString&) override {}
    void showDescription(const QString&) override {}
    void showStatus(const QString&) override {}
    void showVerifyStatus(const QString&) override {}
    void setProgressRange(int) override {}
    void setProgressPosition(int) override {}
    void finishProgress() override {}
    QString messageCaption() const override { return "Install"; }
};

// The variables belong to the whole process and each call replaces the last one's values, so it
// must run before the install it is meant for. For a folder ending in install-3, HOME is that
// folder and XDG_DATA_HOME is install-3/data.
void redirectInto(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    qputenv("HOME", path);
    qputenv("XDG_DATA_HOME", path + "/data");
    qputenv("XDG_CONFIG_HOME", path + "/config");
    qputenv("KRT2910_WINDOWS_DIR", path + "/windows");
    qputenv("KRT2910_SYSTEM_REGISTRY_DIR", path + "/system-registry");
    qputenv("KRT2910_USER_REGISTRY_DIR", path + "/user-registry");
}

// Adds up the regular files at every depth; folders count as 0. A folder that cannot be opened
// throws.
qint64 folderBytes(const QString& folder)
{
    qint64 bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QFile::encodeName(folder).toStdString()))
        bytes += entry.is_regular_file() ? static_cast<qint64>(entry.file_size()) : 0;
    return bytes;
}

// A plain recursive copy; when durable, each copied file is then written through to the disk.
void copyFolder(const QString& from, const QString& to, bool durable)
{
    const std::filesystem::path target = QFile::encodeName(to).toStdString();
    // The target must not hold the same files yet: without an overwrite option, a file that
    // already exists makes the copy throw. The callers therefore give a new name on each run.
    std::filesystem::copy(QFile::encodeName(from).toStdString(), target, std::filesystem::copy_options::recursive);
    if (!durable)
        return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(target)) {
        if (!entry.is_regular_file())
            continue;
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            // A read-only descriptor is enough here, as the data was written by the copy above;
            // this call waits until the file's contents have reached the disk.
            fdatasync(fd);
            ::close(fd);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QString source = INSTALLATION_FOLDER;
    const install::IniFile manifest(source + "/" + install::manifest::diskName);
    if (!QFile::exists(manifest.fileName())) {
        std::fprintf(stderr, "no installation folder at %s\n", qPrintable(source));
        return 1;
    }
    // Holds every install and every copy of all the runs until main returns, when its destructor
    // removes the lot. The disk needs room for 15 installs and 30 copies.
    QTemporaryDir base;
    int run = 0;
    bool completed = true;
    const double installSeconds = bench::medianSeconds(runs, [&] {
        // The counter gives install-0 to install-14, so no run meets the files of an earlier one.
        // Making the folder and filling in the settings are part of the timed work.
        const QString folder = base.filePath(QString("install-%1").arg(run++));
        QDir().mkpath(folder);
        redirectInto(folder);
        install::RunSettings settings;
        settings.sourceFolder = source;
        settings.programFile = source + "/Install";
        settings.proposedFolder = manifest.readString(install::manifest::mainSection, install::manifest::pathKey, "");
        // The destination lies inside the redirected folder, so the later byte count takes in both
        // the installed files and what was written under the redirected paths.
        settings.destination = folder + "/destination";
        settings.group = manifest.readString(install::manifest::mainSection, install::manifest::groupKey, "");
        ui::ScriptedDialogs dialogs;
        install::ProgramManager programManager;
        SilentView view;
        install::runInstall(manifest, settings, programManager, view);
        // A run passes only if the dialogs hold exactly this one text. Another message before or
        // after it fails the run, and completed then stays false.
        completed = completed && dialogs.texts() == QStringList{"Installation is complete."};
    });
    if (!completed) {
        std::fprintf(stderr, "an install did not complete\n");
        return 1;
    }
    // run is 15 after the last install, so run - 1 names install-14. This has to be worked out
    // before run is set back to 0 for the copies.
    const QString lastInstall = base.filePath(QString("install-%1").arg(run - 1));
    const qint64 installedBytes = folderBytes(lastInstall);

    run = 0;
    const double copySeconds =
        bench::medianSeconds(runs, [&] { copyFolder(source, base.filePath(QString("copy-%1").arg(run++)), false); });
    run = 0;
    const double durableCopySeconds = bench::medianSeconds(
        runs, [&] { copyFolder(source, base.filePath(QString("durable-copy-%1").arg(run++)), true); });
    // Whole-number division rounds down: 2047 bytes are shown as 1 KiB.
    const QString note = QString("%1 KiB in the folder, %2 KiB written by the install")
                             .arg(folderBytes(source) / 1024)
                             .arg(installedBytes / 1024);
    bench::printRow("install of the installation folder", installSeconds, "recursive copy", copySeconds, note);
    // The same install time against a second reference, in which every copied file is also synced.
    bench::printRow("install of the installation folder", installSeconds, "recursive copy, each file synced",
                    durableCopySeconds, "the install puts each file on the disk before it is in place");
    return 0;
}
