/*
 * Samples the orbit model's positions at equal steps of the true anomaly, turns them into a closed
 * chain of pixels and draws that chain. DrawOrbit runs the steps in order: sampling leaves no
 * repeats in a row, thinning takes out corners, and drawing joins the last pixel to the first. The
 * sampling threads each fill their own vector and share only constant data.
 */
#include "picture_drawing/orbit_curve.h"

#include "picture_drawing/pixel_drawing.h"
#include "simulation/orbit_constants.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <future>
#include <numbers>
#include <thread>

namespace {

// Fine enough that consecutive samples never skip a pixel, even at periapsis.
constexpr int OrbitSamples = 1 << 20;

bool Touch(SkyPixel a, SkyPixel b) {
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

QPoint ToPoint(SkyPixel p) {
    return {p.x, p.y};
}

} // namespace

std::vector<SkyPixel> SampledOrbitPath(long double periapsisArgument, int samples,
                                       const DrawingScale& scale) {
    const SkyProjection projection(periapsisArgument);
    // The samples from `first` to `last` (exclusive), each pixel once in a row.
    const auto pathPiece = [&](int first, int last) {
        std::vector<SkyPixel> piece;
        for (int k = first; k < last; ++k) {
            const long double theta = 2.0L * std::numbers::pi_v<long double> * k / samples;
            const SkyOffset offset = projection.At(theta);
            const SkyPixel rounded = StarPixelOf(offset);
            const SkyPoint point = SkyPointOf(offset);
            // Each coordinate goes in as the whole pixel and what the exact position has beyond
            // it: column 250.25 with pixel 250 passes 250 and 0.25.
            const SkyPixel pixel{scale.PenStart(rounded.x, point.column - rounded.x),
                                 scale.PenStart(rounded.y, point.row - rounded.y)};
            if (piece.empty() || !(piece.back() == pixel))
                piece.push_back(pixel);
        }
        return piece;
    };
    // A million samples take a good part of a second: the pieces are sampled side by
    // side, one a core, and joined in order.
    const int pieces = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
    // Neighbouring pieces share a boundary, so no sample is lost or taken twice: 10 samples in 4
    // pieces are cut at 0, 2, 5, 7 and 10.
    const auto boundary = [&](int piece) {
        return static_cast<int>(static_cast<long long>(samples) * piece / pieces);
    };
    // The tasks hold `projection` and `scale` by reference. Futures from std::async wait in their
    // destructors, so no task outlives them even if an exception leaves this function.
    std::vector<std::future<std::vector<SkyPixel>>> sampled;
    for (int piece = 1; piece < pieces; ++piece)
        sampled.push_back(
            std::async(std::launch::async, pathPiece, boundary(piece), boundary(piece + 1)));
    std::vector<SkyPixel> path = pathPiece(0, boundary(1));
    // A piece may begin on the pixel where the one before it ended, so the test for repeats is
    // needed again at the joins.
    for (auto& piece : sampled)
        for (const SkyPixel pixel : piece.get())
            if (path.empty() || !(path.back() == pixel))
                path.push_back(pixel);
    if (path.size() > 1 && path.back() == path.front())
        path.pop_back();
    return path;
}

std::vector<SkyPixel> ThinnedChain(std::vector<SkyPixel> chain) {
    bool dropped = true;
    // Passes repeat until one drops nothing, because each removal gives the pixels beside it new
    // neighbours.
    while (dropped && chain.size() > 3) {
        dropped = false;
        for (std::size_t i = 0; i < chain.size() && chain.size() > 3;) {
            const SkyPixel before = chain[(i + chain.size() - 1) % chain.size()];
            const SkyPixel after = chain[(i + 1) % chain.size()];
            // In (0,0), (1,0), (1,1) the outer two touch, so (1,0) goes. The index then stays, as
            // the next pixel has moved into its place.
            if (Touch(before, after)) {
                chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(i));
                dropped = true;
            } else {
                ++i;
            }
        }
    }
    return chain;
}

void DrawClosedChain(QImage& picture, const std::vector<SkyPixel>& chain, int width, QRgb colour) {
    for (std::size_t i = 0; i < chain.size(); ++i)
        DrawThickLine(picture, ToPoint(chain[i]), ToPoint(chain[(i + 1) % chain.size()]), width,
                      colour);
}

void DrawOrbit(ScaledPicture& picture) {
    const std::vector<SkyPixel> path =
        SampledOrbitPath(orbit::InitialPeriapsisArgument, OrbitSamples, picture.scale);
    DrawClosedChain(picture.image, ThinnedChain(path), picture.scale.LineWidth(), DrawingBlack);
}
