// The paint box on the (offscreen) screen: what a canvas call draws is on the screen
// when the call returns, and whenever the platform repaints the area, the control
// beneath shows through again. The screen is read with QScreen::grabWindow: grab()
// would repaint the paint box and so drop what was drawn.

#include "platform/bitmap.h"
#include "platform/event_pump.h"
#include "platform/image_control.h"
#include "platform/paint_box.h"
#include "platform/panel.h"

#include <QMetaObject>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int BoxWidth = 120;
constexpr int BoxHeight = 90;
const QPoint BoxOnWindow(10, 20);

QRgb BeneathPixel(int x, int y) {
    return qRgb(40 + x, 60 + y, 200);
}
QRgb FramePixel(int x, int y) {
    return qRgb(250 - x, 10 + y, 90);
}

Bitmap PictureOf(QRgb (*pixel)(int, int)) {
    Bitmap bitmap(BoxWidth, BoxHeight);
    for (int y = 0; y < BoxHeight; ++y)
        for (int x = 0; x < BoxWidth; ++x)
            bitmap.Image().setPixel(x, y, pixel(x, y));
    return bitmap;
}

// A window with a holder (like the sky panel) in which a paint box lies over an image
// control of the same size, and a panel that can cover the right half of both.
class PaintBoxTest : public testing::Test {
  protected:
    void SetUp() override {
        window_.setGeometry(0, 0, 300, 200);
        holder_ = new QWidget(&window_);
        holder_->setGeometry(QRect(BoxOnWindow, QSize(BoxWidth, BoxHeight)));
        image_ = new ImageControl(holder_);
        image_->setGeometry(0, 0, BoxWidth, BoxHeight);
        image_->AssignPicture(PictureOf(BeneathPixel));
        box_ = new PaintBox(holder_);
        box_->setGeometry(0, 0, BoxWidth, BoxHeight);
        cover_ = new Panel(&window_);
        cover_->setGeometry(
            QRect(BoxOnWindow + QPoint(BoxWidth / 2, 0), QSize(BoxWidth, BoxHeight)));
        cover_->hide();
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        DispatchPendingEvents();
    }

