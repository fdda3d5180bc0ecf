// Each button with a key names the key in its tooltip, in the language of the user
// interface: the program's words from its own translation, the key's name from Qt's.

#include "platform/interface_language.h"
#include "program_theme.h"
#include "window/simulation_window.h"
#include "window_controls.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// A translation installed for the lifetime of the object.
class InstalledTranslation {
  public:
    InstalledTranslation(const QString& name, const QString& folder) {
        installed_ =
            translator_.load(name, folder) && QCoreApplication::installTranslator(&translator_);
    }
    ~InstalledTranslation() { QCoreApplication::removeTranslator(&translator_); }
    InstalledTranslation(const InstalledTranslation&) = delete;
    InstalledTranslation& operator=(const InstalledTranslation&) = delete;

    bool Installed() const { return installed_; }

  private:
    QTranslator translator_;
    bool installed_ = false;
};

struct TooltipCase {
    Button* WindowControls::*button;
    std::string german;
    std::string english;
};

const TooltipCase Tooltips[] = {
    {&WindowControls::oneRevolutionButton, "Taste: F5", "Key: F5"},
    {&WindowControls::manyRevolutionsButton, "Taste: Umschalt+F5", "Key: Shift+F5"},
    {&WindowControls::pauseButton, "Tasten: Bild abwärts oder Pause", "Keys: PgDown or Pause"},
    {&WindowControls::resumeButton, "Tasten: Bild abwärts oder Pause", "Keys: PgDown or Pause"},
    {&WindowControls::newButton, "Taste: Strg+N", "Key: Ctrl+N"},
    {&WindowControls::invertButton, "Taste: Strg+I", "Key: Ctrl+I"},
    {&WindowControls::infoButton, "Taste: F1", "Key: F1"},
    {&WindowControls::endButton, "Taste: Strg+Q", "Key: Ctrl+Q"},
};

class KeyTooltips : public testing::Test {
  protected:
    void SetUp() override { UseProgramTheme(); }
};

TEST_F(KeyTooltips, NameTheKeysInGermanWithQtsGermanKeyNames) {
    const InstalledTranslation qt(QStringLiteral("qtbase_de"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    ASSERT_TRUE(qt.Installed()) << "qtbase_de.qm not found (qt6-translations-l10n)";
    SimulationWindow form(GermanLanguage);
    for (const TooltipCase& tooltip : Tooltips)
        EXPECT_EQ((WindowControls(form).*tooltip.button)->toolTip().toStdString(), tooltip.german);
}

TEST_F(KeyTooltips, NameTheKeysInEnglish) {
    const InstalledTranslation program(QStringLiteral("orvani_en"),
                                       QStringLiteral(":/translations"));
    ASSERT_TRUE(program.Installed()) << "the program's English translation is not built in";
    SimulationWindow form(EnglishLanguage);
    for (const TooltipCase& tooltip : Tooltips)
        EXPECT_EQ((WindowControls(form).*tooltip.button)->toolTip().toStdString(), tooltip.english);
}

} // namespace
