/*
 * Builds the main window in code: the constructor creates the controls group by group, fills the
 * pictures, links the tab order, connects the handlers and then runs FormCreate. Siblings in Qt
 * stack in creation order, so the order of the Create calls, and of the controls inside them,
 * decides what covers what. The member pointers are null until their Create method has run, so the
 * later steps, which use them unchecked, must stay behind those calls. After construction, control
 * passes from a button, a radio button or a window event through the callbacks set in WireHandlers
 * to the form's methods.
 */
#include "window/Unit1.h"

#include "display/sky_view.h"
#include "pictures/built_in_pictures.h"
#include "platform/colour_value.h"
#include "platform/fonts.h"
#include "platform/handler_guard.h"
#include "window/window_icon.h"

#include <QPalette>
#include <initializer_list>

TForm1* Form1 = nullptr;

namespace {

// The three greys have equal red, green and blue bytes, so they read the same in either byte
// order; a tinted colour would not.
constexpr ColourValue BackdropColour = 0x005C5C5C;     // 6052956
constexpr ColourValue ControlPanelColour = 0x00414141; // 4276545
constexpr ColourValue TitlePanelColour = 0x004B4B4B;   // 4934475, also the window's own
const QRect DesignedClientArea(115, 190, 983, 938);

// Returns the same pointer with its own type, so a control can be created, placed and stored in
// one expression. Coordinates are relative to the parent: Button4 at (138, 80) in Panel3, itself
// at (512, 8), appears at (650, 88) in the window.
template <typename Control>
Control* Placed(Control* control, int left, int top, int width, int height) {
    control->setGeometry(left, top, width, height);
    return control;
}

Panel* NewPanel(QWidget* parent, ColourValue colour, const QRect& geometry) {
    auto* panel = new Panel(parent);
    panel->SetColour(colour);
    panel->setGeometry(geometry);
    return panel;
}

// Labels size themselves to their text; only their position is set.
Label* NewLabel(QWidget* parent, const QString& caption, int left, int top) {
    auto* label = new Label(parent, caption);
    label->move(left, top);
    return label;
}

// The date fields share one row, top 57 and height 22, so only left and width vary. The label
// above a field is a separate widget, so the field needs an accessible name of its own.
Edit* NewDateField(QWidget* parent, const QString& name, int left, int width) {
    auto* field = Placed(new Edit(parent), left, 57, width, 22);
    field->setFont(DesignFont());
    field->setAccessibleName(name);
    return field;
}

Bitmap Picture(BuiltInPicture which) {
    return Bitmap(LoadBuiltInPicture(which));
}

// An omitted description is still written, as an empty one, so a call with a name alone replaces a
// description set earlier.
void SetAccessibleTexts(QWidget* control, const QString& name, const QString& description = {}) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

// Names for screen readers where a control has no caption of its own (panels, pictures,
// the views), and descriptions for the views and for the two "Weiter" buttons.
void DescribeForAssistiveTechnology(TForm1& form) {
    SetAccessibleTexts(form.Shape1, QStringLiteral("Hintergrund"));
    SetAccessibleTexts(form.Image2, QStringLiteral("Himmel mit Bahnkurve"));
    SetAccessibleTexts(form.Image3, QStringLiteral("Himmel mit Bahnkurve und Koordinatensystem"));
    SetAccessibleTexts(form.Panel1, QStringLiteral("Himmel"));
    SetAccessibleTexts(form.Image1, QStringLiteral("Himmel ohne Bahnkurve"));
    SetAccessibleTexts(
        form.PaintBox1, QStringLiteral("Himmelsansicht"),
        QStringLiteral("Himmelsansicht: der Stern auf seiner Bahn um das Schwarze Loch"));
    SetAccessibleTexts(form.Panel3, QStringLiteral("Steuerung"));
    // Button6 and Button9 have the same caption, so the name alone would not tell them apart; the
    // descriptions say which halt each one ends.
    SetAccessibleTexts(form.Button6, QStringLiteral("Weiter"),
                       QStringLiteral("Setzt die angehaltene Simulation fort"));
    SetAccessibleTexts(form.Panel5, QStringLiteral("Datum"));
    SetAccessibleTexts(form.Button9, QStringLiteral("Weiter"),
                       QStringLiteral("Setzt die beim heutigen Datum angehaltene Simulation fort"));
    SetAccessibleTexts(form.Calendar1, QStringLiteral("Heutiges Datum"));
    SetAccessibleTexts(form.Panel8, QStringLiteral("Radialgeschwindigkeit"));
    SetAccessibleTexts(form.Image6, QStringLiteral("Leeres Diagramm der Radialgeschwindigkeit"));
    SetAccessibleTexts(form.PaintBox2, QStringLiteral("RV-Kurve"),
                       QStringLiteral("Radialgeschwindigkeit des Sterns über der Zeit"));
    SetAccessibleTexts(form.Panel6, QStringLiteral("Bahnkurve"));
    SetAccessibleTexts(form.Panel2, QStringLiteral("Schwarzschild-Präzession"));
    SetAccessibleTexts(form.Panel7, QStringLiteral("Titel"));
    SetAccessibleTexts(form.Image4, QStringLiteral("Titelbild"),
                       QStringLiteral("Titelbild mit einer Erklärung des Modells"));
}

} // namespace

