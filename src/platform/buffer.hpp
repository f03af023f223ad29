#pragma once
// Binary buffers: typed little-endian values (u8, s8, u16, u32, f32, a bool in one byte, a string
// as UTF-8 bytes and a 0 byte), fixed-size or growable. Reads are bounds-checked: a read past the
// end or a string without its 0 byte marks the buffer failed with a short message and gives 0 or
// "" from then on, so a reader checks ok() once at the end. A write past the end of a fixed
// buffer marks it failed the same way and writes nothing. Writes go at the read/write position
// (tell, seek); a growable buffer grows to take them. A string is written up to its first 0 byte,
// so what follows it on the wire stays where the reader expects it.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sr {

class Buffer {
  public:
    Buffer() = default;                       // growable
    explicit Buffer(std::size_t fixed_size);  // fixed: writes past the end fail
    explicit Buffer(std::vector<std::uint8_t> bytes) : data_(std::move(bytes)), fixed_(false) {}

    void write_u8(std::uint8_t v);
    void write_s8(std::int8_t v);
    void write_u16(std::uint16_t v);
    void write_u32(std::uint32_t v);
    void write_f32(float v);
    void write_bool(bool v);
    void write_string(std::string_view s);
    void write_bytes(const void* p, std::size_t n);

    std::uint8_t read_u8();
    std::int8_t read_s8();
    std::uint16_t read_u16();
    std::uint32_t read_u32();
    float read_f32();
    bool read_bool();  // any non-zero byte is true
    std::string read_string();
    bool read_bytes(void* p, std::size_t n);

    std::size_t tell() const { return pos_; }
    void seek(std::size_t pos);
    std::size_t size() const { return data_.size(); }
    std::size_t remaining() const { return pos_ < data_.size() ? data_.size() - pos_ : 0; }
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::vector<std::uint8_t>& bytes() const { return data_; }
    std::vector<std::uint8_t>& bytes() { return data_; }

  private:
    bool need(std::size_t n, const char* what);
    bool room(std::size_t n);
    std::vector<std::uint8_t> data_;
    std::size_t pos_ = 0;
    bool fixed_ = false;
    std::string error_;
};

}  // namespace sr
