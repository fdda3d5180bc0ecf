#pragma once

// Whole-number arithmetic that reports overflow instead of wrapping, and narrowing to
// 32 bits with a range check. The errors are standard overflow and range errors, so the
// window's handler guard can show them in a message box without knowing this header.

#include <cstdint>
#include <stdexcept>

class IntegerOverflowError : public std::overflow_error {
  public:
    IntegerOverflowError() : std::overflow_error("Integer overflow") {}
};

class RangeError : public std::range_error {
  public:
    RangeError() : std::range_error("Range check error") {}
};

template <typename T> T GuardedAdd(T a, T b) {
    T result;
    if (__builtin_add_overflow(a, b, &result))
        throw IntegerOverflowError();
    return result;
}

template <typename T> T GuardedSub(T a, T b) {
    T result;
    if (__builtin_sub_overflow(a, b, &result))
        throw IntegerOverflowError();
    return result;
}

template <typename T> T GuardedMul(T a, T b) {
    T result;
    if (__builtin_mul_overflow(a, b, &result))
        throw IntegerOverflowError();
    return result;
}

inline std::int32_t NarrowToInt32(std::int64_t value) {
    if (value < INT32_MIN || value > INT32_MAX)
        throw RangeError();
    return static_cast<std::int32_t>(value);
}

// Truncation toward zero of a floating-point value into a 32-bit integer; a value
// outside the 32-bit range (or not a number) is a range error.
inline std::int32_t TruncToInt32(long double value) {
    if (!(value > -2147483649.0L && value < 2147483648.0L))
        throw RangeError();
    return static_cast<std::int32_t>(value);
}