TForm1::TForm1() {
    // Set before anything else, so code that reaches the window through Form1 during construction,
    // FormCreate included, already finds it.
    Form1 = this;
    setWindowTitle(QStringLiteral("Form1"));
    setWindowIcon(ProgramIcon());
    SetDesignedGeometry(DesignedClientArea);
    setFont(DesignFont());
    // Starts from a copy of the current palette, so the roles not set here keep their colours. The
    // grey is the one in TitlePanelColour, written out for QColor; change both together.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0x4B, 0x4B, 0x4B));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);

    CreateBackdrop();
    CreateSkyPanel();
    CreateRunPanel();
    CreateDatePanel();
    CreateCalendar();
    CreateChartPanel();
    CreateOrbitViewPanel();
    CreatePrecessionPanel();
    CreateTitlePanel();
    LoadPictures();
    // Needs every control in the chain to exist, so it follows the last Create call.
    SetTabOrder();
    // Connected only after the Create methods have set the initial checks and the scroll position,
    // so those settings cannot call a click method on a half-built window.
    WireHandlers();
    DescribeForAssistiveTechnology(*this);
    // Runs last, when the controls exist, the pictures are loaded and the handlers are connected.
    RunGuarded([this] { FormCreate(); });
}

TForm1::~TForm1() {
    // A newer window may have taken over Form1; destroying the older one must then leave the
    // pointer alone.
    if (Form1 == this)
        Form1 = nullptr;
    // The destructor body runs before the members are destroyed, so these shared pointers are
    // already null when the bitmaps held by the unique_ptr members are freed.
    FrameBitmap = nullptr;
    SavedBackground1 = nullptr;
    SavedBackground2 = nullptr;
    SavedBackground3 = nullptr;
}

// Image2 and Image3 share one rectangle and start hidden. Shape1 is created after them, so it lies
// above both, yet below the panels that follow.
void TForm1::CreateBackdrop() {
    Image2 = Placed(new ImageControl(this), 8, 724, 500, 700);
    Image2->SetVisible(false);
    Image3 = Placed(new ImageControl(this), 8, 724, 500, 700);
    Image3->SetVisible(false);
    Shape1 = new Shape(this);
    Shape1->SetBrushColour(BackdropColour);
    Shape1->AlignToClientArea();
}

// PaintBox1 has the same rectangle as Image1 and is created after it, so it lies on top of the
// picture. The two must keep equal sizes and this order for drawing to line up with the sky
// beneath.
void TForm1::CreateSkyPanel() {
    Panel1 = NewPanel(this, clWhite, QRect(8, 8, 500, 700));
    Image1 = Placed(new ImageControl(Panel1), 0, 0, 500, 700);
    PaintBox1 = Placed(new PaintBox(Panel1), 0, 0, 500, 700);
}

