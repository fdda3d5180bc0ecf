// The keys are named in the language of the user interface, the program's words from
// its own translation, the keys' names from Qt's: in the tooltip of each button with a
// key, and in the table of all keys (Shift+F1), line by line.

#include "control.h"
#include "platform/interface_language.h"
#include "program_theme.h"
#include "window/simulation_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <QTranslator>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A translation installed for the lifetime of the object.
class InstalledTranslation {
  public:
    // Does not throw when the translation is missing; the caller has to ask Installed() before
    // relying on translated texts.
    InstalledTranslation(const QString& name, const QString& folder) {
        // The short circuit keeps a translator that failed to load from being installed, so
        // installed_ is true only if both steps succeed.
        installed_ =
            translator_.load(name, folder) && QCoreApplication::installTranslator(&translator_);
    }
    // Takes the translation out before translator_ is destroyed, so the tests that follow start
    // without it. If nothing was installed, the call finds nothing to remove.
    ~InstalledTranslation() { QCoreApplication::removeTranslator(&translator_); }
    // The application keeps the address of translator_, so the object must stay where it was made
    // and cannot be copied.
    InstalledTranslation(const InstalledTranslation&) = delete;
    InstalledTranslation& operator=(const InstalledTranslation&) = delete;

    bool Installed() const { return installed_; }

  private:
    QTranslator translator_;
    bool installed_ = false;
};

// One button with its complete tooltip in both languages; each of the two tests goes through the
// same cases and reads its own column.
struct TooltipCase {
    // The object name by which Control finds the button in the window, not its caption.
    const char* button;
    std::string german;
    std::string english;
};

// The texts are compared whole, including the bracketed condition of the two run buttons. Pause
// and resume carry the same text because the same keys press whichever of them is shown. The
// literals must be compiled as UTF-8, since toStdString returns UTF-8.
const TooltipCase Tooltips[] = {
    {"oneRevolutionButton", "Taste: F5 (nur, wenn kein Umlauf läuft oder pausiert)",
     "Key: F5 (only when no orbit is running or paused)"},
    {"manyRevolutionsButton", "Taste: Umschalt+F5 (nur, wenn kein Umlauf läuft oder pausiert)",
     "Key: Shift+F5 (only when no orbit is running or paused)"},
    {"pauseButton", "Tasten: Bild abwärts oder Pause", "Keys: PgDown or Pause"},
    {"resumeButton", "Tasten: Bild abwärts oder Pause", "Keys: PgDown or Pause"},
    {"newButton", "Taste: Strg+N", "Key: Ctrl+N"},
    {"invertButton", "Taste: Strg+I", "Key: Ctrl+I"},
    {"infoButton", "Taste: F1", "Key: F1"},
    {"endButton", "Taste: Strg+Q", "Key: Ctrl+Q"},
};

// The speed bar's tooltip: what it does, and its keys in Qt's names.
const std::string GermanSpeedBarTip =
    "Wie schnell die Simulation läuft: weiter rechts schneller\n"
    "Tasten: Rechts oder Hoch schneller, Links oder Herunter langsamer, Pos1 ganz langsam, "
    "Ende ganz schnell";
// The line break is part of the tooltip: the purpose stands on the first line, the keys on the
// second.
const std::string EnglishSpeedBarTip =
    "How fast the simulation runs: further right is faster\n"
    "Keys: Right or Up faster, Left or Down slower, Home slowest, End fastest";

// A line of the keys table: the controls' keys in the reading order of their controls,
// then the keys of the window and of the controls themselves.
struct KeyLine {
    std::string keys;
    std::string command;
    // Lets EXPECT_EQ compare whole vectors of lines, so a missing, extra or misplaced line fails
    // the test.
    bool operator==(const KeyLine&) const = default;
};

// GoogleTest finds this overload by its name and the argument's namespace, so a failure prints
// readable lines such as "F5 | Info" instead of raw bytes.
void PrintTo(const KeyLine& line, std::ostream* out) {
    *out << line.keys << " | " << line.command;
}

