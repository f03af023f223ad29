#pragma once
// Cuts a TCP byte stream into whole messages. Each frame on the stream is a u32 little-endian
// length followed by that many bytes. The reader takes the bytes as they come, in pieces of any
// size, and hands out every message once it is complete. A frame that announces more than the
// limit marks the stream as bad; the reader then takes nothing more.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sr {

inline constexpr std::size_t FRAME_HEADER_SIZE = 4;

// Appends the header of a frame holding `length` bytes.
void append_frame_header(std::vector<std::uint8_t>& out, std::uint32_t length);

class FrameReader {
  public:
    explicit FrameReader(std::size_t max_message);

    // Reads the bytes and appends the messages they complete to `messages`, in stream order.
    // Stops at a header that announces too much; the messages before it are still handed out.
    void feed(const std::uint8_t* data, std::size_t size,
              std::vector<std::vector<std::uint8_t>>& messages);

    bool failed() const { return failed_; }
    // Bytes held for the frame being read (its header and payload so far).
    std::size_t buffered() const { return header_have_ + payload_.capacity(); }

  private:
    std::size_t max_message_;
    bool failed_ = false;
    std::uint8_t header_[FRAME_HEADER_SIZE] = {};
    std::size_t header_have_ = 0;
    std::size_t length_ = 0;  // of the frame being read, once its header is complete
    std::vector<std::uint8_t> payload_;
};

}  // namespace sr