void TForm1::CreateRunPanel() {
    Panel3 = NewPanel(this, ControlPanelColour, QRect(512, 8, 265, 241));
    Label3 = NewLabel(Panel3, QStringLiteral("Simulationsgeschwindigkeit"), 16, 192);
    // "Weiter" and "Pause" (Button4) occupy the same rectangle. This one is hidden explicitly,
    // because a Qt child otherwise appears together with its parent.
    Button6 = Placed(new Button(Panel3, QStringLiteral("Weiter")), 138, 80, 75, 25);
    Button6->SetVisible(false);
    Button3 = Placed(new Button(Panel3, QStringLiteral("Ende")), 138, 112, 75, 25);
    Button2 = Placed(new Button(Panel3, QStringLiteral("Info")), 52, 112, 75, 25);
    Button4 = Placed(new Button(Panel3, QStringLiteral("Pause")), 138, 80, 75, 25);
    Button5 = Placed(new Button(Panel3, QStringLiteral("Neu")), 52, 80, 75, 25);
    Button1 = Placed(new Button(Panel3, QStringLiteral("viele Umläufe")), 136, 16, 113, 25);
    Button7 = Placed(new Button(Panel3, QStringLiteral("ein Umlauf")), 16, 16, 113, 25);
    ScrollBar1 = Placed(new ScrollBar(Panel3), 16, 213, 233, 12);
    ScrollBar1->SetPosition(95);
    ScrollBar1->setAccessibleName(QStringLiteral("Simulationsgeschwindigkeit"));
    // Spans both button columns: it starts at 52 like "Neu" and ends at 52 + 161 = 213, where
    // "Pause" ends too (138 + 75).
    Button10 = Placed(new Button(Panel3, QStringLiteral("Farbe invertieren")), 52, 48, 161, 25);
    RadioButton6 = Placed(new RadioButton(Panel3, QStringLiteral("RV-Kurve")), 16, 160, 113, 17);
    RadioButton7 =
        Placed(new RadioButton(Panel3, QStringLiteral("keine RV-Kurve")), 112, 160, 137, 17);
    // Matches the start state of the chart panel, which CreateChartPanel hides.
    RadioButton7->SetChecked(true);
}

void TForm1::CreateDatePanel() {
    Panel5 = NewPanel(this, ControlPanelColour, QRect(784, 10, 228, 239));
    Label4 = NewLabel(Panel5, QStringLiteral("Tag"), 24, 40);
    Label5 = NewLabel(Panel5, QStringLiteral("Monat"), 80, 40);
    Label6 = NewLabel(Panel5, QStringLiteral("Jahr"), 136, 40);
    Label7 = NewLabel(Panel5, QStringLiteral("Datum:"), 24, 8);
    Edit2 = NewDateField(Panel5, QStringLiteral("Tag"), 24, 41);
    Edit3 = NewDateField(Panel5, QStringLiteral("Monat"), 80, 41);
    Edit4 = NewDateField(Panel5, QStringLiteral("Jahr"), 136, 57);
    // Ends at 118 + 35 = 153, exactly where Button9 begins; a taller box would overlap the button.
    CheckBox1 = Placed(new CheckBox(Panel5, QStringLiteral("bei heutigem Datum anhalten")), 24, 118,
                       161, 35);
    Button9 = Placed(new Button(Panel5, QStringLiteral("Weiter")), 24, 153, 161, 22);
    // Starts disabled rather than hidden, since no other button shares its place.
    Button9->SetEnabled(false);
}

// Placed on the window itself and hidden; it serves as a date source, not as something to click.
void TForm1::CreateCalendar() {
    Calendar1 = Placed(new Calendar(this), 536, 720, 320, 120);
    Calendar1->SetVisible(false);
}

// The top 33 pixels are left for the heading. The picture and the paint box above it share the
// rest, ending at 33 + 306 = 339 within a height of 340. Hiding the panel hides its children as
// well.
void TForm1::CreateChartPanel() {
    Panel8 = NewPanel(this, ControlPanelColour, QRect(512, 368, 500, 340));
    Image6 = Placed(new ImageControl(Panel8), 0, 33, 500, 306);
    PaintBox2 = Placed(new PaintBox(Panel8), 0, 33, 500, 306);
    Label9 = NewLabel(Panel8, QStringLiteral("Radialgeschwindigkeit"), 176, 8);
    Panel8->SetVisible(false);
}

void TForm1::CreateOrbitViewPanel() {
    Panel6 = NewPanel(this, ControlPanelColour, QRect(512, 256, 265, 105));
    Label2 = NewLabel(Panel6, QStringLiteral("Bahnkurve"), 92, 8);
    RadioButton1 = Placed(new RadioButton(Panel6, QStringLiteral("unsichtbar")), 16, 32, 153, 17);
    // Agrees with the sky shown at the start: Image1, the one without the orbit, is visible, while
    // Image2 and Image3 are hidden.
    RadioButton1->SetChecked(true);
    RadioButton2 = Placed(new RadioButton(Panel6, QStringLiteral("sichtbar")), 16, 56, 145, 17);
    RadioButton5 = Placed(new RadioButton(Panel6, QStringLiteral("sichtbar mit Koordinatensystem")),
                          16, 80, 241, 17);
}