// The order counts, since the vectors are compared position by position. Both languages have 32
// lines in the same sequence, so a new key needs an entry at the same place in each table. In
// "Strg++" the second plus is the key itself.
const std::vector<KeyLine> GermanKeysTable = {
    {"F5", "ein Umlauf (nur, wenn kein Umlauf läuft oder pausiert)"},
    {"Umschalt+F5", "viele Umläufe (nur, wenn kein Umlauf läuft oder pausiert)"},
    {"Strg+I", "Farbe invertieren"},
    {"Strg+N", "Neu"},
    {"Bild abwärts oder Pause", "Pause / Weiter"},
    {"F1", "Info"},
    {"Strg+Q", "Ende"},
    {"Strg+S", "Bild von Himmel und RV-Kurve speichern"},
    {"Strg+M", "Messdaten ein und aus"},
    {"Strg+Umschalt+Links", "30 Tage zurück"},
    {"Strg+Links", "1 Tag zurück"},
    {"Strg+G", "Datum eingeben"},
    {"Strg+Rechts", "1 Tag vor"},
    {"Strg+Umschalt+Rechts", "30 Tage vor"},
    {"Umschalt+P", "vorige Periapsis"},
    {"P", "nächste Periapsis"},
    {"Umschalt+A", "vorige Apoapsis"},
    {"A", "nächste Apoapsis"},
    {"Umschalt+U", "voriges Maximum der Radialgeschwindigkeit"},
    {"U", "nächstes Maximum der Radialgeschwindigkeit"},
    {"Umschalt+D", "voriges Minimum der Radialgeschwindigkeit"},
    {"D", "nächstes Minimum der Radialgeschwindigkeit"},
    {"T", "zum heutigen Datum"},
    {"Strg+Umschalt+C", "Bild von Himmel und RV-Kurve kopieren"},
    {"F11", "Vollbild ein und aus (auch Escape verlässt es)"},
    {"Strg++ oder Strg+-", "größer und kleiner (im Vollbild so groß wie der Bildschirm)"},
    {"Strg+0", "ursprüngliche Größe"},
    {"Tab", "von Bedienelement zu Bedienelement (Umschalt+Tab zurück)"},
    {"Rechts oder Hoch", "schneller (auf dem Regler der Simulationsgeschwindigkeit)"},
    {"Links oder Herunter", "langsamer (auf dem Regler der Simulationsgeschwindigkeit)"},
    {"Pos1 oder Ende", "ganz langsam oder ganz schnell (auf dem Regler der "
                       "Simulationsgeschwindigkeit)"},
    {"Umschalt+F1 oder ?", "diese Übersicht der Tasten"},
};

const std::vector<KeyLine> EnglishKeysTable = {
    {"F5", "One orbit (only when no orbit is running or paused)"},
    {"Shift+F5", "Many orbits (only when no orbit is running or paused)"},
    {"Ctrl+I", "Invert colours"},
    {"Ctrl+N", "Reset"},
    {"PgDown or Pause", "Pause / Continue"},
    {"F1", "Info"},
    {"Ctrl+Q", "Quit"},
    {"Ctrl+S", "Save a picture of the sky and the RV curve"},
    {"Ctrl+M", "Measurements on and off"},
    {"Ctrl+Shift+Left", "30 days back"},
    {"Ctrl+Left", "1 day back"},
    {"Ctrl+G", "Enter a date"},
    {"Ctrl+Right", "1 day forward"},
    {"Ctrl+Shift+Right", "30 days forward"},
    {"Shift+P", "Previous periapsis"},
    {"P", "Next periapsis"},
    {"Shift+A", "Previous apoapsis"},
    {"A", "Next apoapsis"},
    {"Shift+U", "Previous maximum of the radial velocity"},
    {"U", "Next maximum of the radial velocity"},
    {"Shift+D", "Previous minimum of the radial velocity"},
    {"D", "Next minimum of the radial velocity"},
    {"T", "To today's date"},
    {"Ctrl+Shift+C", "Copy a picture of the sky and the RV curve"},
    {"F11", "Full screen on and off (Escape also leaves it)"},
    {"Ctrl++ or Ctrl+-", "Larger and smaller (in full screen as large as the screen)"},
    {"Ctrl+0", "Original size"},
    {"Tab", "From control to control (Shift+Tab back)"},
    {"Right or Up", "Faster (on the simulation speed bar)"},
    {"Left or Down", "Slower (on the simulation speed bar)"},
    {"Home or End", "Slowest or fastest (on the simulation speed bar)"},
    {"Shift+F1 or ?", "this table of keys"},
};

