// The window in each of its languages: the language chosen from the desktop's
// preferences, the captions and pictures of the language, every caption shown whole in
// its designed place, and a complete translation.

#include "control.h"
#include "lesson_images.h"
#include "platform/event_pump.h"
#include "platform/interface_language.h"
#include "platform/translations.h"
#include "program_theme.h"
#include "window/built_in_pictures.h"
#include "window/lesson_image_view.h"
#include "window/simulation_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Searches the translation source as plain text, so one marked entry anywhere fails the test. The
// last check asks for the same file name that LanguageWindow loads its translator from.
TEST(Translation, EnglishIsCompleteAndHasNothingObsolete) {
    QFile source(QStringLiteral(ORVANI_TRANSLATIONS_DIR "/orvani_en.ts"));
    // Stops here on failure: with the file unread, the text would be empty and the three searches
    // below would pass without having checked anything.
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(source.readAll());
    EXPECT_FALSE(text.contains(QStringLiteral("type=\"unfinished\"")));
    EXPECT_FALSE(text.contains(QStringLiteral("type=\"obsolete\"")));
    EXPECT_FALSE(text.contains(QStringLiteral("type=\"vanished\"")));
    EXPECT_TRUE(QFile::exists(ProgramTranslationFile(EnglishLanguage)))
        << "the compiled translation is embedded";
}

// A window built while the program's translation into `language` is installed, as the
// program entry installs it.
class LanguageWindow {
  public:
    explicit LanguageWindow(const QString& language) {
        // German needs no translator; translator_ then stays null, which the destructor tests for.
        if (language != GermanLanguage) {
            translator_ = std::make_unique<QTranslator>();
            // EXPECT rather than ASSERT, because a fatal assertion returns from its function with
            // a value, which a constructor does not allow.
            EXPECT_TRUE(translator_->load(ProgramTranslationFile(language)));
            QCoreApplication::installTranslator(translator_.get());
        }
        // Comes after the installation, since texts looked up while the window is being built come
        // from the translators installed at that moment.
        window_ = std::make_unique<SimulationWindow>(language);
    }
    // The window goes first, so it does not receive the language change event that Qt sends when a
    // translator is removed. The removal keeps the translation from leaking into the next test's
    // window.
    ~LanguageWindow() {
        window_.reset();
        if (translator_)
            QCoreApplication::removeTranslator(translator_.get());
    }
    LanguageWindow(const LanguageWindow&) = delete;
    LanguageWindow& operator=(const LanguageWindow&) = delete;

    SimulationWindow& operator*() { return *window_; }
    SimulationWindow* operator->() { return window_.get(); }

  private:
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<SimulationWindow> window_;
};

class WindowLanguage : public testing::TestWithParam<QString> {
  protected:
    void SetUp() override { UseProgramTheme(); }
};

// One text of the window with its expected wording in both languages. The window is passed to the
// reader, so the same list serves windows built in a language and a window switched while it runs.
struct Caption {
    // Looks the control up at each call, so no pointer to a control is kept across a change of
    // language.
    std::function<QString(SimulationWindow&)> read;
    QString german;
    QString english;
};

// A sample across kinds of control, not a full list. The last two entries read accessibility
// texts, which the tests of size and place below do not measure.
const std::vector<Caption> Captions = {
    {[](SimulationWindow& w) { return Control<QPushButton>(w, "oneRevolutionButton")->text(); },
     "ein Umlauf", "One orbit"},
    {[](SimulationWindow& w) { return Control<QPushButton>(w, "manyRevolutionsButton")->text(); },
     "viele Umläufe", "Many orbits"},
    {[](SimulationWindow& w) { return Control<QCheckBox>(w, "stopAtTodayBox")->text(); },
     "bei heutigem Datum anhalten", "Stop at today's date"},
    {[](SimulationWindow& w) {
         return Control<QRadioButton>(w, "orbitWithCoordinatesButton")->text();
     },
     "sichtbar mit Koordinatensystem", "Visible with coordinates"},
    {[](SimulationWindow& w) { return Control<QLabel>(w, "precessionLabel")->text(); },
     "Schwarzschild-Präzession", "Schwarzschild precession"},
    {[](SimulationWindow& w) { return Control<LessonImageView>(w, "skyView")->accessibleName(); },
     "Himmelsansicht", "Sky view"},
    {[](SimulationWindow& w) {
         return Control<QPushButton>(w, "dateStopResumeButton")->accessibleDescription();
     },
     "Setzt die beim heutigen Datum angehaltene Simulation fort",
     "Continues the simulation halted at today's date"},
};

