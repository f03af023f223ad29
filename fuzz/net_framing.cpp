// Arbitrary bytes, as a peer could send them, fed to the frame reader in pieces of changing
// size: whatever comes out must be exactly the whole frames the bytes hold, up to the first
// oversized one, and the reader never holds more than one frame.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/frame_reader.hpp"
#include "platform/net.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Expected {
    std::vector<Bytes> messages;
    bool failed = false;
};

// The stream read in one go, the plain way.
Expected read_whole(const std::uint8_t* data, std::size_t size, std::size_t max_message) {
    Expected e;
    std::size_t at = 0;
    while (size - at >= sr::FRAME_HEADER_SIZE) {
        std::size_t length = 0;
        for (std::size_t i = 0; i < sr::FRAME_HEADER_SIZE; ++i)
            length |= static_cast<std::size_t>(data[at + i]) << (8 * i);
        if (length > max_message) {
            e.failed = true;
            break;
        }
        if (size - at - sr::FRAME_HEADER_SIZE < length) break;
        at += sr::FRAME_HEADER_SIZE;
        e.messages.emplace_back(data + at, data + at + length);
        at += length;
    }
    return e;
}

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first byte picks the size limit (small ones reach the refusal often), the second the
    // rhythm of the pieces.
    const std::size_t max_message = data[0] == 0xFF ? sr::Net::MAX_MESSAGE : data[0];
    const unsigned rhythm = data[1];
    data += 2;
    size -= 2;

    const Expected expected = read_whole(data, size, max_message);

    sr::FrameReader reader(max_message);
    std::vector<Bytes> got;
    std::size_t at = 0;
    for (unsigned n = 0; at < size; ++n) {
        const std::size_t piece = 1 + ((rhythm * 37u + n * 11u) % (rhythm + 1u)) % 97u;
        const std::size_t take = piece < size - at ? piece : size - at;
        reader.feed(data + at, take, got);
        at += take;
        check(reader.buffered() <= max_message + sr::FRAME_HEADER_SIZE);
    }
    check(got == expected.messages);
    check(reader.failed() == expected.failed);
    return 0;
}
