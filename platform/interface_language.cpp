#include "platform/interface_language.h"

#include <QLocale>

namespace {

QString PrimaryLanguage(const QString& tag) {
    return tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

} // namespace

QString LanguageForPreferences(const QStringList& uiLanguages) {
    for (const QString& tag : uiLanguages) {
        const QString language = PrimaryLanguage(tag);
        if (language == QStringLiteral("c") || language == QStringLiteral("posix"))
            return GermanLanguage;
        if (IsInterfaceLanguage(language))
            return language;
    }
    return GermanLanguage;
}

QString DesktopLanguage() {
    return LanguageForPreferences(QLocale::system().uiLanguages());
}

bool IsInterfaceLanguage(const QString& language) {
    return language == GermanLanguage || language == EnglishLanguage;
}