TEST_P(WindowLanguage, ShowsTheCaptionsOfItsLanguage) {
    LanguageWindow window(GetParam());
    for (const Caption& caption : Captions)
        EXPECT_EQ(caption.read(*window),
                  GetParam() == EnglishLanguage ? caption.english : caption.german);
}

TEST_P(WindowLanguage, ShowsThePicturesOfItsLanguage) {
    LanguageWindow window(GetParam());
    const PictureLanguage lettering =
        GetParam() == EnglishLanguage ? PictureLanguage::English : PictureLanguage::German;
    // Comparing two QImages also compares their formats, so the pixmap's image is brought to RGB32
    // first.
    EXPECT_EQ(Control<QLabel>(*window, "titlePicture")
                  ->pixmap()
                  .toImage()
                  .convertToFormat(QImage::Format_RGB32),
              LoadBuiltInPicture(BuiltInPicture::Title, lettering));
    EXPECT_EQ(ToQImage(window->ShownLesson().Sky().SavedBackground(OrbitView::WithCoordinates)),
              LoadBuiltInPicture(BuiltInPicture::CoordinateSky, lettering));
    // Compares the chart on display pixel for pixel, which suits a freshly built window in which
    // no run has been started.
    EXPECT_EQ(ToQImage(window->ShownLesson().Chart().Shown()),
              LoadBuiltInPicture(BuiltInPicture::VelocityChart, lettering));
}

// "English" and back during a run, which goes on: every caption and picture switches at
// once, and the choice is remembered for the next start.
TEST(LanguageSwitch, SwitchesEveryTextAndPictureDuringARunAndIsRemembered) {
    UseProgramTheme();
    SimulationWindow window(GermanLanguage);
    window.ShownLesson().StartSimulation();
    window.ShownLesson().ShowSimulation();
    // Stays -1 if the run ends before the 20th dispatch, so that the check after the run fails.
    int switchedAt = -1;
    int dispatches = 0;
    // The hook captures locals by reference and does its work while the click on
    // "oneRevolutionButton" below is still being handled. Dispatch 20 switches the language,
    // dispatch 40 asks the run to stop.
    SetPumpHook([&] {
        ++dispatches;
        if (dispatches == 20) {
            // The checks follow the click directly, with no events dispatched between, so a switch
            // put off until later would fail them.
            Control<QRadioButton>(window, "englishButton")->click();
            switchedAt = dispatches;
            for (const Caption& caption : Captions)
                EXPECT_EQ(caption.read(window), caption.english);
            EXPECT_EQ(
                ToQImage(window.ShownLesson().Sky().SavedBackground(OrbitView::WithCoordinates)),
                LoadBuiltInPicture(BuiltInPicture::CoordinateSky, PictureLanguage::English));
            EXPECT_EQ(Control<QLabel>(window, "titlePicture")
                          ->pixmap()
                          .toImage()
                          .convertToFormat(QImage::Format_RGB32),
                      LoadBuiltInPicture(BuiltInPicture::Title, PictureLanguage::English));
            EXPECT_EQ(RememberedLanguage(), EnglishLanguage);
            // Only the language's own choice changes.
            EXPECT_TRUE(Control<QRadioButton>(window, "chartHiddenButton")->isChecked());
            EXPECT_FALSE(Control<QRadioButton>(window, "germanButton")->isChecked());
        }
        if (dispatches == 40)
            window.ShownLesson().RequestStop();
    });
    Control<QPushButton>(window, "oneRevolutionButton")->click();
    // Removes the hook before the locals it refers to go out of scope, and before the switch back
    // to German.
    SetPumpHook({});
    EXPECT_EQ(switchedAt, 20);
    EXPECT_GE(dispatches, 40) << "the run went on after the switch";
    Control<QRadioButton>(window, "germanButton")->click();
    for (const Caption& caption : Captions)
        EXPECT_EQ(caption.read(window), caption.german);
    EXPECT_EQ(RememberedLanguage(), GermanLanguage);
}

