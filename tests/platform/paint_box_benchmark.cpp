// Benchmark, not a test: how many "copy a 500 × 700 frame to the sky view, show it, pump"
// steps a second the paint box reaches, against a bare Qt widget in the same place that
// copies the frame into an image of its own and repaints. Each window is measured while
// it alone is shown, since an X server hardly draws into a covered window. Prints the
// figures; asserts nothing.

#include "platform/bitmap.h"
#include "platform/event_pump.h"
#include "platform/image_control.h"
#include "platform/paint_box.h"
#include "platform/panel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <functional>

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
    void Show(const QImage& frame) {
        std::memcpy(image_.bits(), frame.constBits(), static_cast<size_t>(frame.sizeInBytes()));
        repaint();
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

  private:
    QImage image_;
};

Bitmap Frame(int shade) {
    Bitmap frame(Width, Height);
    frame.Image().fill(qRgb(shade, 40, 90));
    return frame;
}

// A window like the sky panel: a panel at (8, 8) holding the views.
Panel* SkyPanel(QWidget& window) {
    window.setGeometry(0, 0, Width + 16, Height + 16);
    auto* panel = new Panel(&window);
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
    const Bitmap frames[2] = {Frame(10), Frame(200)};

    QWidget bareWindow;
    auto* bare = new BareView(SkyPanel(bareWindow));
    bare->setGeometry(0, 0, Width, Height);

    QWidget window;
    Panel* panel = SkyPanel(window);
    auto* image = new ImageControl(panel);
    image->setGeometry(0, 0, Width, Height);
    image->AssignPicture(frames[0]);
    auto* box = new PaintBox(panel);
    box->setGeometry(0, 0, Width, Height);

    for (int round = 0; round < 3; ++round) {
        const double bareRate = StepsPerSecond(bareWindow, [&](int i) {
            bare->Show(frames[i % 2].Image());
            QCoreApplication::processEvents();
        });
        const double boxRate = StepsPerSecond(window, [&](int i) {
            box->GetCanvas().Draw(0, 0, frames[i % 2]);
            DispatchPendingEvents();
        });
        std::printf("bare widget %.0f steps/s, paint box %.0f steps/s, ratio %.2f\n", bareRate,
                    boxRate, boxRate / bareRate);
    }
    return 0;
}
