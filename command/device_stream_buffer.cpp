#include "command/device_stream_buffer.h"

DeviceStreamBuffer::DeviceStreamBuffer(QIODevice& device) : device_(device) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DeviceStreamBuffer::~DeviceStreamBuffer() {
    WriteBuffered();
}

DeviceStreamBuffer::int_type DeviceStreamBuffer::overflow(int_type character) {
    if (!WriteBuffered())
        return traits_type::eof();
    if (!traits_type::eq_int_type(character, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(character);
        pbump(1);
    }
    return traits_type::not_eof(character);
}

int DeviceStreamBuffer::sync() {
    return WriteBuffered() ? 0 : -1;
}

// A write cut short (at a file size limit) is followed by one for the rest, whose
// failure leaves the device with the reason.
bool DeviceStreamBuffer::WriteBuffered() {
    const qint64 size = pptr() - pbase();
    qint64 done = 0;
    while (done < size) {
        const qint64 written = device_.write(pbase() + done, size - done);
        if (written <= 0)
            break;
        done += written;
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return done == size;
}
