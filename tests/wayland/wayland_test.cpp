// KRT2910 under a Wayland compositor: weston's headless back-end in a runtime folder of the
// test's own, Qt's wayland platform, and the kit simulator as the port. wayland-session starts
// the program's windows, presses OK and reports the main window. The test is skipped only when
// weston itself cannot start here.
#include "tests/support/program_run.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>

namespace {

const QString socketName = "krt2910-test";

// weston on its headless back-end, serving socketName in the runtime folder until destroyed.
class HeadlessWeston {
public:
    explicit HeadlessWeston(const QString& runtimeFolder)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtimeFolder);
        environment.remove("WAYLAND_DISPLAY");
        environment.remove("DISPLAY");
        weston.setProcessEnvironment(environment);
        weston.start("weston",
                     {"--backend=headless-backend.so", "--socket=" + socketName, "--idle-time=0", "--no-config"});
        if (!weston.waitForStarted(10000)) {
            failure = "weston did not start: " + weston.errorString();
            return;
        }
        const QString socket = runtimeFolder + "/" + socketName;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!QFile::exists(socket) && weston.state() == QProcess::Running &&
               std::chrono::steady_clock::now() < limit)
            weston.waitForFinished(50);
        if (!QFile::exists(socket))
            failure = "weston did not open its socket: " + QString::fromLocal8Bit(weston.readAllStandardError());
    }

    ~HeadlessWeston()
    {
        weston.terminate();
        if (!weston.waitForFinished(5000))
            weston.kill();
        weston.waitForFinished(5000);
    }

    QString failure;

private:
    QProcess weston;
};

TEST(ShellWayland, TheMainWindowComesUpConnectedToTheKit)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const HeadlessWeston weston(runtime.path());
    if (!weston.failure.isEmpty())
        GTEST_SKIP() << weston.failure.toStdString();

    ProgramInput input;
    input.environment.insert("XDG_RUNTIME_DIR", runtime.path());
    input.environment.insert("WAYLAND_DISPLAY", socketName);
    input.environment.insert("QT_QPA_PLATFORM", "wayland");
    input.environment.remove("DISPLAY");
    input.environment.remove("QT_FONT_DPI");
    input.workingFolder = KIT_DATA_DIR;
    const ProgramRun run = RunProgram(WAYLAND_SESSION, {}, input);

    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains("platform\twayland")) << run.out.toStdString();
    EXPECT_TRUE(lines.contains("shown\t1\t1")) << run.out.toStdString();
    ASSERT_FALSE(lines.filter(QRegularExpression("^caption\t")).isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(lines.filter(QRegularExpression("^caption\t"))
                    .first()
                    .startsWith("caption\tTorva KRT2910 Evaluation Kit - /dev/pts/"))
        << run.out.toStdString();
    EXPECT_TRUE(lines.filter(QRegularExpression("^message\t")).isEmpty()) << run.out.toStdString();
}

}  // namespace
