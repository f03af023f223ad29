/*
 * Works as a small state machine: feed fills the header, then the payload, and keeps both between
 * calls, so a frame may be cut anywhere. One call can finish several messages. Once failed_ is set
 * nothing here clears it, and later bytes are dropped.
 */
#include "platform/frame_reader.hpp"

#include <algorithm>
#include <utility>

namespace sr {

namespace {

// Room set aside when a frame starts; the payload grows from there as bytes arrive, so a peer
// that announces a large frame and sends nothing costs little.
constexpr std::size_t INITIAL_RESERVE = std::size_t{64} * 1024;

}  // namespace

// The low byte goes first: a length of 300 gives 2C 01 00 00.
void append_frame_header(std::vector<std::uint8_t>& out, std::uint32_t length) {
    for (std::size_t i = 0; i < FRAME_HEADER_SIZE; ++i)
        out.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
}

FrameReader::FrameReader(std::size_t max_message) : max_message_(max_message) {}

void FrameReader::feed(const std::uint8_t* data, std::size_t size,
                       std::vector<std::vector<std::uint8_t>>& messages) {
    while (!failed_) {
        if (header_have_ < FRAME_HEADER_SIZE) {
            if (size == 0) return;
            const std::size_t take = std::min(FRAME_HEADER_SIZE - header_have_, size);
            std::copy_n(data, take, header_ + header_have_);
            header_have_ += take;
            data += take;
            size -= take;
            if (header_have_ < FRAME_HEADER_SIZE) return;
            std::uint32_t length = 0;
            for (std::size_t i = 0; i < FRAME_HEADER_SIZE; ++i)
                length |= static_cast<std::uint32_t>(header_[i]) << (8 * i);
            // Tested before any room is reserved for the payload; a length equal to the limit
            // passes.
            if (length > max_message_) {
                failed_ = true;
                payload_ = {};
                return;
            }
            length_ = length;
            payload_.clear();
            payload_.reserve(std::min(length_, INITIAL_RESERVE));
        }

        const std::size_t take = std::min(length_ - payload_.size(), size);
        if (take > 0) {
            // For a 100 KiB frame the first 64 KiB grow to 100, not to 128.
            const std::size_t needed = payload_.size() + take;
            // Grow by doubling but never past the announced length.
            if (needed > payload_.capacity())
                payload_.reserve(std::min(length_, std::max(needed, 2 * payload_.capacity())));
            payload_.insert(payload_.end(), data, data + take);
            data += take;
            size -= take;
        }
        // A frame of length 0 gets past this at once and gives an empty message, even when no
        // bytes are left in this call.
        if (payload_.size() < length_) return;

        messages.push_back(std::move(payload_));
        payload_ = {};
        header_have_ = 0;
        length_ = 0;
    }
}

}  // namespace sr
