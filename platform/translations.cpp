/*
 * Loads translation files and exchanges them when the language changes. The two install functions
 * only add translators, each noted in the shared list behind Installed(); UseTranslations empties
 * that list first and then calls both.
 */
#include "platform/translations.h"

#include "platform/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <vector>

namespace {

// What this program has installed, so that another language can replace it.
std::vector<QPointer<QTranslator>>& Installed() {
    // The application owns the translators and may delete them first; a QPointer then turns null,
    // so UseTranslations does not delete them twice.
    static std::vector<QPointer<QTranslator>> installed;
    return installed;
}

// Owned by the application, so it stays installed as long as the application lives.
bool InstallTranslation(const QString& file, const QString& folder = {}) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file, folder)) {
        delete translator;
        return false;
    }
    // Listed before the installation and whatever its result, so UseTranslations removes the
    // translator in either case.
    Installed().emplace_back(translator);
    return QCoreApplication::installTranslator(translator);
}

} // namespace

QString ProgramTranslationFile(const QString& language) {
    return QStringLiteral(":/translations/orvani_%1.qm").arg(language);
}

bool InstallQtTranslations(const QString& language) {
    if (language == EnglishLanguage)
        return true;
    return InstallTranslation(QStringLiteral("qtbase_") + language,
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool InstallProgramTranslations(const QString& language) {
    if (language == GermanLanguage)
        return true;
    return InstallTranslation(ProgramTranslationFile(language));
}

void UseTranslations(const QString& language) {
    for (const QPointer<QTranslator>& translator : Installed())
        if (translator != nullptr) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    Installed().clear();
    // Qt searches the translator installed last first, so its own texts come before the program's.
    // A file that fails to load is no error here: those texts stay untranslated.
    InstallProgramTranslations(language);
    InstallQtTranslations(language);
}
