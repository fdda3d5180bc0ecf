#include "platform/screen_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Qt's own dpi for an unscaled screen.
constexpr int UnscaledDpi = 96;

bool UserChoseTheScale() {
    for (const char* name :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    return false;
}

// Without QT_QPA_PLATFORM Qt starts on X11.
bool StartsOnX11() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return platform.isEmpty() || platform.startsWith("xcb");
}

// The screens as the desktop scales them, read by an application of its own that is
// gone again before the program's application is created with the chosen scale.
std::vector<ScaledScreen> DesktopScreens() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    int argc = 1;
    char name[] = "orvani";
    char* argv[] = {name, nullptr};
    const auto probe = std::make_unique<QGuiApplication>(argc, argv);
    std::vector<ScaledScreen> screens;
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const double factor = screen->devicePixelRatio();
        const QSize available = screen->availableGeometry().size();
        screens.push_back({screen->name(), factor,
                           QSize(static_cast<int>(std::lround(available.width() * factor)),
                                 static_cast<int>(std::lround(available.height() * factor)))});
    }
    return screens;
}

} // namespace

int WholeNumberScale(double desktopFactor, QSize availableDevicePixels, QSize designedSize) {
    const auto fits = [&](int scale) {
        return designedSize.width() * scale <= availableDevicePixels.width() &&
               designedSize.height() * scale <= availableDevicePixels.height();
    };
    // A factor computed from a dpi (192 / 96) may land a hair below the whole number.
    int scale = std::max(1, static_cast<int>(std::floor(desktopFactor + 1e-6)));
    while (scale > 1 && !fits(scale))
        --scale;
    return scale;
}

QString ScreenScaleFactors(const std::vector<ScaledScreen>& screens, QSize designedSize) {
    QStringList factors;
    for (const ScaledScreen& screen : screens) {
        const int scale =
            WholeNumberScale(screen.desktopFactor, screen.availableDevicePixels, designedSize);
        if (scale > 1)
            factors.push_back(screen.name + u'=' + QString::number(scale));
    }
    return factors.join(u';');
}

void ChooseWholeNumberScale(QSize designedSize) {
    if (UserChoseTheScale() || !StartsOnX11())
        return;
    const std::vector<ScaledScreen> screens = DesktopScreens();
    if (screens.empty())
        return;
    qputenv("QT_FONT_DPI", QByteArray::number(UnscaledDpi));
    const QString factors = ScreenScaleFactors(screens, designedSize);
    if (!factors.isEmpty())
        qputenv("QT_SCREEN_SCALE_FACTORS", factors.toUtf8());
}
