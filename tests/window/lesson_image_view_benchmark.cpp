// Benchmark, not a test: how many "copy a 500 × 700 frame to the sky view, show it, pump"
// steps a second the lesson image view reaches (the frame copied into the lesson's image
// it shows, the changed area shown anew), against a bare Qt widget in the same place that
// copies the frame into a QImage of its own and repaints. Each window is measured while
// it alone is shown, since an X server hardly draws into a covered window. Prints the
// figures; asserts nothing.

#include "lesson/drawing.h"
#include "lesson/image.h"
#include "platform/bevelled_panel.h"
#include "platform/event_pump.h"
#include "window/lesson_image_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr int Width = 500;
constexpr int Height = 700;
constexpr int Steps = 2000;

class BareView : public QWidget {
  public:
    explicit BareView(QWidget* parent)
        : QWidget(parent), image_(Width, Height, QImage::Format_RGB32) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void Show(const Image& frame) {
        std::memcpy(image_.bits(), frame.Data(), static_cast<size_t>(image_.sizeInBytes()));
        repaint();
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

  private:
    QImage image_;
};

Image Frame(int shade) {
    return Image(Width, Height,
                 std::vector<Colour>(static_cast<std::size_t>(Width) * Height, Rgb(shade, 40, 90)));
}

// A window like the sky panel: a panel at (8, 8) holding the views.
BevelledPanel* SkyPanel(QWidget& window) {
    window.setGeometry(0, 0, Width + 16, Height + 16);
    auto* panel = new BevelledPanel(&window);
    panel->setGeometry(8, 8, Width, Height);
    return panel;
}

double StepsPerSecond(QWidget& window, const std::function<void(int)>& step) {
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    DispatchPendingEvents();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Steps; ++i)
        step(i);
    const double rate = Steps * 1000.0 / static_cast<double>(timer.elapsed());
    window.hide();
    DispatchPendingEvents();
    return rate;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const Image frames[2] = {Frame(10), Frame(200)};

    QWidget bareWindow;
    auto* bare = new BareView(SkyPanel(bareWindow));
    bare->setGeometry(0, 0, Width, Height);

    QWidget window;
    BevelledPanel* panel = SkyPanel(window);
    Image shown = frames[0];
    auto* view = new LessonImageView(panel, shown);
    view->setGeometry(0, 0, Width, Height);

    for (int round = 0; round < 3; ++round) {
        const double bareRate = StepsPerSecond(bareWindow, [&](int i) {
            bare->Show(frames[i % 2]);
            QCoreApplication::processEvents();
        });
        const double viewRate = StepsPerSecond(window, [&](int i) {
            const PixelBox changed = DrawImage(shown, 0, 0, frames[i % 2]);
            view->ShowChanged(QRect(changed.left, changed.top, changed.right - changed.left,
                                    changed.bottom - changed.top));
            DispatchPendingEvents();
        });
        std::printf("bare widget %.0f steps/s, lesson image view %.0f steps/s, ratio %.2f\n",
                    bareRate, viewRate, viewRate / bareRate);
    }
    return 0;
}
