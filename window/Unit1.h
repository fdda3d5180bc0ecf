#pragma once

// The main window, Form1: the sky view, the run, date, orbit-view, precession and chart
// panels, and the title panel that covers them at start. Every control is a public
// member under its designer name; the handlers are public members named after their
// control and event. Controls are owned by the window (Qt parent-child).

#include "platform/bitmap.h"
#include "platform/button.h"
#include "platform/calendar.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "platform/image_control.h"
#include "platform/label.h"
#include "platform/main_window.h"
#include "platform/paint_box.h"
#include "platform/panel.h"
#include "platform/radio_button.h"
#include "platform/scroll_bar.h"
#include "platform/shape.h"
#include "window/run_command_depth.h"

#include <memory>
#include <optional>

class TForm1 : public MainWindow {
  public:
    // Builds the controls as designed, loads the five pictures, then runs FormCreate.
    // Sets Form1 to the new window.
    TForm1();
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // On the window's own surface, bottom to top.
    ImageControl* Image2 = nullptr;
    ImageControl* Image3 = nullptr;
    Shape* Shape1 = nullptr;

    // Sky panel.
    Panel* Panel1 = nullptr;
    ImageControl* Image1 = nullptr;
    PaintBox* PaintBox1 = nullptr;

    // Run panel.
    Panel* Panel3 = nullptr;
    Label* Label3 = nullptr;
    Button* Button6 = nullptr;
    Button* Button3 = nullptr;
    Button* Button2 = nullptr;
    Button* Button4 = nullptr;
    Button* Button5 = nullptr;
    Button* Button1 = nullptr;
    Button* Button7 = nullptr;
    ScrollBar* ScrollBar1 = nullptr;
    Button* Button10 = nullptr;
    RadioButton* RadioButton6 = nullptr;
    RadioButton* RadioButton7 = nullptr;

    // Date panel.
    Panel* Panel5 = nullptr;
    Label* Label4 = nullptr;
    Label* Label5 = nullptr;
    Label* Label6 = nullptr;
    Label* Label7 = nullptr;
    Edit* Edit2 = nullptr;
    Edit* Edit3 = nullptr;
    Edit* Edit4 = nullptr;
    CheckBox* CheckBox1 = nullptr;
    Button* Button9 = nullptr;

    // The source of today's date, never shown.
    Calendar* Calendar1 = nullptr;

    // Chart panel.
    Panel* Panel8 = nullptr;
    ImageControl* Image6 = nullptr;
    PaintBox* PaintBox2 = nullptr;
    Label* Label9 = nullptr;

    // Orbit-view panel.
    Panel* Panel6 = nullptr;
    Label* Label2 = nullptr;
    RadioButton* RadioButton1 = nullptr;
    RadioButton* RadioButton2 = nullptr;
    RadioButton* RadioButton5 = nullptr;

    // Precession panel.
    Panel* Panel2 = nullptr;
    Label* Label1 = nullptr;
    RadioButton* RadioButton3 = nullptr;
    RadioButton* RadioButton4 = nullptr;

    // Title panel.
    Panel* Panel7 = nullptr;
    ImageControl* Image4 = nullptr;
    Label* Label8 = nullptr;
    Button* Button8 = nullptr;

    void FormCreate();
    void FormActivate();
    void Button7Click();
    void Button1Click();
    void Button4Click();
    void Button6Click();
    void Button3Click();
    void Button2Click();
    void Button8Click();
    void RadioButton6Click();
    void RadioButton7Click();
    void Button5Click();
    void Button10Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton5Click();
    void Button9Click();

    // How many run commands are active right now, each nested in the previous one's
    // event dispatch.
    int ActiveRunCommands() const { return runCommands_.Depth(); }

  private:
    void CreateBackdrop();
    void CreateSkyPanel();
    void CreateRunPanel();
    void CreateDatePanel();
    void CreateCalendar();
    void CreateChartPanel();
    void CreateOrbitViewPanel();
    void CreatePrecessionPanel();
    void CreateTitlePanel();
    void LoadPictures();
    void SetTabOrder();
    void WireHandlers();

    // Held by "ein Umlauf" and "viele Umläufe" while they run; empty when the nesting
    // limit is reached or the window is closing, and the command is then ignored.
    std::optional<RunCommandDepth::Level> EnterRunCommand() { return runCommands_.Enter(); }
    // The window's close request, from "Ende" or the frame's close button.
    bool CloseQuery();

    RunCommandDepth runCommands_;

    // The frame being composed and the backgrounds as they stood at creation; the window
    // owns them from FormCreate until it is destroyed.
    std::unique_ptr<Bitmap> frameBitmap_;
    std::unique_ptr<Bitmap> savedBackground1_;
    std::unique_ptr<Bitmap> savedBackground2_;
    std::unique_ptr<Bitmap> savedBackground3_;
};

// The program's main window; null while none exists.
extern TForm1* Form1;
