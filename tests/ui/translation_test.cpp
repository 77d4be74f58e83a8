// A translation dropped in as PROGRAM_LANGUAGE.qm is used in the user's locale, found beside the
// program or in the translations folder of its installation; without one, or in another locale,
// the texts stay exactly as written. The translation is compiled by lrelease from a .ts written
// here; KRT2910 (its help) and its main window (built by translated-form, under the offscreen
// platform) run from copies in a temporary folder.
#include "ui/text/installed_data.h"
#include "tests/support/program_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

enum class Place { Nowhere, BesideProgram, Installation };

struct Text {
    const char* context;
    const char* source;
    const char* translation;
};

const Text FileMenu{"kit::TForm1", "&File", "&Fichier"};
const Text HelpOption{"ui::ProgramCommandLine", "Print this help and exit.", "Afficher cette aide et quitter."};

QString escaped(const char* text)
{
    return QString::fromUtf8(text).toHtmlEscaped();
}

// PROGRAM_fr.qm in the folder, with the one text translated; empty when lrelease succeeded.
QString writeTranslation(const QString& folder, const QString& program, const Text& text)
{
    const QString source = QDir(folder).filePath(program + "_fr.ts");
    QFile ts(source);
    if (!ts.open(QIODevice::WriteOnly))
        return ts.errorString();
    ts.write(QString("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                     "<TS version=\"2.1\" language=\"fr_FR\"><context><name>%1</name><message>"
                     "<source>%2</source><translation>%3</translation></message></context></TS>\n")
                 .arg(escaped(text.context), escaped(text.source), escaped(text.translation))
                 .toUtf8());
    ts.close();
    const ProgramRun run = RunProgram(LRELEASE, {"-silent", source, "-qm", QDir(folder).filePath(program + "_fr.qm")});
    return run.exitCode == 0 ? QString() : "lrelease failed: " + run.err;
}

struct Case {
    const char* name;
    const char* program;  // run from a copy in ROOT/bin; both load KRT2910's translation
    QStringList arguments;
    Text text;
    Place place;
    const char* locale;
    bool translated;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class TranslationTest : public ::testing::TestWithParam<Case> {};

TEST_P(TranslationTest, ShowsTheTranslationOnlyWhereAndWhenItApplies)
{
    const Case& c = GetParam();
    QTemporaryDir root;
    QTemporaryDir runtime;
    QTemporaryDir settings;
    QTemporaryDir noPorts;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString bin = root.filePath("bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString program = QDir(bin).filePath(QFileInfo(c.program).fileName());
    ASSERT_TRUE(QFile::copy(c.program, program));
    // The installation's data folder lies where it lies from the test's own folder.
    const QString fromProgram =
        QDir(QCoreApplication::applicationDirPath()).relativeFilePath(ui::installedDataFolder());
    const QString translations = QDir::cleanPath(bin + "/" + fromProgram + "/translations");
    if (c.place != Place::Nowhere) {
        const QString folder = c.place == Place::BesideProgram ? bin : translations;
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(writeTranslation(folder, "KRT2910", c.text), QString());
    }

    ProgramInput input;
    input.environment.remove("LANGUAGE");
    input.environment.remove("LANG");
    input.environment.remove("LC_MESSAGES");
    input.environment.insert("LC_ALL", c.locale);
    input.environment.insert("QT_QPA_PLATFORM", "offscreen");
    input.environment.insert("XDG_RUNTIME_DIR", runtime.path());
    input.environment.insert("KRT2910_CONFIG_DIR", settings.path());
    input.environment.insert("KRT2910_SYSFS_ROOT", noPorts.path());
    input.environment.insert("KRT2910_DEVICE_FOLDER", noPorts.path());
    const ProgramRun run = RunProgram(program, c.arguments, input);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    const QStringList lines = run.out.split('\n');
    const auto shown = [&lines](const char* text) {
        return std::any_of(lines.begin(), lines.end(),
                           [text](const QString& line) { return line.trimmed().endsWith(QString::fromUtf8(text)); });
    };
    EXPECT_EQ(shown(c.text.translation), c.translated) << run.out.toStdString();
    EXPECT_EQ(shown(c.text.source), !c.translated) << run.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Locales, TranslationTest,
    ::testing::Values(
        Case{"MainWindowBesideTheProgram",
             TRANSLATED_FORM,
             {KIT_DATA_DIR},
             FileMenu,
             Place::BesideProgram,
             "fr_FR.UTF-8",
             true},
        Case{"MainWindowInTheInstallation",
             TRANSLATED_FORM,
             {KIT_DATA_DIR},
             FileMenu,
             Place::Installation,
             "fr_FR.UTF-8",
             true},
        Case{"MainWindowWithoutTranslation",
             TRANSLATED_FORM,
             {KIT_DATA_DIR},
             FileMenu,
             Place::Nowhere,
             "fr_FR.UTF-8",
             false},
        Case{"MainWindowInAnotherLocale",
             TRANSLATED_FORM,
             {KIT_DATA_DIR},
             FileMenu,
             Place::BesideProgram,
             "de_DE.UTF-8",
             false},
        Case{
            "HelpInTheInstallation", KRT2910_PROGRAM, {"--help"}, HelpOption, Place::Installation, "fr_FR.UTF-8", true},
        Case{"HelpWithoutTranslation", KRT2910_PROGRAM, {"--help"}, HelpOption, Place::Nowhere, "fr_FR.UTF-8", false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
