// Prints the cost of one pacing-delay iteration beside the cost of the same sine,
// square root and multiplication in a loop whose argument changes every iteration, so
// that nothing can be folded. If the two agree, the pacing delay really computes.

#include "simulation/pacing_delay.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

constexpr int Iterations = 20'000'000;

double NanosecondsPerIteration(auto&& body) {
    const auto start = std::chrono::steady_clock::now();
    body();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::nano>(elapsed).count() / Iterations;
}

volatile double Sink = 0.0;

void UnfoldableLoop() {
    long double argument = 0.12382254572549457122L;
    double sum = 0.0;
    for (int i = 0; i < Iterations; ++i) {
        long double y = sqrtl(fabsl(sinl(argument)));
        y = y * y;
        sum += static_cast<double>(y);
        argument += 1e-12L;
    }
    Sink = sum;
}

} // namespace

int main() {
    BusyDelay(1'000'000); // warm up
    double best = 1e9;
    double reference = 1e9;
    for (int round = 0; round < 3; ++round) {
        best = std::min(best, NanosecondsPerIteration([] { BusyDelay(Iterations); }));
        reference = std::min(reference, NanosecondsPerIteration(UnfoldableLoop));
    }
    std::printf("pacing delay:      %.2f ns per iteration\n", best);
    std::printf("unfoldable loop:   %.2f ns per iteration\n", reference);
    std::printf("ratio:             %.3f\n", best / reference);
    std::printf("speed-bar 95 step: %.2f ms (50000 iterations)\n", best * 50000 / 1e6);
    std::printf("speed-bar 0 step:  %.2f ms (1000000 iterations)\n", best * 1000000 / 1e6);
    return 0;
}
