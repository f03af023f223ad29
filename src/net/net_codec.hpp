#pragma once
// The encoder and the checked decoder of every LAN message and of the announcement, worked from
// the layout tables of net_messages.hpp.
//
// encode() writes MSG_HEADER (for a TCP message) and the fields in layout order. Values are
// written as the senders keep them: whole numbers clamped to their wire type, reals rounded to
// single precision, texts cut to whole characters within their field's limit.
//
// decode() refuses a message whole unless all of these hold: the header's marker and id; every
// field present (no byte missing); every value within its rule (net_message_layout.hpp): flags 0
// or 1, reals finite, texts well-formed UTF-8 within their limit, the track files' sizes fitting
// in the message. Bytes after the last field are ignored, so a later version of the game can add
// fields at the end. The reason goes to `why` when given.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "net/net_messages.hpp"
#include "net/net_text.hpp"
#include "platform/buffer.hpp"

namespace sr {

namespace net_codec {

template <class M>
constexpr bool has_header() {
    return requires {
        M::id;
    };
}

// Checks at compile time that every field's member has the type its wire type is kept in.
template <class M, class R, std::size_t N>
constexpr bool layout_fits(const std::array<Field<M, R>, N>& layout) {
    for (const Field<M, R>& f : layout) {
        if (f.member.index() != wire_member_index(f.wire)) return false;
        if (f.wire == Wire::String && check_rule(f.check).max_bytes == 0) return false;
    }
    return true;
}

// The fewest bytes the fields take; exactly their bytes when no field varies in length.
template <class M, class R, std::size_t N>
constexpr std::size_t layout_min_bytes(const std::array<Field<M, R>, N>& layout) {
    std::size_t n = 0;
    for (const Field<M, R>& f : layout) {
        if (f.wire == Wire::Records)
            n += MAX_RACERS * layout_min_bytes(R::layout);
        else
            n += wire_min_bytes(f.wire);
    }
    return n;
}

template <class M, class R, std::size_t N>
constexpr bool layout_varies(const std::array<Field<M, R>, N>& layout) {
    for (const Field<M, R>& f : layout)
        if (wire_bytes(f.wire) == 0) return true;
    return false;
}

// The most bytes the fields can take (the track files not counted).
template <class M, class R, std::size_t N>
constexpr std::size_t layout_max_bytes(const std::array<Field<M, R>, N>& layout) {
    std::size_t n = 0;
    for (const Field<M, R>& f : layout) {
        if (f.wire == Wire::Records)
            n += MAX_RACERS * layout_max_bytes(R::layout);
        else if (f.wire == Wire::String)
            n += check_rule(f.check).max_bytes + 1;
        else
            n += wire_min_bytes(f.wire);
    }
    return n;
}

template <class M>
constexpr std::size_t min_bytes() {
    return (has_header<M>() ? MSG_HEADER : 0) + layout_min_bytes(M::layout);
}
template <class M>
constexpr std::size_t fixed_bytes() {
    return layout_varies(M::layout) ? 0 : min_bytes<M>();
}
template <class M>
constexpr std::size_t max_bytes() {
    return (has_header<M>() ? MSG_HEADER : 0) + layout_max_bytes(M::layout);
}

template <class T>
T clamp_to(double v) {
    if (!(v >= static_cast<double>(std::numeric_limits<T>::lowest())))
        return std::numeric_limits<T>::lowest();
    if (v > static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(v);
}

class Writer {
  public:
    explicit Writer(Buffer& b) : b_(b) {}

    template <class M, class R, std::size_t N>
    void fields(const std::array<Field<M, R>, N>& layout, const M& m) {
        for (const Field<M, R>& f : layout)
            std::visit([&](auto member) { put(f.wire, f.check, m.*member); }, f.member);
    }

  private:
    void put(Wire w, Check, int v) {
        switch (w) {
            case Wire::U8:
                b_.write_u8(clamp_to<std::uint8_t>(v));
                break;
            case Wire::S8:
                b_.write_s8(clamp_to<std::int8_t>(v));
                break;
            case Wire::U16:
                b_.write_u16(clamp_to<std::uint16_t>(v));
                break;
            case Wire::Bool:
                b_.write_bool(v != 0);
                break;
            default:
                break;
        }
    }
    void put(Wire, Check, std::int64_t v) {
        b_.write_u32(clamp_to<std::uint32_t>(static_cast<double>(v)));
    }
    void put(Wire w, Check, double v) {
        if (w == Wire::Difficulty) {
            b_.write_u8(clamp_to<std::uint8_t>(std::floor(v)));
        } else if (std::isnan(v)) {
            b_.write_f32(std::numeric_limits<float>::quiet_NaN());
        } else {
            b_.write_f32(clamp_to<float>(v));
        }
    }
    void put(Wire, Check c, const std::string& v) {
        b_.write_string(utf8_prefix(v, check_rule(c).max_bytes));
    }
    void put(Wire, Check, const TrackFilesData& v) {
        for (const Bytes* file : {&v.map, &v.png, &v.minimap})
            b_.write_u32(static_cast<std::uint32_t>(file->size()));
        for (const Bytes* file : {&v.map, &v.png, &v.minimap})
            b_.write_bytes(file->data(), file->size());
    }
    template <class R>
    void put(Wire, Check, const std::array<R, MAX_RACERS>& records) {
        for (const R& r : records) fields(R::layout, r);
    }

    Buffer& b_;
};

class Reader {
  public:
    Reader(Buffer& b, std::string* why) : b_(b), why_(why) {}

    template <class M, class R, std::size_t N>
    bool fields(const std::array<Field<M, R>, N>& layout, M& m) {
        for (const Field<M, R>& f : layout) {
            const bool ok = std::visit(
                [&](auto member) { return get(f.name, f.wire, f.check, m.*member); }, f.member);
            if (!ok) return false;
        }
        return true;
    }

    bool fail(std::string_view field, const std::string& what) {
        if (why_ && why_->empty()) *why_ = std::string(field) + ": " + what;
        return false;
    }

  private:
    bool truncated(std::string_view field) { return fail(field, "the message ends before it"); }

    bool in_rule(std::string_view field, Check c, double v) {
        const CheckRule& r = check_rule(c);
        const bool in = v >= r.lo && v <= r.hi && (r.step == 0 || std::fmod(v - r.lo, r.step) == 0);
        if (in) return true;
        std::string text = std::isfinite(v) ? std::to_string(v) : std::string("not finite");
        return fail(field, std::string(r.what) + " " + text + " out of range");
    }

    bool get(std::string_view field, Wire w, Check c, int& out) {
        double v = 0;
        switch (w) {
            case Wire::U8:
            case Wire::Bool:
                v = b_.read_u8();
                break;
            case Wire::S8:
                v = b_.read_s8();
                break;
            case Wire::U16:
                v = b_.read_u16();
                break;
            default:
                break;
        }
        if (!b_.ok()) return truncated(field);
        if (!in_rule(field, w == Wire::Bool ? Check::Flag : c, v)) return false;
        out = static_cast<int>(v);
        return true;
    }
    bool get(std::string_view field, Wire, Check c, std::int64_t& out) {
        const std::uint32_t v = b_.read_u32();
        if (!b_.ok()) return truncated(field);
        if (!in_rule(field, c, v)) return false;
        out = v;
        return true;
    }
    bool get(std::string_view field, Wire w, Check c, double& out) {
        if (w == Wire::Difficulty) {
            const std::uint8_t v = b_.read_u8();
            if (!b_.ok()) return truncated(field);
            if (!in_rule(field, c, v)) return false;
            out = v == 0 ? DIFFICULTY_PRO : v;
            return true;
        }
        const double v = b_.read_f32();
        if (!b_.ok()) return truncated(field);
        if (!std::isfinite(v)) return fail(field, std::string(check_rule(c).what) + " not finite");
        if (!in_rule(field, c, v)) return false;
        out = v;
        return true;
    }
    bool get(std::string_view field, Wire, Check c, std::string& out) {
        std::string v = b_.read_string();
        if (!b_.ok()) return truncated(field);
        if (v.size() > check_rule(c).max_bytes) return fail(field, "text too long");
        if (!valid_utf8(v)) return fail(field, "text not well-formed UTF-8");
        out = std::move(v);
        return true;
    }
    bool get(std::string_view field, Wire, Check, TrackFilesData& out) {
        std::uint64_t sizes[3] = {};
        std::uint64_t total = 0;
        for (std::uint64_t& s : sizes) {
            s = b_.read_u32();
            total += s;  // three u32 values never overflow 64 bits
        }
        if (!b_.ok()) return truncated(field);
        if (total > b_.remaining()) return fail(field, "the sizes do not fit in the message");
        Bytes* files[3] = {&out.map, &out.png, &out.minimap};
        for (int i = 0; i < 3; ++i) {
            files[i]->resize(static_cast<std::size_t>(sizes[i]));
            b_.read_bytes(files[i]->data(), files[i]->size());
        }
        return b_.ok() || truncated(field);
    }
    template <class R>
    bool get(std::string_view, Wire, Check, std::array<R, MAX_RACERS>& records) {
        for (R& r : records)
            if (!fields(R::layout, r)) return false;
        return true;
    }

    Buffer& b_;
    std::string* why_;
};

}  // namespace net_codec

// The message's bytes: MSG_HEADER and its fields (the announcement: its fields alone).
template <class M>
Bytes encode(const M& m) {
    static_assert(net_codec::layout_fits(M::layout), "a field's member does not fit its wire type");
    Buffer b;
    if constexpr (net_codec::has_header<M>()) {
        b.write_u32(controll_nr);
        b.write_u8(static_cast<std::uint8_t>(M::id));
    }
    net_codec::Writer(b).fields(M::layout, m);
    return std::move(b.bytes());
}

Bytes encode(const Message& m);

// The message the bytes hold, or nothing when they fail any check.
template <class M>
std::optional<M> decode(std::span<const std::uint8_t> bytes, std::string* why = nullptr) {
    static_assert(net_codec::layout_fits(M::layout), "a field's member does not fit its wire type");
    Buffer b(Bytes(bytes.begin(), bytes.end()));
    net_codec::Reader r(b, why);
    if (bytes.size() < net_codec::min_bytes<M>()) {
        r.fail(M::kName, "too short");
        return std::nullopt;
    }
    if constexpr (net_codec::has_header<M>()) {
        if (b.read_u32() != controll_nr) {
            r.fail(M::kName, "not the protocol marker");
            return std::nullopt;
        }
        if (b.read_u8() != M::id) {
            r.fail(M::kName, "another id");
            return std::nullopt;
        }
    }
    M m;
    if (!r.fields(M::layout, m)) return std::nullopt;
    return m;
}

// The message that the receiver reads in the bytes: by the header's id and the receiver (an id
// the receiver does not handle, like the reserved 50, is refused), then checked as decode() does.
std::optional<Message> decode_message(std::span<const std::uint8_t> bytes, Receiver receiver,
                                      std::string* why = nullptr);

}  // namespace sr
