/*
 * Picks the message type for received bytes at run time and builds the table that describes every
 * type. Both walk the alternatives of the Message variant, so the variant's order is the table's
 * order. The field work is left to the encode and decode templates of the header, and compile-time
 * checks guard the ids and sizes.
 */
#include "net/net_codec.hpp"

#include <utility>

namespace sr {

namespace {

template <class M>
constexpr MessageInfo info() {
    return {M::id, M::kName, M::to, net_codec::fixed_bytes<M>(), net_codec::min_bytes<M>()};
}

template <std::size_t... I>
constexpr std::array<MessageInfo, MESSAGE_KINDS> all_info(std::index_sequence<I...>) {
    return {info<std::variant_alternative_t<I, Message>>()...};
}

constexpr std::array<MessageInfo, MESSAGE_KINDS> MESSAGE_TABLE =
    all_info(std::make_index_sequence<MESSAGE_KINDS>{});

// Each receiver reads an id as one message only.
constexpr bool ids_unique_per_receiver() {
    for (std::size_t i = 0; i < MESSAGE_TABLE.size(); ++i)
        for (std::size_t j = i + 1; j < MESSAGE_TABLE.size(); ++j)
            if (MESSAGE_TABLE[i].id == MESSAGE_TABLE[j].id) {
                // Two messages may share an id as long as no single receiver handles both.
                for (Receiver r : {Receiver::Host, Receiver::Client})
                    if (receives(MESSAGE_TABLE[i].to, r) && receives(MESSAGE_TABLE[j].to, r))
                        return false;
            }
    return true;
}
static_assert(ids_unique_per_receiver());

// MsgTrackFiles is exempt because max_bytes() leaves its files out of the count.
template <std::size_t... I>
constexpr bool all_fit_send_buffer(std::index_sequence<I...>) {
    return ((std::is_same_v<std::variant_alternative_t<I, Message>, MsgTrackFiles> ||
             net_codec::max_bytes<std::variant_alternative_t<I, Message>>() <= SEND_BUFFER_BYTES) &&
            ...);
}
static_assert(all_fit_send_buffer(std::make_index_sequence<MESSAGE_KINDS>{}),
              "a message could outgrow the send buffer");
static_assert(net_codec::max_bytes<ServerAnnounce>() == SERVER_ANNOUNCE_BYTES);

// Tries the variant's alternatives one by one from I = 0; the recursion ends at MESSAGE_KINDS,
// where nothing matched. A matching type gets the whole message, header included, since
// decode<M>() reads the header itself.
template <std::size_t I = 0>
std::optional<Message> decode_as(int id, Receiver receiver, std::span<const std::uint8_t> bytes,
                                 std::string* why) {
    if constexpr (I == MESSAGE_KINDS) {
        if (why) *why = "id " + std::to_string(id) + ": not a message this receiver handles";
        return std::nullopt;
    } else {
        using M = std::variant_alternative_t<I, Message>;
        if (M::id == id && receives(M::to, receiver)) {
            std::optional<M> m = decode<M>(bytes, why);
            if (!m) return std::nullopt;
            return Message(std::in_place_index<I>, std::move(*m));
        }
        return decode_as<I + 1>(id, receiver, bytes, why);
    }
}

}  // namespace

const std::array<MessageInfo, MESSAGE_KINDS>& message_table() {
    return MESSAGE_TABLE;
}

Bytes encode(const Message& m) {
    // Each alternative matches the encode template exactly, so the call does not come back to this
    // overload.
    return std::visit([](const auto& msg) { return encode(msg); }, m);
}

std::optional<Message> decode_message(std::span<const std::uint8_t> bytes, Receiver receiver,
                                      std::string* why) {
    // Must come first: the marker and the id are read by index below.
    if (bytes.size() < MSG_HEADER) {
        if (why) *why = "shorter than the header";
        return std::nullopt;
    }
    // Lowest byte first: 01 02 03 04 gives 0x04030201. The bytes are widened to unsigned before
    // the shift, so the top one can't run into a sign bit.
    const std::uint32_t marker = std::uint32_t{bytes[0]} | (std::uint32_t{bytes[1]} << 8) |
                                 (std::uint32_t{bytes[2]} << 16) | (std::uint32_t{bytes[3]} << 24);
    if (marker != controll_nr) {
        if (why) *why = "not the protocol marker";
        return std::nullopt;
    }
    return decode_as(bytes[4], receiver, bytes, why);
}

}  // namespace sr