    // The screen's pixels over the paint box, in the paint box's coordinates.
    QImage Screen() const {
        return window_.screen()
            ->grabWindow(window_.winId(), BoxOnWindow.x(), BoxOnWindow.y(), BoxWidth, BoxHeight)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // Compares every pixel of the area with `expected`; reports the first difference.
    static void ExpectScreen(const QImage& screen, const std::function<QRgb(int, int)>& expected) {
        ASSERT_EQ(screen.size(), QSize(BoxWidth, BoxHeight));
        for (int y = 0; y < BoxHeight; ++y)
            for (int x = 0; x < BoxWidth; ++x)
                ASSERT_EQ(screen.pixel(x, y), expected(x, y)) << "pixel " << x << ", " << y;
    }

    void DrawFrame() { box_->GetCanvas().Draw(0, 0, PictureOf(FramePixel)); }

  public:
    void ReplacePictureBeneath(const Bitmap& picture) { image_->AssignPicture(picture); }

  protected:
    QWidget window_;
    QWidget* holder_ = nullptr;
    ImageControl* image_ = nullptr;
    PaintBox* box_ = nullptr;
    Panel* cover_ = nullptr;
};

TEST_F(PaintBoxTest, ShowsThePictureBeneathUntilSomethingIsDrawn) {
    ExpectScreen(Screen(), BeneathPixel);
}

TEST_F(PaintBoxTest, FrameIsOnScreenWhenDrawReturns) {
    DrawFrame();
    ExpectScreen(Screen(), FramePixel);
}

TEST_F(PaintBoxTest, LineIsOnScreenOverThePictureBeneath) {
    Canvas& canvas = box_->GetCanvas();
    canvas.SetPenColour(QColor(Qt::blue).rgb());
    canvas.MoveTo(5, 7);
    canvas.LineTo(9, 7);
    ExpectScreen(Screen(), [](int x, int y) {
        return y == 7 && x >= 5 && x < 9 ? qRgb(0, 0, 255) : BeneathPixel(x, y);
    });
}

TEST_F(PaintBoxTest, DrawnPixelsAreOnScreenAlsoInsideANestedPump) {
    QImage seenInside;
    QMetaObject::invokeMethod(
        &window_,
        [&] {
            // A handler dispatched by the pump: the frame must be visible before it returns.
            DrawFrame();
            seenInside = Screen();
        },
        Qt::QueuedConnection);
    DispatchPendingEvents();
    ASSERT_FALSE(seenInside.isNull());
    ExpectScreen(seenInside, FramePixel);
}

TEST_F(PaintBoxTest, RefreshShowsThePictureBeneathAndLaterDrawingDoesNotBringTheFrameBack) {
    DrawFrame();
    box_->Refresh();
    ExpectScreen(Screen(), BeneathPixel);
    box_->GetCanvas().SetPixel(3, 4, QColor(Qt::red).rgb());
    ExpectScreen(Screen(), [](int x, int y) {
        return x == 3 && y == 4 ? qRgb(255, 0, 0) : BeneathPixel(x, y);
    });
}

struct RepaintCause {
    const char* name;
    std::function<void(PaintBoxTest&, QWidget* holder, Panel* cover)> act;
};

// The platform repaints the area for its own reasons: everything drawn is dropped there,
// whether the paint box was covered by a whole frame or only by a line.
class PlatformRepaintTest : public PaintBoxTest,
                            public testing::WithParamInterface<std::tuple<RepaintCause, bool>> {};

TEST_P(PlatformRepaintTest, DropsTheDrawingAndShowsThePictureBeneath) {
    const auto& [cause, wholeFrame] = GetParam();
    if (wholeFrame) {
        DrawFrame();
    } else {
        box_->GetCanvas().MoveTo(0, 50);
        box_->GetCanvas().LineTo(BoxWidth, 50);
    }
    cause.act(*this, holder_, cover_);
    DispatchPendingEvents();
    ExpectScreen(Screen(), BeneathPixel);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, PlatformRepaintTest,
    testing::Combine(testing::Values(RepaintCause{"ShownAgain",
                                                  [](PaintBoxTest&, QWidget* holder, Panel*) {
                                                      holder->hide();
                                                      DispatchPendingEvents();
                                                      holder->show();
                                                  }},
                                     RepaintCause{"Uncovered",
                                                  [](PaintBoxTest&, QWidget* holder, Panel* cover) {
                                                      cover->setGeometry(
                                                          QRect(holder->pos(), holder->size()));
                                                      cover->show();
                                                      DispatchPendingEvents();
                                                      cover->hide();
                                                  }},
                                     RepaintCause{"PictureBeneathReplaced",
                                                  [](PaintBoxTest& test, QWidget*, Panel*) {
                                                      test.ReplacePictureBeneath(
                                                          PictureOf(BeneathPixel));
                                                  }}),
                     testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "AfterFrame" : "AfterLine");
    });

TEST_F(PaintBoxTest, ChangedPictureBeneathShowsAfterThePumpAndAFrameDrawnLaterLiesOnTop) {
    DrawFrame();
    image_->GetCanvas().InvertRect(image_->rect());
    DispatchPendingEvents();
    ExpectScreen(Screen(), [](int x, int y) { return BeneathPixel(x, y) ^ 0x00ffffffu; });
    DrawFrame();
    ExpectScreen(Screen(), FramePixel);
}

TEST_F(PaintBoxTest, DrawingUnderACoverDoesNotShowWhenUncovered) {
    cover_->show();
    DispatchPendingEvents();
    DrawFrame();
    cover_->hide();
    DispatchPendingEvents();
    ExpectScreen(Screen(), [](int x, int y) {
        return x < BoxWidth / 2 ? FramePixel(x, y) : BeneathPixel(x, y);
    });
}

TEST_F(PaintBoxTest, DrawingWhileHiddenIsNotKept) {
    holder_->hide();
    DispatchPendingEvents();
    DrawFrame();
    holder_->show();
    DispatchPendingEvents();
    ExpectScreen(Screen(), BeneathPixel);
}

TEST_F(PaintBoxTest, CanvasReadsAndInvertsWhatIsShown) {
    box_->GetCanvas().SetPixel(2, 2, QColor(Qt::red).rgb());
    EXPECT_EQ(box_->GetCanvas().Pixel(2, 2), QColor(Qt::red).rgb());
    EXPECT_EQ(box_->GetCanvas().Pixel(30, 40), BeneathPixel(30, 40));
    box_->GetCanvas().InvertRect(QRect(0, 0, 10, 10));
    ExpectScreen(Screen(), [](int x, int y) {
        if (x >= 10 || y >= 10)
            return BeneathPixel(x, y);
        return (x == 2 && y == 2 ? qRgb(255, 0, 0) : BeneathPixel(x, y)) ^ 0x00ffffffu;
    });
}

} // namespace
