// The lesson image view on the (offscreen) screen: what the lesson draws into its image
// is on the screen when ShowChanged returns, for the whole image or only the changed
// area, also inside a nested pump; and whenever the platform repaints the view for its
// own reasons (shown again, uncovered), it shows the image as it stands, including what
// was drawn meanwhile. The screen is read with QScreen::grabWindow: grab() would paint
// the view anew and so show the image even where ShowChanged failed to.

#include "lesson/drawing.h"
#include "lesson/image.h"
#include "platform/bevelled_panel.h"
#include "platform/event_pump.h"
#include "window/lesson_image_view.h"

#include <QGuiApplication>
#include <QImage>
#include <QMetaObject>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace {

constexpr int ViewWidth = 120;
constexpr int ViewHeight = 90;
const QPoint ViewOnWindow(10, 20);

Colour StartPixel(int x, int y) {
    return Rgb(40 + x, 60 + y, 200);
}
Colour FramePixel(int x, int y) {
    return Rgb(250 - x, 10 + y, 90);
}

Image PictureOf(Colour (*pixel)(int, int)) {
    Image image(ViewWidth, ViewHeight);
    for (int y = 0; y < ViewHeight; ++y)
        for (int x = 0; x < ViewWidth; ++x)
            SetPixel(image, x, y, pixel(x, y));
    return image;
}

QRect AreaOf(const PixelBox& box) {
    return QRect(box.left, box.top, box.right - box.left, box.bottom - box.top);
}

// A window with a holder (like the sky panel) holding a view of the lesson's image, and
// a panel that can cover the right half of it.
class LessonImageViewTest : public testing::Test {
  protected:
    void SetUp() override {
        window_.setGeometry(0, 0, 300, 200);
        holder_ = new QWidget(&window_);
        holder_->setGeometry(QRect(ViewOnWindow, QSize(ViewWidth, ViewHeight)));
        view_ = new LessonImageView(holder_, image_);
        view_->setGeometry(0, 0, ViewWidth, ViewHeight);
        cover_ = new BevelledPanel(&window_);
        cover_->setGeometry(
            QRect(ViewOnWindow + QPoint(ViewWidth / 2, 0), QSize(ViewWidth, ViewHeight)));
        cover_->hide();
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        DispatchPendingEvents();
    }