// The table as the keys help shows it: its plain text has a cell on each line.
std::vector<KeyLine> KeysTable(SimulationWindow& form) {
    // Letting QTextDocument parse the label's HTML leaves only the text of the cells, so the
    // comparison does not depend on tags or styling.
    QTextDocument table;
    table.setHtml(Control<QLabel>(form, "keysTable")->text());
    // Dropping empty parts removes the blank lines around the table. An empty cell would vanish
    // too and shift the pairs after it, so each cell needs text.
    const QStringList cells = table.toPlainText().split(u'\n', Qt::SkipEmptyParts);
    std::vector<KeyLine> lines;
    // Takes the cells in pairs, key first and command second: 64 cells give 32 lines, the last
    // from cells 62 and 63. The bound leaves out a single cell at the end and yields no lines for
    // an empty table.
    for (qsizetype cell = 0; cell + 1 < cells.size(); cell += 2)
        lines.push_back({cells[cell].toStdString(), cells[cell + 1].toStdString()});
    return lines;
}

class KeyTooltips : public testing::Test {
  protected:
    // The theme is set before a test builds its window, so the window is created with it.
    void SetUp() override { UseProgramTheme(); }
};

// Only Qt's translation is installed here, because the program's own words are German without one.
// It comes before the window, so that it is there when the tooltips are made, and being declared
// first it also outlives the window.
TEST_F(KeyTooltips, NameTheKeysInGermanWithQtsGermanKeyNames) {
    const InstalledTranslation qt(QStringLiteral("qtbase_de"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Without Qt's file the keys would keep their English names and nearly every comparison below
    // would fail, so the test ends here with the likely cause.
    ASSERT_TRUE(qt.Installed()) << "qtbase_de.qm not found (qt6-translations-l10n)";
    SimulationWindow form(GermanLanguage);
    // EXPECT_EQ does not end the loop, so one run reports all the tooltips that differ.
    for (const TooltipCase& tooltip : Tooltips)
        EXPECT_EQ(Control<QPushButton>(form, tooltip.button)->toolTip().toStdString(),
                  tooltip.german);
    EXPECT_EQ(Control<QScrollBar>(form, "speedBar")->toolTip().toStdString(), GermanSpeedBarTip);
    EXPECT_EQ(KeysTable(form), GermanKeysTable);
}

// The reverse of the German test: the program's words need a translation, while Qt's key names are
// English without one.
TEST_F(KeyTooltips, NameTheKeysInEnglish) {
    // The path begins with a colon and so names a resource inside the executable; no file has to
    // be installed beside it.
    const InstalledTranslation program(QStringLiteral("orvani_en"),
                                       QStringLiteral(":/translations"));
    ASSERT_TRUE(program.Installed()) << "the program's English translation is not built in";
    SimulationWindow form(EnglishLanguage);
    for (const TooltipCase& tooltip : Tooltips)
        EXPECT_EQ(Control<QPushButton>(form, tooltip.button)->toolTip().toStdString(),
                  tooltip.english);
    EXPECT_EQ(Control<QScrollBar>(form, "speedBar")->toolTip().toStdString(), EnglishSpeedBarTip);
    // The speed figure with a decimal point and grouping by commas.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,3}(,\\d{3})*(\\.\\d)? days/s$"))
                    .match(Control<QLabel>(form, "speedFigure")->text())
                    .hasMatch())
        << Control<QLabel>(form, "speedFigure")->text().toStdString();
    // Reads the table from the same window as the tooltips, so both are checked under one language
    // setting.
    EXPECT_EQ(KeysTable(form), EnglishKeysTable);
}

} // namespace