// The space a control's caption needs, drawn as the control draws it, and the space the
// design gives it.
struct CaptionSpace {
    QSize needed;
    QSize given;
};

// The style's margin is taken off on both sides, and 2 pixels off the height in all. With a margin
// of 4, a button of 100 by 24 leaves 92 by 22 for its caption.
CaptionSpace SpaceOf(const QPushButton& button) {
    const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    const QFontMetrics metrics(button.font());
    return {QSize(metrics.horizontalAdvance(button.text()), metrics.height()),
            button.size() - QSize(2 * margin, 2)};
}

// Indicator, gap and caption on one line; the hint's height adds margins the design
// leaves out, so the line's height counts.
CaptionSpace SpaceOf(const QRadioButton& radio) {
    // The hint's width already includes indicator and gap, so it is compared with the whole
    // control.
    return {QSize(radio.sizeHint().width(), QFontMetrics(radio.font()).height()), radio.size()};
}

// The check box wraps its caption beside the indicator.
CaptionSpace SpaceOf(const QCheckBox& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    const QRect indicator =
        box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    // right() is the indicator's last column, hence the 1; the 4 is the gap. An indicator in
    // columns 0 to 12 puts the caption at 17, leaving 183 of a box 200 wide.
    const QRect caption = box.rect().adjusted(indicator.right() + 1 + 4, 0, 0, 0);
    // Wrapped at the caption's width, a long text grows in height; it exceeds the width only where
    // a piece cannot be broken.
    const QRect needed =
        QFontMetrics(box.font())
            .boundingRect(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, box.text());
    return {needed.size(), caption.size()};
}

// Inside this template, Control is the widget class and hides the lookup helper of that name. The
// class also selects the SpaceOf overload.
template <typename Control> void ExpectEveryCaptionFits(SimulationWindow& window) {
    for (const Control* control : window.findChildren<Control*>()) {
        const CaptionSpace space = SpaceOf(*control);
        EXPECT_LE(space.needed.width(), space.given.width()) << control->text().toStdString();
        EXPECT_LE(space.needed.height(), space.given.height()) << control->text().toStdString();
    }
}

TEST_P(WindowLanguage, EveryCaptionFitsItsControl) {
    LanguageWindow window(GetParam());
    ExpectEveryCaptionFits<QPushButton>(*window);
    ExpectEveryCaptionFits<QRadioButton>(*window);
    ExpectEveryCaptionFits<QCheckBox>(*window);
}

// Labels size themselves to their text: each stays inside its panel and clear of every
// other control there.
TEST_P(WindowLanguage, EveryLabelStaysInsideItsPanelAndClearOfTheOthers) {
    LanguageWindow window(GetParam());
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QWidget* panel = label->parentWidget();
        const std::string name = label->text().toStdString();
        // A label's geometry is relative to its parent, as is the panel's rect, so the two compare
        // directly.
        EXPECT_TRUE(panel->rect().contains(label->geometry())) << name;
        for (const QWidget* other : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // isHidden is about the widget itself, so the contents of a hidden panel are still
            // checked. Siblings spanning the panel's full width are passed over: in a panel 500
            // wide, one of 500 is skipped and one of 499 is checked.
            if (other == label || other->isHidden() || other->width() >= panel->width())
                continue;
            EXPECT_FALSE(label->geometry().intersects(other->geometry()))
                << name << " overlaps " << other->accessibleName().toStdString();
        }
    }
}

// The codes must equal GermanLanguage and EnglishLanguage, which the tests compare them with.
INSTANTIATE_TEST_SUITE_P(Languages, WindowLanguage, testing::Values("de", "en"),
                         [](const testing::TestParamInfo<QString>& info) {
                             // The code becomes the end of the test's name, where GoogleTest
                             // accepts only letters, digits and underscores.
                             return info.param.toStdString();
                         });

} // namespace