    // The screen's pixels over the view, in the view's coordinates.
    QImage Screen() const {
        return QGuiApplication::primaryScreen()
            ->grabWindow(window_.winId(), ViewOnWindow.x(), ViewOnWindow.y(), ViewWidth, ViewHeight)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // Compares every pixel of the view's area with `expected`; reports the first difference.
    static void ExpectScreen(const QImage& screen,
                             const std::function<Colour(int, int)>& expected) {
        ASSERT_EQ(screen.size(), QSize(ViewWidth, ViewHeight));
        for (int y = 0; y < ViewHeight; ++y)
            for (int x = 0; x < ViewWidth; ++x)
                ASSERT_EQ(screen.pixel(x, y), expected(x, y)) << "pixel " << x << ", " << y;
    }

    // The screen shows the lesson's image as it stands now.
    void ExpectScreenShowsImage() {
        ExpectScreen(Screen(), [this](int x, int y) { return image_.Pixel(x, y); });
    }

    // Draws a whole frame into the image, as the lesson does, without showing it.
    PixelBox DrawFrame() { return DrawImage(image_, 0, 0, PictureOf(FramePixel)); }
    PixelBox DrawRowLine() { return DrawLine(image_, 0, 50, ViewWidth, 50, Rgb(0, 0, 255)); }

  public:
    QWidget* Holder() { return holder_; }
    BevelledPanel* Cover() { return cover_; }

  protected:
    Image image_ = PictureOf(StartPixel); // outlives the view, which shows it in place
    QWidget window_;
    QWidget* holder_ = nullptr;
    LessonImageView* view_ = nullptr;
    BevelledPanel* cover_ = nullptr;
};

TEST_F(LessonImageViewTest, ShowsTheImageOnceShown) {
    EXPECT_EQ(&view_->Shown(), &image_);
    ExpectScreen(Screen(), StartPixel);
}

TEST_F(LessonImageViewTest, FrameIsOnScreenWhenShowChangedReturns) {
    view_->ShowChanged(AreaOf(DrawFrame()));
    ExpectScreen(Screen(), FramePixel);
}

TEST_F(LessonImageViewTest, LineIsOnScreenWhenOnlyItsAreaIsShownAnew) {
    const PixelBox changed = DrawLine(image_, 5, 7, 9, 7, Rgb(0, 0, 255));
    view_->ShowChanged(AreaOf(changed));
    ExpectScreen(Screen(), [](int x, int y) {
        return y == 7 && x >= 5 && x < 9 ? Rgb(0, 0, 255) : StartPixel(x, y);
    });
}

TEST_F(LessonImageViewTest, InvertedAreaIsOnScreenAndTheRestUnchanged) {
    SetPixel(image_, 2, 2, Rgb(255, 0, 0));
    view_->ShowChanged(AreaOf(InvertBox(image_, {0, 0, 10, 10})));
    ExpectScreen(Screen(), [](int x, int y) {
        if (x >= 10 || y >= 10)
            return StartPixel(x, y);
        return (x == 2 && y == 2 ? Rgb(255, 0, 0) : StartPixel(x, y)) ^ 0x00ffffffu;
    });
}

TEST_F(LessonImageViewTest, ImageIsOnScreenAlsoInsideANestedPump) {
    QImage seenInside;
    QMetaObject::invokeMethod(
        &window_,
        [&] {
            // A handler dispatched by the pump: the frame must be visible before it returns.
            view_->ShowChanged(AreaOf(DrawFrame()));
            seenInside = Screen();
        },
        Qt::QueuedConnection);
    DispatchPendingEvents();
    ASSERT_FALSE(seenInside.isNull());
    ExpectScreen(seenInside, FramePixel);
}

struct RepaintCause {
    const char* name;
    std::function<void(LessonImageViewTest&)> act;
};

// The platform repaints the view for its own reasons: it shows the image as it stands,
// with the frame or the line drawn before, never what lies beneath or an older picture.
class PlatformRepaintTest : public LessonImageViewTest,
                            public testing::WithParamInterface<std::tuple<RepaintCause, bool>> {};

TEST_P(PlatformRepaintTest, ShowsTheImageWithWhatWasDrawn) {
    const auto& [cause, wholeFrame] = GetParam();
    view_->ShowChanged(AreaOf(wholeFrame ? DrawFrame() : DrawRowLine()));
    cause.act(*this);
    DispatchPendingEvents();
    ExpectScreenShowsImage();
    ExpectScreen(Screen(), [wholeFrame](int x, int y) {
        if (wholeFrame)
            return FramePixel(x, y);
        return y == 50 ? Rgb(0, 0, 255) : StartPixel(x, y);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Causes, PlatformRepaintTest,
    testing::Combine(testing::Values(RepaintCause{"ShownAgain",
                                                  [](LessonImageViewTest& test) {
                                                      test.Holder()->hide();
                                                      DispatchPendingEvents();
                                                      test.Holder()->show();
                                                  }},
                                     RepaintCause{"Uncovered",
                                                  [](LessonImageViewTest& test) {
                                                      QWidget* holder = test.Holder();
                                                      test.Cover()->setGeometry(
                                                          QRect(holder->pos(), holder->size()));
                                                      test.Cover()->show();
                                                      DispatchPendingEvents();
                                                      test.Cover()->hide();
                                                  }}),
                     testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "AfterFrame" : "AfterLine");
    });

TEST_F(LessonImageViewTest, DrawingUnderACoverShowsWhenUncovered) {
    cover_->show();
    DispatchPendingEvents();
    view_->ShowChanged(AreaOf(DrawFrame()));
    cover_->hide();
    DispatchPendingEvents();
    ExpectScreen(Screen(), FramePixel);
}

TEST_F(LessonImageViewTest, DrawingWhileHiddenShowsWhenShownAgain) {
    holder_->hide();
    DispatchPendingEvents();
    view_->ShowChanged(AreaOf(DrawFrame()));
    holder_->show();
    DispatchPendingEvents();
    ExpectScreen(Screen(), FramePixel);
}

} // namespace
