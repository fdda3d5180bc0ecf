// Qt's own texts in the language of the user interface: with the German translations
// installed, a message box's standard buttons speak German.

#include "platform/translations.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

TEST(QtTranslationsTest, UnknownLanguageIsReportedAndGermanTranslatesTheStandardButtons) {
    EXPECT_FALSE(InstallQtTranslations(QStringLiteral("xx")));
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Orvani"), QStringLiteral("Fehler"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));

    ASSERT_TRUE(InstallQtTranslations(QStringLiteral("de")))
        << "qtbase_de.qm not found (qt6-translations-l10n)";
    QMessageBox german(QMessageBox::Critical, QStringLiteral("Orvani"), QStringLiteral("Fehler"),
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(german.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    EXPECT_EQ(german.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
    EXPECT_EQ(german.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

} // namespace
