#pragma once

// The pacing delay: pure computation burnt at the start of every day step. The speed
// bar's position sets its length; the simulation has no clock.

#include <cstdint>

// Iteration count for a speed-bar position: (100 − position) × 10000, in guarded
// 32-bit arithmetic.
std::int32_t PacingCount(std::int32_t position);

// Performs `count` iterations of sine, absolute value, square root and square on a
// fixed argument; returns at once for a count below 1.
void BusyDelay(std::int32_t count);