void TForm1::CreatePrecessionPanel() {
    Panel2 = NewPanel(this, ControlPanelColour, QRect(784, 256, 228, 105));
    Label1 = NewLabel(Panel2, QStringLiteral("Schwarzschild-Präzession"), 16, 8);
    RadioButton3 = Placed(new RadioButton(Panel2, QStringLiteral("ein")), 16, 40, 49, 17);
    RadioButton4 = Placed(new RadioButton(Panel2, QStringLiteral("aus")), 16, 64, 49, 17);
    RadioButton4->SetChecked(true);
}

// Created last so that it lies above the other panels. It reaches from (8, 8) to (1017, 713),
// while theirs end at 1012 on the right and 708 at the bottom; a panel moved or enlarged beyond
// that would show around its edge.
void TForm1::CreateTitlePanel() {
    // Under the theme the title panel shows the theme's face, and the credit line its
    // text colour, as every panel does.
    Panel7 = NewPanel(this, TitlePanelColour, QRect(8, 8, 1009, 705));
    Image4 = Placed(new ImageControl(Panel7), 10, 24, 988, 590);
    Label8 = new Label(Panel7, QStringLiteral("Orvani-Projekt 2020"));
    Label8->setFont(DesignFont(false));
    Label8->SetFontColour(clWhite);
    Label8->move(840, 680);
    Button8 = Placed(new Button(Panel7, QStringLiteral("Simulation")), 432, 644, 137, 33);
}

// Image2 and Image3 are filled although they are hidden, so their pictures are in place before
// FormCreate runs.
void TForm1::LoadPictures() {
    Image1->AssignPicture(Picture(BuiltInPicture::PlainSky));
    Image2->AssignPicture(Picture(BuiltInPicture::OrbitSky));
    Image3->AssignPicture(Picture(BuiltInPicture::CoordinateSky));
    Image6->AssignPicture(Picture(BuiltInPicture::VelocityChart));
    Image4->AssignPicture(Picture(BuiltInPicture::Title));
}

// Panel by panel in the window's tab order (sky, run, date, title, calendar, chart,
// orbit view, precession), each panel's controls in its own tab order. The focus starts
// on "Simulation", the one control the title panel offers.
void TForm1::SetTabOrder() {
    const std::initializer_list<QWidget*> chain = {
        Button3,      Button2,      Button4,      Button6,      Button5,      Button1,
        Button7,      ScrollBar1,   Button10,     RadioButton6, RadioButton7, Edit2,
        Edit3,        Edit4,        CheckBox1,    Button9,      Button8,      Calendar1,
        RadioButton1, RadioButton2, RadioButton5, RadioButton3, RadioButton4};
    QWidget* previous = nullptr;
    // Links neighbours from front to back: Button3 to Button2, then Button2 to Button4, and so on.
    // The first control has no predecessor and is only remembered. Qt builds the chain from
    // successive calls, so the pairs must be set in this order.
    for (QWidget* control : chain) {
        if (previous != nullptr)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
    Button8->setFocus();
}

// Pairs each control with the method its click calls. RadioButton3 and RadioButton4 have no click
// method and so do not appear here.
void TForm1::WireHandlers() {
    const std::initializer_list<std::pair<Button*, void (TForm1::*)()>> buttons = {
        {Button7, &TForm1::Button7Click},   {Button1, &TForm1::Button1Click},
        {Button4, &TForm1::Button4Click},   {Button6, &TForm1::Button6Click},
        {Button3, &TForm1::Button3Click},   {Button2, &TForm1::Button2Click},
        {Button8, &TForm1::Button8Click},   {Button5, &TForm1::Button5Click},
        {Button10, &TForm1::Button10Click}, {Button9, &TForm1::Button9Click}};
    for (const auto& [button, handler] : buttons)
        button->SetOnClick([this, handler = handler] { (this->*handler)(); });
    const std::initializer_list<std::pair<RadioButton*, void (TForm1::*)()>> radioButtons = {
        {RadioButton6, &TForm1::RadioButton6Click},
        {RadioButton7, &TForm1::RadioButton7Click},
        {RadioButton1, &TForm1::RadioButton1Click},
        {RadioButton2, &TForm1::RadioButton2Click},
        {RadioButton5, &TForm1::RadioButton5Click}};
    for (const auto& [radioButton, handler] : radioButtons)
        radioButton->SetOnClick([this, handler = handler] { (this->*handler)(); });
    SetOnFirstActivation([this] { FormActivate(); });
    // The answer of CloseQuery is handed back to the window, so this lambda must return it, unlike
    // the others.
    SetOnCloseQuery([this] { return CloseQuery(); });
}
