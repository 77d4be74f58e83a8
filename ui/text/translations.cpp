/*
 * Loads Qt's translation and the program's, each from the first folder that has a match for the
 * default locale. Qt asks the translator installed last first, so the program's texts take
 * precedence.
 */
#include "ui/text/translations.h"

#include "ui/text/installed_data.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace ui {

namespace {

QString qtTranslationsFolder()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

// Installs the first translation found in the folders; the application owns it.
void installFirstFound(const QString& name, const QStringList& folders)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : folders) {
        // Tries the more specific names first, for example PROGRAM_de_AT.qm before PROGRAM_de.qm.
        if (translator->load(QLocale(), name, "_", folder)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
    // No folder had a match, so nothing was installed and nothing refers to it.
    delete translator;
}

}  // namespace

void loadTranslations(const QString& program)
{
    installFirstFound("qtbase", {qtTranslationsFolder()});
    installFirstFound(program, {QCoreApplication::applicationDirPath(), installedDataFolder() + "/translations"});
}

}  // namespace ui
