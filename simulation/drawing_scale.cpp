#include "simulation/drawing_scale.h"

#include "simulation/guarded_arithmetic.h"
#include "simulation/orbit_model.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// s·v, taken as the whole number it lies within a rounding error of: 1.15 × 20 is
// 22.999999999999996 in doubles and must give 23 both as a band's start and end.
long double Product(double factor, int v) {
    const long double product = static_cast<long double>(factor) * v;
    const long double nearest = std::nearbyint(product);
    return std::fabs(product - nearest) < 1e-9L ? nearest : product;
}

long double Clamped(long double residue) {
    return std::clamp(residue, -0.5L, 0.5L);
}

} // namespace

DrawingScale::DrawingScale(double factor) : factor_(factor), penWidth_(0) {
    if (!(factor >= MinimumFactor && factor <= MaximumFactor))
        throw std::invalid_argument("drawing scale outside 0.25 to 8");
    penWidth_ = LineWidth(1);
}

int DrawingScale::Start(int v) const {
    // At 1 × a pixel's band is the pixel itself.
    if (factor_ == 1.0)
        return v;
    return TruncToInt32(std::floor(Product(factor_, v)));
}

int DrawingScale::End(int v) const {
    if (factor_ == 1.0)
        return GuardedAdd(v, 1);
    return TruncToInt32(std::ceil(Product(factor_, GuardedAdd(v, 1))));
}

int DrawingScale::Centre(int v) const {
    const int sum = Start(v) + Last(v);
    return sum >= 0 ? sum / 2 : (sum - 1) / 2;
}

int DrawingScale::Length(int length) const {
    if (factor_ == 1.0)
        return length;
    return NarrowToInt32(RoundHalfEven(Product(factor_, length)));
}

int DrawingScale::LineWidth(int width) const {
    if (width == 1 && penWidth_ > 0)
        return penWidth_;
    return std::max(1, Length(width));
}

int DrawingScale::Width(int width) const {
    return width == 1 ? penWidth_ : LineWidth(width);
}

int DrawingScale::LineStart(int first, int width) const {
    return Across(first, width, 0.0L);
}

int DrawingScale::PenStart(int pixel, long double residue) const {
    return Across(pixel, 1, Clamped(residue));
}

// s·(first + width / 2 + residue) − LineWidth(width) / 2, written as the first pixel plus
// a shift so that at 1 × the shift is the residue alone, which rounds to nothing.
int DrawingScale::Across(int first, int width, long double residue) const {
    // At 1 × the shift is the residue, at most half a pixel, which rounds to nothing.
    if (factor_ == 1.0)
        return first;
    const long double s = factor_;
    const long double shift =
        (s - 1.0L) * (first + width / 2.0L) + s * residue - (Width(width) - width) / 2.0L;
    return NarrowToInt32(GuardedAdd<std::int64_t>(first, RoundHalfEven(shift)));
}

int DrawingScale::Corner(int corner, long double residue) const {
    const long double s = factor_;
    const long double shift = (s - 1.0L) * corner + s * Clamped(residue);
    return NarrowToInt32(GuardedAdd<std::int64_t>(corner, RoundHalfEven(shift)));
}
