#pragma once

// A std::streambuf that writes into a QIODevice through a buffer of its own, so that
// plain C++ code writing to a std::ostream can fill a Qt file. A failed write of the
// device makes the stream fail; the device's errorString() then names the problem.

#include <QIODevice>
#include <array>
#include <streambuf>

class DeviceStreamBuffer : public std::streambuf {
  public:
    explicit DeviceStreamBuffer(QIODevice& device);
    ~DeviceStreamBuffer() override;

  protected:
    int_type overflow(int_type character) override;
    int sync() override;

  private:
    // Hands the buffered characters to the device; false if it did not take them all.
    bool WriteBuffered();

    QIODevice& device_;
    std::array<char, 64 * 1024> buffer_;
};
