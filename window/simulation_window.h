#pragma once

// The simulation window: the Qt face of the lesson. Its controls are made from the
// lesson's table of controls (window/control_widgets.h): the sky, run, date, orbit-view,
// precession and chart panels, the language switch beneath them, and the title panel
// that covers them at start. What the user does with them gives the lesson its
// commands, and the window shows the lesson's images and the state of each control
// whenever the lesson reports a change. Qt's event dispatch is the pump a running
// revolution calls between two day steps.

#include "lesson/lesson.h"
#include "pictures/picture_language.h"
#include "platform/interface_language.h"
#include "platform/main_window.h"
#include "simulation/pacing_speed.h"
#include "window/control_widgets.h"
#include "window/keys_help.h"
#include "window/scaled_lesson_pictures.h"

#include <QCoreApplication>
#include <QDate>
#include <QKeySequence>
#include <QPoint>
#include <functional>
#include <memory>
#include <vector>

class BackgroundPictureDrawing;
class LessonImageView;
class MeasurementLegend;
class QFrame;
class QLabel;
class ScaledLayout;

class SimulationWindow : public MainWindow, private LessonHost {
    Q_DECLARE_TR_FUNCTIONS(SimulationWindow)

  public:
    // How much of the window its constructor makes. The title page covers everything
    // else at start, so the program's own start makes only the title page first, and
    // the rest at the first activation, once the window's first picture is on the
    // screen: the window shows sooner. Until then the window offers only the title page,
    // and Engine() must not be used.
    enum class Assembly { Whole, TitlePageFirst };

    // Makes the controls from the table, loads the five pictures with the lettering of
    // `language` ("de" or "en"; the captions follow the installed translation) and sets
    // up the lesson from its start state in that language.
    explicit SimulationWindow(const QString& language = GermanLanguage,
                              Assembly assembly = Assembly::Whole);
    ~SimulationWindow() override;
    SimulationWindow(const SimulationWindow&) = delete;
    SimulationWindow& operator=(const SimulationWindow&) = delete;

    // Today's date is the local date when the window was made; tests set another.
    void SetToday(const QDate& today) { today_ = today; }
    const QDate& TodaysDate() const { return today_; }

    // Whether the lesson shows the size asked for last, its pictures drawn.
    bool LessonSizeSettled() const;

    const Lesson& Engine() const { return *lesson_; }
    Lesson& Engine() { return *lesson_; }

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
    const PacingMeter& Pacing() const { return pacing_; }

    // The language of every text and picture, as the lesson has it.
    InterfaceLanguage Language() const { return language_; }

  private:
    void CreateBackdrop();
    void CreateTitlePage();
    // All beneath the title page: the lesson with its pictures, the panels, the
    // commands and the keys.
    void CreateSimulation();
    void CreatePanels();
    // The widgets the table of controls leaves to the window: the pictures, the legends.
    QWidget* CreateSpecialWidget(const ControlRow& row, QWidget* parent);
    void SetTabOrder();
    void ConnectCommands();
    // The command of the table's row `row`, as the user gave it.
    void Command(std::size_t row, std::int32_t value);
    // Draws the lesson's pictures at other sizes in the background, in today's lettering.
    std::unique_ptr<BackgroundPictureDrawing> NewPictureDrawing();
    // Whether the keyboard reaches the language switch (not while the title page shows).
    void ReachLanguageSwitch(bool reachable);
    // The keys of the controls and of full screen; the controls' tooltips name them.
    void CreateKeyboardShortcuts();
    // The key pressed: the first control of the key's rows that the lesson lets it
    // press now.
    void PressKey(const QString& key);
    // Every caption, tooltip and screen reader's text, and the keys help, in the
    // installed translation.
    void ShowTexts();
    // The table of the keys, shown on its own keys: the controls' keys, and the other
    // keys' lines after them.
    void CreateKeysHelp();
    // Every text and picture in `language`, which is remembered.
    void SwitchLanguage(InterfaceLanguage language);
    void CreateSizeKeys();
    static QKeySequence CopyPictureKey();
    static std::vector<QKeySequence> LargerKeys();
    static QKeySequence SmallerKey();
    static QKeySequence DesignedSizeKey();

    void ShowSimulation();
    void End();
    // Whether a revolution runs or waits paused, other than one that is only unwinding
    // after "Neu" has ended it.
    bool RevolutionActive() const { return lesson_->RevolutionActive(); }
    // Whether the window may close now, asked by "Ende" or the frame's close button.
    bool MayCloseNow();

    // What the lesson asks of its face.
    void DispatchPendingInput() override;
    void WaitForInput() override;
    void Pace(std::int32_t speedBarPosition) override;
    CivilDate Today() const override;
    void ImageChanged(LessonImage image, const PixelBox& area) override;
    void ControlsChanged(const ControlSet& changed) override;
    void ShowMeasurementLegends();
    // "377 Tage/s": the speed bar's position as days a second, as measured.
    void ShowSpeed();

    LessonImageView& SkyView() const;
    LessonImageView& ChartView() const;
    QLabel& TitlePicture() const;
    QWidget& TitlePanel() const;

    // The lesson's size (lesson_scaling.cpp): the keys step it, full screen fits it to
    // the screen.
    void GrowLesson();
    void ShrinkLesson();
    void ShowLessonAtDesignedSize();
    double LargestLessonScale() const;
    // Whether the window covers its whole screen, as it does once full screen is done.
    bool FillsItsScreen() const;
    double ComingScale() const;
    void SetLessonScale(double scale);
    void TakeLessonScale(double scale, LessonPictures pictures);
    void PlaceLesson();
    void FollowWindowSize();

  protected:
    void BeforeEnteringFullScreen() override;
    void BeforeLeavingFullScreen() override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Tab and Shift+Tab keep the focus on "Simulation" while the title page shows.
    bool focusNextPrevChild(bool next) override;

  private:
    // On the window's own surface, bottom to top: the backdrop, then the controls in the
    // table's order, the title panel raised above them.
    QFrame* backdrop_ = nullptr;
    ControlWidgets controls_;
    MeasurementLegend* skyLegend_ = nullptr;
    MeasurementLegend* chartLegend_ = nullptr;
    KeysHelp* keysHelp_ = nullptr;

    QDate today_ = QDate::currentDate();
    PacingMeter pacing_;
    // Day steps since the speed figure was last brought up to date.
    int stepsSinceSpeedShown_ = 0;
    PictureDialogs pictureDialogs_;
    // Where the last picture was saved, proposed for the next.
    QString pictureFolder_;
    InterfaceLanguage language_ = InterfaceLanguage::German;
    PictureLanguage lettering_ = PictureLanguage::German;
    std::unique_ptr<Lesson> lesson_;
    std::unique_ptr<ScaledLayout> scaledLayout_;
    std::unique_ptr<BackgroundPictureDrawing> pictureDrawing_;
    double lessonScale_ = 1.0;
    // The scale and origin the controls were last placed at.
    double placedScale_ = 1.0;
    QPoint placedOrigin_;
    bool inFullScreen_ = false;
    // Full screen is being left: the lesson already stands where the window will show it.
    bool leavingFullScreen_ = false;
    // The keys have chosen the scale since full screen was entered or left.
    bool scaleChosen_ = false;
};
