#include "platform/translations.h"

#include "platform/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Owned by the application, so it stays installed as long as the application lives.
bool InstallTranslation(const QString& file, const QString& folder = {}) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file, folder)) {
        delete translator;
        return false;
    }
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
