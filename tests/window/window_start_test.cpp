// The main window at start: title, size, icon, fonts, readable text on every ground,
// the focus on "Simulation", and the window maximised over the screen.

#include "control.h"
#include "platform/bevelled_panel.h"
#include "platform/event_pump.h"
#include "platform/read_only_field.h"
#include "program_theme.h"
#include "window/simulation_window.h"
#include "window/window_icon.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

// Checks the main window against fixed expectations: its designed geometry, fonts, contrast, label
// sizes, icon, maximised state and backdrop pixels. The fixture applies the program theme before a
// test body builds its SimulationWindow, so the fonts and palettes read there come from a themed
// window. No window is shared between tests, and controls are looked up by name. Most checks read
// properties of a window not yet shown; the last two tests show it and let events run before they
// read geometry, focus or pixels.
class WindowStartTest : public testing::Test {
  protected:
    void SetUp() override { UseProgramTheme(); }
};

// The WCAG relative luminance, from 0 for black to 1 for white. Each sRGB channel is made linear
// before weighting: the backdrop's grey 0x5C is 92/255 = 0.361, which gives about 0.107.
double RelativeLuminance(const QColor& colour) {
    auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The colour a panel paints its face in.
QColor FaceColour(const QWidget& panel) {
    return panel.palette().color(QPalette::Window);
}

// The WCAG contrast ratio, from 1 for equal colours to 21 for black on white, whichever order the
// arguments come in. On the grey of luminance 0.107, white gives 1.05 / 0.157 = 6.7, while black
// gives only 0.157 / 0.05 = 3.1, below the 4.5 asked for here.
double Contrast(const QColor& a, const QColor& b) {
    const double lighter = std::max(RelativeLuminance(a), RelativeLuminance(b));
    const double darker = std::min(RelativeLuminance(a), RelativeLuminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

TEST_F(WindowStartTest, CaptionDesignedAreaAndFonts) {
    SimulationWindow form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Orvani"));
    EXPECT_EQ(form.geometry(), QRect(115, 190, 1021, 938));
    // QFontInfo reports the font actually in use, not the one requested, so a machine that
    // substitutes another for Liberation Sans fails here.
    const QFontInfo font(form.font());
    EXPECT_EQ(font.family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(font.pixelSize(), 13);
    EXPECT_TRUE(font.bold());
    const QFontInfo credit(Control<QLabel>(form, "creditLabel")->font());
    EXPECT_EQ(credit.pixelSize(), 13);
    EXPECT_FALSE(credit.bold());
    EXPECT_EQ(Control<QLabel>(form, "creditLabel")->palette().color(QPalette::WindowText),
              QColor(Qt::black));
    for (ReadOnlyField* field :
         {Control<ReadOnlyField>(form, "dayField"), Control<ReadOnlyField>(form, "monthField"),
          Control<ReadOnlyField>(form, "yearField")}) {
        // Read through the accessibility interface, so this checks what a screen reader is told.
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(field)->state().readOnly);
        EXPECT_TRUE(QFontInfo(field->font()).bold());
    }
}

TEST_F(WindowStartTest, EveryTextIsReadableOnItsGround) {
    SimulationWindow form;
    for (QLabel* label : form.findChildren<QLabel*>()) {
        const auto* panel = dynamic_cast<BevelledPanel*>(label->parentWidget());
        // The ground's colour is taken from the direct parent, so a label placed on anything but a
        // BevelledPanel ends the test.
        ASSERT_NE(panel, nullptr);
        EXPECT_GE(Contrast(label->palette().color(QPalette::WindowText), FaceColour(*panel)), 4.5)
            << label->text().toStdString();
    }
    std::vector<QAbstractButton*> choices;
    for (auto* radio : form.findChildren<QRadioButton*>())
        choices.push_back(radio);
    choices.push_back(Control<QCheckBox>(form, "stopAtTodayBox"));
    // The language switch stands on the backdrop beneath the panels.
    const QColor backdrop =
        form.findChild<QWidget*>(QStringLiteral("backdrop"))->palette().color(QPalette::Window);
    for (QAbstractButton* choice : choices) {
        const auto* panel = dynamic_cast<BevelledPanel*>(choice->parentWidget());
        // A choice whose parent is the window itself has no panel to ask, so it is measured
        // against the backdrop. Any other parent gives an invalid colour, which the assertion
        // below stops on before it could be measured as black.
        const QColor ground = choice->parentWidget() == &form ? backdrop
                              : panel != nullptr              ? FaceColour(*panel)
                                                              : QColor();
        ASSERT_TRUE(ground.isValid()) << choice->text().toStdString();
        EXPECT_GE(Contrast(choice->palette().color(QPalette::WindowText), ground), 4.5)
            << choice->text().toStdString();
    }
}

// Liberation Sans stands in for the design font: every label fits its text and stays
// within the box drawn for it.
TEST_F(WindowStartTest, LabelsFitTheirTextWithinTheDesignedBoxes) {
    SimulationWindow form;
    const std::vector<std::pair<QLabel*, QSize>> designed = {
        {Control<QLabel>(form, "speedLabel"), {192, 16}},
        {Control<QLabel>(form, "dayLabel"), {29, 16}},
        {Control<QLabel>(form, "monthLabel"), {43, 16}},
        {Control<QLabel>(form, "yearLabel"), {31, 16}},
        {Control<QLabel>(form, "dateLabel"), {49, 16}},
        {Control<QLabel>(form, "chartLabel"), {158, 16}},
        {Control<QLabel>(form, "orbitViewLabel"), {74, 16}},
        {Control<QLabel>(form, "precessionLabel"), {181, 16}},
        {Control<QLabel>(form, "creditLabel"), {148, 16}}};
    for (const auto& [label, size] : designed) {
        SCOPED_TRACE(label->text().toStdString());
        // The width must equal the text's advance exactly, so the bound below compares the text
        // itself with its box.
        EXPECT_EQ(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        EXPECT_LE(label->width(), size.width());
        EXPECT_LE(label->height(), size.height());
    }
}

TEST_F(WindowStartTest, IconIsThirtyTwoSquareInSixteenColoursWhiteOnBlack) {
    const QImage icon = ProgramIconImage();
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_LE(icon.colorCount(), 16);
    std::set<QRgb> used;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            used.insert(icon.pixel(x, y));
    EXPECT_EQ(icon.pixel(0, 0), qRgb(0, 0, 0));
    // Greys only, the drawing in white as the 16-colour palette holds it.
    for (const QRgb colour : used)
        EXPECT_TRUE(qRed(colour) == qGreen(colour) && qGreen(colour) == qBlue(colour));
    EXPECT_TRUE(used.count(qRgb(254, 254, 254)));
}

// One icon everywhere: the window shows the installed application icon, pixel for pixel.
TEST_F(WindowStartTest, TheWindowIconIsTheInstalledIcon) {
    const QImage installed = QImage(QString::fromUtf8(ORVANI_PACKAGING_DIR "/orvani.png"))
                                 .convertToFormat(QImage::Format_RGB32);
    // A file that cannot be loaded gives a null image of size 0 x 0, which stops the test here.
    ASSERT_EQ(installed.size(), QSize(32, 32));
    // QImage's comparison also takes the format into account, so both sides are brought to RGB32
    // first.
    EXPECT_EQ(ProgramIconImage().convertToFormat(QImage::Format_RGB32), installed);
    SimulationWindow form;
    EXPECT_EQ(form.windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    EXPECT_EQ(form.windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32),
              installed);
}

TEST_F(WindowStartTest, ShownMaximisedWithTheFocusOnSimulation) {
    SimulationWindow form;
    form.ShowMaximised();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    DispatchPendingEvents();
    form.activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so activation
    // must come before the focus check.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(form.FirstActivationDone());
    EXPECT_EQ(QApplication::focusWidget(), Control<QPushButton>(form, "simulationButton"));
    EXPECT_TRUE(form.isMaximized());
    EXPECT_EQ(form.frameGeometry(), form.screen()->availableGeometry());
    EXPECT_EQ(Control<QFrame>(form, "backdrop")->geometry(), form.rect());
}

} // namespace

namespace {

// The grey between the panels with its black outline covers the whole client area, also
// after the window has been resized.
TEST_F(WindowStartTest, BackdropFillsTheClientAreaWithABlackOutlineAndFollowsIt) {
    SimulationWindow window;
    window.show();
    window.resize(720, 650);
    DispatchPendingEvents();
    QWidget* backdrop = Control<QFrame>(window, "backdrop");
    // The loop below reads pixels up to (719, 649), so a backdrop of another size must end the
    // test first.
    ASSERT_EQ(backdrop->geometry(), QRect(0, 0, 720, 650));
    const QImage image = backdrop->grab().toImage();
    for (int y = 0; y < 650; ++y)
        for (int x = 0; x < 720; ++x) {
            const bool edge = x == 0 || y == 0 || x == 719 || y == 649;
            // An assertion rather than an expectation: it stops at the first wrong pixel instead
            // of reporting up to 468,000 of them.
            ASSERT_EQ(image.pixel(x, y), edge ? qRgb(0, 0, 0) : qRgb(0x5C, 0x5C, 0x5C))
                << "pixel " << x << ", " << y;
        }
}

} // namespace
