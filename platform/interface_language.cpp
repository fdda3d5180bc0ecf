/*
 * Reads the desktop's language list from Qt and keeps the user's own choice in the program's
 * settings under a single key.
 */
#include "platform/interface_language.h"

#include <QLocale>
#include <QSettings>

namespace {

const QString LanguageKey = QStringLiteral("language");

// The program's settings, in the user's configuration folder.
QSettings ProgramSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Orvani"),
                     QStringLiteral("Orvani"));
}

} // namespace

QStringList DesktopLanguagePreferences() {
    return QLocale::system().uiLanguages();
}

QString RememberedLanguage() {
    const QString language = ProgramSettings().value(LanguageKey).toString();
    // A stored value other than "de" or "en" counts as no choice, just like a missing one, so
    // callers get a known language or an empty string.
    return IsInterfaceLanguage(language) ? language : QString();
}

void RememberLanguage(const QString& language) {
    ProgramSettings().setValue(LanguageKey, language);
}

bool IsInterfaceLanguage(const QString& language) {
    return language == GermanLanguage || language == EnglishLanguage;
}
