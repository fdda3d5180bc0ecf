#pragma once

// The simulation window: the Qt face of the lesson. Its controls are made from the
// lesson's table of controls (window/control_widgets.h): the sky, run, date, orbit-view,
// precession and chart panels, the language switch beneath them, and the title panel
// that covers them at start. What the user does with them gives the lesson its
// commands, and the window shows the lesson's images and the state of each control
// whenever the lesson reports a change. The window assembles the parts that serve the
// lesson: the host a run calls between two day steps (window/window_lesson_host.h), the
// scaling and full screen (window/lesson_scaling.h) and the keys (window/window_keys.h).

#include "lesson/lesson.h"
#include "pictures/picture_language.h"
#include "platform/interface_language.h"
#include "platform/main_window.h"
#include "simulation/pacing_speed.h"
#include "window/control_widgets.h"

#include <QCoreApplication>
#include <QDate>
#include <QKeySequence>
#include <QPoint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class LessonImageView;
class LessonScaling;
class PacedTimeBar;
class QFrame;
class QLabel;
class WindowKeys;
class WindowLessonHost;

class SimulationWindow : public MainWindow {
    Q_DECLARE_TR_FUNCTIONS(SimulationWindow)

  public:
    // How much of the window its constructor makes. The title page covers everything
    // else at start, so the program's own start makes only the title page first, and
    // the rest at the first activation, once the window's first picture is on the
    // screen: the window shows sooner. Until then the window offers only the title page,
    // and no method below but Language() may be used.
    enum class Assembly { Whole, TitlePageFirst };

    // Makes the controls from the table, loads the five pictures with the lettering of
    // `language` ("de" or "en"; the captions follow the installed translation) and sets
    // up the lesson from its start state in that language.
    explicit SimulationWindow(const QString& language = GermanLanguage,
                              Assembly assembly = Assembly::Whole);
    ~SimulationWindow() override;
    SimulationWindow(const SimulationWindow&) = delete;
    SimulationWindow& operator=(const SimulationWindow&) = delete;

    // Opens on `date`, one of the lesson's days, as after a jump to it: the simulation
    // shows, the title page aside. Before the window is first shown.
    void OpenOn(const CivilDate& date);

    // Today's date is the local date when the window was made; tests set another.
    void SetToday(const QDate& today);
    const QDate& TodaysDate() const;

    // Whether the lesson shows the size asked for last, its pictures drawn.
    bool LessonSizeSettled() const;

    // The lesson the window shows.
    const Lesson& ShownLesson() const { return *lesson_; }
    Lesson& ShownLesson() { return *lesson_; }

    // What the picture's keys ask and tell the user: the file to save to (the desktop's
    // file dialog, proposing `proposedPath`; an empty text when the user cancels), and
    // that saving failed. Tests give their own in place of the dialogs.
    struct PictureDialogs {
        std::function<QString(QWidget& parent, const QString& proposedPath)> askWhereToSave;
        std::function<void(QWidget& parent, const QString& message)> tellFailure;
    };
    void SetPictureDialogs(PictureDialogs dialogs) { pictureDialogs_ = std::move(dialogs); }

    // Ctrl+S: the picture of the sky and the chart as shown (window/lesson_picture.h),
    // saved as PNG where the user chooses, the date shown proposed as its name.
    void SavePicture();
    // Ctrl+Shift+C: the same picture on the clipboard.
    void CopyPicture();

    // The speed bar's positions as days a second, measured on this machine.
    const PacingMeter& Pacing() const;

    // The language of every text and picture, as the lesson has it.
    InterfaceLanguage Language() const { return language_; }

  protected:
    // Tab and Shift+Tab keep the focus on "Simulation" while the title page shows.
    bool focusNextPrevChild(bool next) override;

  private:
    void CreateBackdrop();
    void CreateTitlePage();
    // All beneath the title page, in the order in which each part finds what it needs:
    // the host, the lesson, the panels, the scaling, the keys.
    void CreateSimulation();
    void CreatePanels();
    // The widgets the table of controls leaves to the window: the pictures, the legends.
    QWidget* CreateSpecialWidget(const ControlRow& row, QWidget* parent);
    void SetTabOrder();
    // The command of the table's row `row`, as the user gave it.
    void Command(std::size_t row, std::int32_t value);
    // Whether the keyboard reaches the language switch (not while the title page shows).
    void ReachLanguageSwitch(bool reachable);
    // Every caption, tooltip and screen reader's text, and the keys help, in the
    // installed translation.
    void ShowTexts();
    // Every text and picture in `language`, which is remembered.
    void SwitchLanguage(InterfaceLanguage language);

    void ShowSimulation();
    void End();
    void GoToEnteredDate();
    void PrepareJumpsWhenIdle();
    void AnnounceDate();
    // Whether the window may close now, asked by "Ende" or the frame's close button.
    bool MayCloseNow();

    // What the lesson reports through its host.
    void ShowControls(const ControlSet& changed);
    void ShowMeasurementLegends();
    // "377 Tage/s": the speed bar's position as days a second, as measured.
    void ShowSpeed();

    QLabel& TitlePicture() const;
    QWidget& TitlePanel() const;

    // On the window's own surface, bottom to top: the backdrop, then the controls in the
    // table's order, the title panel raised above them.
    QFrame* backdrop_ = nullptr;
    ControlWidgets controls_;
    // Whether the title page shows, as the lesson last reported it (it shows until the
    // lesson is made).
    bool titlePageShown_ = true;

    PictureDialogs pictureDialogs_;
    // Where the last picture was saved, proposed for the next.
    QString pictureFolder_;
    InterfaceLanguage language_ = InterfaceLanguage::German;

    // Made together by CreateSimulation, in this order.
    std::unique_ptr<WindowLessonHost> host_;
    std::unique_ptr<Lesson> lesson_;
    std::unique_ptr<LessonScaling> scaling_;
    std::unique_ptr<WindowKeys> keys_;
    // Owned by the time bar.
    PacedTimeBar* timeBar_ = nullptr;
    std::optional<CivilDate> openingDate_;
};
