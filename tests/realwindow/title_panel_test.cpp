// The built program opens maximised, and the title panel with the title picture stands
// over the backdrop at its designed place.

#include "acceptance_test.h"
#include "window/built_in_pictures.h"
#include "window_places.h"

namespace {

const QRgb Backdrop = qRgb(0x5C, 0x5C, 0x5C);
const QRgb TitleFace = qRgb(0xD6, 0xD6, 0xD6);
const QRect TitlePanel = place::TitlePanel;
const QPoint TitlePictureAt = TitlePanel.topLeft() + QPoint(10, 24);

class TitlePanelTest : public AcceptanceTest {};

TEST_F(TitlePanelTest, StandsOverTheBackdropAtItsPlace) {
    StartProgram();
    ASSERT_FALSE(HasFatalFailure());
    const QImage screen = Screen();
    ASSERT_FALSE(screen.isNull());

    // The backdrop fills the client area around the title panel, outlined in black.
    const int right = screen.width() - 1;
    const int bottom = screen.height() - 1;
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        EXPECT_EQ(screen.pixel(corner), qRgb(0, 0, 0));
    for (const QPoint free :
         {QPoint(4, 400), QPoint(1100, 20), QPoint(600, 800), QPoint(right - 1, bottom - 1)})
        EXPECT_EQ(screen.pixel(free), Backdrop);

    // The panel's rectangle, exactly: inside it is not backdrop, just outside it is.
    for (int y = TitlePanel.top(); y <= TitlePanel.bottom(); y += 50) {
        EXPECT_EQ(screen.pixel(TitlePanel.left() - 1, y), Backdrop) << y;
        EXPECT_NE(screen.pixel(TitlePanel.left(), y), Backdrop) << y;
        EXPECT_NE(screen.pixel(TitlePanel.right(), y), Backdrop) << y;
        EXPECT_EQ(screen.pixel(TitlePanel.right() + 1, y), Backdrop) << y;
    }
    for (int x = TitlePanel.left(); x <= TitlePanel.right(); x += 50) {
        EXPECT_EQ(screen.pixel(x, TitlePanel.top() - 1), Backdrop) << x;
        EXPECT_NE(screen.pixel(x, TitlePanel.top()), Backdrop) << x;
        EXPECT_NE(screen.pixel(x, TitlePanel.bottom()), Backdrop) << x;
        EXPECT_EQ(screen.pixel(x, TitlePanel.bottom() + 1), Backdrop) << x;
    }

    // The title picture, unscaled and pixel for pixel, at its place in the panel.
    const QImage title = LoadBuiltInPicture(BuiltInPicture::Title);
    EXPECT_EQ(DifferingPixels(Crop(screen, QRect(TitlePictureAt, title.size())), title), 0);

    // "Simulation" in the theme's button face, on the theme's panel face.
    EXPECT_EQ(screen.pixel(place::Simulation.topLeft() + QPoint(6, 6)), qRgb(0xE2, 0xE2, 0xE2));
    EXPECT_EQ(screen.pixel(TitlePanel.topLeft() + QPoint(420, 660)), TitleFace);

    // The credit line in the theme's black text on the face: no white left in it.
    const QImage credit =
        Crop(screen, QRect(TitlePanel.topLeft() + QPoint(840, 680), QSize(148, 16)));
    int black = 0;
    int white = 0;
    for (int y = 0; y < credit.height(); ++y)
        for (int x = 0; x < credit.width(); ++x) {
            black += credit.pixel(x, y) == qRgb(0, 0, 0);
            white += credit.pixel(x, y) == qRgb(0xFF, 0xFF, 0xFF);
        }
    EXPECT_GT(black, 0);
    EXPECT_EQ(white, 0);
}

} // namespace
