/*
 * Moves typed values in and out of a byte vector at one shared position. Multi-byte values are
 * split and joined with shifts, so the bytes do not depend on the host's byte order. Writes pass
 * room and reads other than strings pass need before they touch the data, and the position moves
 * on after success. The first failure fills error_, which turns away later reads and writes, so
 * the message keeps telling of that first failure.
 */
#include "platform/buffer.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace sr {

Buffer::Buffer(std::size_t fixed_size) : data_(fixed_size, 0), fixed_(true) {}

// remaining() is 0 when pos_ lies past the end, so after a seek too far the next read of a byte or
// more fails here.
bool Buffer::need(std::size_t n, const char* what) {
    if (!ok()) return false;
    if (n <= remaining()) return true;
    error_ = std::string("read of ") + what + " past the end at byte " + std::to_string(pos_) +
             " of " + std::to_string(data_.size());
    return false;
}

bool Buffer::room(std::size_t n) {
    if (!ok()) return false;
    // The first test comes before any sum, since pos_ + n could wrap round to a small number and
    // seem to fit.
    if (n > std::numeric_limits<std::size_t>::max() - pos_ || (fixed_ && pos_ + n > data_.size())) {
        error_ = "write of " + std::to_string(n) + " bytes past the end at byte " +
                 std::to_string(pos_) + " of " + std::to_string(data_.size());
        return false;
    }
    // After a seek past the end the gap is filled with zeros: 4 bytes, a seek to 10 and a u32 give
    // 14 bytes, with bytes 4 to 9 zero.
    if (pos_ + n > data_.size()) data_.resize(pos_ + n, 0);
    return true;
}

void Buffer::write_bytes(const void* p, std::size_t n) {
    if (!room(n)) return;
    if (n > 0) std::memcpy(data_.data() + pos_, p, n);
    pos_ += n;
}

void Buffer::write_u8(std::uint8_t v) {
    write_bytes(&v, 1);
}

void Buffer::write_s8(std::int8_t v) {
    write_u8(static_cast<std::uint8_t>(v));
}

void Buffer::write_u16(std::uint16_t v) {
    const std::uint8_t b[2] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
    write_bytes(b, sizeof b);
}

void Buffer::write_u32(std::uint32_t v) {
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                               static_cast<std::uint8_t>(v >> 16),
                               static_cast<std::uint8_t>(v >> 24)};
    write_bytes(b, sizeof b);
}

void Buffer::write_f32(float v) {
    write_u32(std::bit_cast<std::uint32_t>(v));
}

void Buffer::write_bool(bool v) {
    write_u8(v ? 1 : 0);
}

void Buffer::write_string(std::string_view s) {
    // A string ends at its first 0 byte on the wire, so nothing after one is written.
    s = s.substr(0, std::min(s.size(), s.find('\0')));
    // Room for the text and its 0 byte is asked for at once, so a string that does not fit is not
    // left half written: "hi" needs 3 bytes.
    if (!room(s.size() + 1)) return;
    write_bytes(s.data(), s.size());
    write_u8(0);
}

bool Buffer::read_bytes(void* p, std::size_t n) {
    if (!need(n, "bytes")) return false;
    if (n > 0) std::memcpy(p, data_.data() + pos_, n);
    pos_ += n;
    return true;
}

std::uint8_t Buffer::read_u8() {
    if (!need(1, "u8")) return 0;
    return data_[pos_++];
}

std::int8_t Buffer::read_s8() {
    if (!need(1, "s8")) return 0;
    return static_cast<std::int8_t>(data_[pos_++]);
}

std::uint16_t Buffer::read_u16() {
    if (!need(2, "u16")) return 0;
    const auto v = static_cast<std::uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return v;
}

std::uint32_t Buffer::read_u32() {
    if (!need(4, "u32")) return 0;
    const std::uint32_t v = std::uint32_t{data_[pos_]} | (std::uint32_t{data_[pos_ + 1]} << 8) |
                            (std::uint32_t{data_[pos_ + 2]} << 16) |
                            (std::uint32_t{data_[pos_ + 3]} << 24);
    pos_ += 4;
    return v;
}

float Buffer::read_f32() {
    // Checked before read_u32 checks again, so that the error names f32.
    if (!need(4, "f32")) return 0.0f;
    return std::bit_cast<float>(read_u32());
}

bool Buffer::read_bool() {
    if (!need(1, "bool")) return false;
    return data_[pos_++] != 0;
}

std::string Buffer::read_string() {
    if (!ok()) return {};
    // pos_ may lie past the end after a seek; the clamp keeps the iterator valid, and the search
    // then finds no 0 byte and fails.
    const auto begin = data_.begin() + static_cast<std::ptrdiff_t>(std::min(pos_, data_.size()));
    const auto zero = std::find(begin, data_.end(), std::uint8_t{0});
    if (zero == data_.end()) {
        error_ = "string without its end at byte " + std::to_string(pos_) + " of " +
                 std::to_string(data_.size());
        return {};
    }
    std::string s(begin, zero);
    pos_ += s.size() + 1;
    return s;
}

void Buffer::seek(std::size_t pos) {
    pos_ = pos;
}

}  // namespace sr
