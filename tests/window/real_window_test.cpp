// The built program on a real X server: it opens maximised, and the title panel with the
// title picture stands over the backdrop at its designed place. Read back with a
// screenshot of the whole screen (ImageMagick's import). Skipped without DISPLAY.

#include "pictures/built_in_pictures.h"

#include <QImage>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

const QRgb Backdrop = qRgb(0x5C, 0x5C, 0x5C);
const QRgb TitleFace = qRgb(0x4B, 0x4B, 0x4B);
// The window fills the screen from its top-left corner: client and screen coordinates
// are the same.
const QRect TitlePanel(8, 8, 1009, 705);
const QPoint TitlePictureAt = TitlePanel.topLeft() + QPoint(10, 24);

class RunningProgram {
  public:
    RunningProgram() {
        char* arguments[] = {const_cast<char*>(ORVANI_PROGRAM), nullptr};
        started_ = posix_spawn(&pid_, ORVANI_PROGRAM, nullptr, nullptr, arguments, environ) == 0;
    }
    ~RunningProgram() {
        if (!started_)
            return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool Started() const { return started_; }
    bool StillRunning() const { return waitpid(pid_, nullptr, WNOHANG) == 0; }

  private:
    pid_t pid_ = 0;
    bool started_ = false;
};

QImage Screenshot() {
    const std::string command = std::string("import -window root ") + ORVANI_SCREENSHOT;
    if (std::system(command.c_str()) != 0)
        return {};
    return QImage(QString::fromUtf8(ORVANI_SCREENSHOT)).convertToFormat(QImage::Format_RGB32);
}

// The title panel is up once its face shows beside the picture and the backdrop around.
bool TitlePanelShown(const QImage& screen) {
    return !screen.isNull() && screen.pixel(13, 15) == TitleFace &&
           screen.pixel(TitlePanel.right() + 2, 300) == Backdrop;
}

QImage ScreenWithTitlePanel(const RunningProgram& program) {
    QImage screen;
    for (int attempt = 0; attempt < 60 && program.StillRunning(); ++attempt) {
        screen = Screenshot();
        if (TitlePanelShown(screen))
            return screen;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return screen;
}

TEST(RealWindow, TitlePanelStandsOverTheBackdropAtItsPlace) {
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "no X server (DISPLAY not set)";
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    const QImage screen = ScreenWithTitlePanel(program);
    ASSERT_TRUE(TitlePanelShown(screen)) << "see " << ORVANI_SCREENSHOT;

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
    int differing = 0;
    for (int y = 0; y < title.height(); ++y)
        for (int x = 0; x < title.width(); ++x)
            differing += screen.pixel(TitlePictureAt + QPoint(x, y)) != title.pixel(x, y);
    EXPECT_EQ(differing, 0);

    // "Simulation" in the theme's button face, on the panel's dark face.
    EXPECT_EQ(screen.pixel(TitlePanel.topLeft() + QPoint(432 + 6, 644 + 6)),
              qRgb(0xE2, 0xE2, 0xE2));
    EXPECT_EQ(screen.pixel(TitlePanel.topLeft() + QPoint(420, 660)), TitleFace);
}

} // namespace
