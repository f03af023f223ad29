// Arbitrary bytes, as a peer could send them, fed to every decoder of the LAN messages and to
// the announcement's: a decoder either refuses them or gives a message whose encoding is the
// start of those bytes (it reads nothing that the game's own encoder would not have written; bytes
// past the last field are ignored), and the receivers' decoders agree with the decoder of the
// message they pick.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <utility>
#include <variant>

#include "net/net_codec.hpp"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

bool is_prefix(const sr::Bytes& encoded, const sr::Bytes& input) {
    return encoded.size() <= input.size() &&
           std::equal(encoded.begin(), encoded.end(), input.begin());
}

template <class M>
void each_decoder(std::span<const std::uint8_t> bytes, const sr::Bytes& input) {
    const std::optional<M> m = sr::decode<M>(bytes);
    if (m) check(is_prefix(sr::encode(*m), input));
}

template <std::size_t... I>
void every_message(std::span<const std::uint8_t> bytes, const sr::Bytes& input,
                   std::index_sequence<I...>) {
    (each_decoder<std::variant_alternative_t<I, sr::Message>>(bytes, input), ...);
}

void receiver(std::span<const std::uint8_t> bytes, const sr::Bytes& input, sr::Receiver r) {
    const std::optional<sr::Message> m = sr::decode_message(bytes, r);
    if (!m) return;
    check(is_prefix(sr::encode(*m), input));
    std::visit(
        [&](const auto& msg) {
            check(sr::receives(msg.to, r));
            check(input.size() >= sr::MSG_HEADER && input[4] == msg.id);
        },
        *m);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const sr::Bytes input(data, data + size);
    receiver(bytes, input, sr::Receiver::Host);
    receiver(bytes, input, sr::Receiver::Client);
    every_message(bytes, input, std::make_index_sequence<sr::MESSAGE_KINDS>{});
    each_decoder<sr::ServerAnnounce>(bytes, input);
    // The same bytes behind a header of each id, so the fields are reached without the fuzzer
    // having to find the marker first.
    if (size >= 1) {
        sr::Bytes framed = {0xF7, 0x76, 0xE5, 0x42};
        framed.insert(framed.end(), data, data + size);
        receiver(framed, framed, sr::Receiver::Host);
        receiver(framed, framed, sr::Receiver::Client);
    }
    return 0;
}
