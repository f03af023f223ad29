// The LAN messages and the announcement: every message survives its encoder and decoder with
// the same values, the decoder ignores bytes after the last field, and it refuses whole every
// message that is cut short, under another marker, of an id its receiver does not read, or holding
// any value outside its field's rule.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <set>

#include "net/net_codec.hpp"
#include "net/net_text.hpp"

namespace sr::test {
namespace {

// The ints let a case write 255 or 0xFF without casts. Each one is narrowed to its low eight bits,
// so a value outside 0 to 255 would wrap silently.
Bytes bytes_of(std::initializer_list<int> values) {
    Bytes b;
    for (int v : values) b.push_back(static_cast<std::uint8_t>(v));
    return b;
}

// Each byte becomes two upper-case digits and a space, so expected strings must end in a space:
// bytes 3 and 255 give "03 FF ". The four chars of part hold those three and the closing 0.
std::string hex(const Bytes& b) {
    std::string s;
    char part[4];
    for (std::uint8_t v : b) {
        std::snprintf(part, sizeof part, "%02X ", v);
        s += part;
    }
    return s;
}

// Takes its message by value, so one encoded base can serve many cases. It overwrites and never
// grows the message, and nothing checks the range: at plus the size of with must stay within b.
// The tightest use is one byte at 27 in the 28-byte car state.
Bytes patched(Bytes b, std::size_t at, const Bytes& with) {
    std::memcpy(b.data() + at, with.data(), with.size());
    return b;
}

// Gives the four wire bytes of a float, so that patched() can put NaN or infinity over a real in a
// message that is already encoded.
Bytes f32_bytes(float v) {
    Buffer b;
    b.write_f32(v);
    return b.bytes();
}

// A message laid out by hand, byte by byte, for what the encoder would never write.
struct Raw {
    Buffer b;
    // Writes the five header bytes, the four of the marker and then the id, so the first field
    // added lands at offset 5. The adders return the same object, so fields go out in the order of
    // the calls, and bytes() hands back a copy that outlives a temporary Raw.
    explicit Raw(int id) {
        b.write_u32(controll_nr);
        b.write_u8(static_cast<std::uint8_t>(id));
    }
    Raw& u8(int v) {
        b.write_u8(static_cast<std::uint8_t>(v));
        return *this;
    }
    // Seat types go through here because they are signed on the wire: the cases send -4, which
    // must reach the decoder as a negative number and not as 252.
    Raw& s8(int v) {
        b.write_s8(static_cast<std::int8_t>(v));
        return *this;
    }
    Raw& u16(int v) {
        b.write_u16(static_cast<std::uint16_t>(v));
        return *this;
    }
    Raw& u32(std::uint32_t v) {
        b.write_u32(v);
        return *this;
    }
    // A text has no length in front; the 0 byte after it is its end. Neither length nor UTF-8 is
    // checked here, which is what lets the cases send texts that encode() would have cut.
    Raw& str(std::string_view s) {
        b.write_bytes(s.data(), s.size());
        b.write_u8(0);
        return *this;
    }
    // Fills n bytes with 0, 1, 2 and so on, starting again at 0 after 255. It writes no size; the
    // caller states the sizes separately and can make them disagree with n.
    Raw& blob(std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) b.write_u8(static_cast<std::uint8_t>(i));
        return *this;
    }
    // The wire order of a seat: name, car, signed type, ready flag, have-track flag. That is the
    // name's bytes plus five, so even a nameless seat takes five bytes.
    Raw& seat(std::string_view name, int car, int type, int ready, int have) {
        return str(name).u8(car).s8(type).u8(ready).u8(have);
    }
    // By default fills all the seats of a welcome with valid ones. Passing 7 leaves room for a
    // seat of the caller's own before or after them.
    Raw& seats(int n = MAX_RACERS) {
        for (int i = 0; i < n; ++i) seat("P", 1, SEAT_AI, 1, 1);
        return *this;
    }
    // A grid row has another layout than a seat: the earlier row comes first, before the name, and
    // the grid position stands between the car and the signed type.
    Raw& grid_row(int prev, std::string_view name, int car, int grid, int type) {
        return u8(prev).str(name).u8(car).u8(grid).s8(type);
    }
    Bytes bytes() const { return b.bytes(); }
};

// ---- one message of each kind, with values that reach the ends of their ranges ----

MsgWelcome sample_welcome() {
    // Values sit at the edges of their rules where possible: row 7 and 900 laps are accepted while
    // row 8 and 901 laps are refused, and map_size is the largest 32-bit number. The track name
    // has a two-byte character, so byte and character counts differ.
    MsgWelcome w;
    w.row = 7;
    w.bil_sort = BILSORT_FORMULA;
    w.difficulty = DIFFICULTY_PRO;
    w.filepath = "tracks\\";
    w.selected_track = "Öval ver2";
    w.antal_varv = 900;
    w.map_size = 4294967295;
    w.map_hash = 0x89ABCDEF;
    // Car 16 on seat 3 is the highest a seat may carry, as 17 is refused. The last two flags are
    // opposite on each seat, so an encoder or decoder that swapped them would not give back the
    // same message.
    for (int i = 0; i < MAX_RACERS; ++i)
        w.seats[i] = {i == 0 ? "Hôst" : "Seat " + std::to_string(i), i == 3 ? 16 : i,
                      i == 0 ? SEAT_HOST : (i % 2 ? SEAT_AI : SEAT_CLIENT), i % 2, 1 - i % 2};
    // These overwrite what the loop set, to bring in the seat types it does not use and a seat
    // without a name.
    w.seats[4].type = SEAT_EMPTY;
    w.seats[5].type = SEAT_ME;
    w.seats[6].name = "";
    return w;
}

MsgGrid sample_grid() {
    MsgGrid g;
    // Rows 3 and 1 appear twice and 4 and 6 not at all. The decoder must accept this: it checks
    // each earlier row against its range and does not ask for a permutation.
    const int prev[MAX_RACERS] = {0, 1, 2, 3, 3, 5, 1, 7};
    // Cars run from 15 down to 8 and grid positions from 8 down to 1, which touches both ends of
    // the position range; 0 and 9 are refused.
    for (int i = 0; i < MAX_RACERS; ++i)
        g.rows[i] = {prev[i], "Driver " + std::to_string(i), 15 - i, 8 - i,
                     i < 4 ? SEAT_CLIENT : SEAT_EMPTY};
    g.rows[0].type = SEAT_HOST;
    g.rows[1].car = CAR_MODEL_NEUTRAL;
    return g;
}

// Built once, on the first call, and shared by reference between the tests. Each message kind
// needs at least one entry here, or the round-trip test fails on its count of kinds.
const std::vector<Message>& samples() {
    static const std::vector<Message> all = [] {
        std::vector<Message> m;
        // Car 7, piece 4095, lane 3, point row 5 and throttle 1.0 are the last values accepted;
        // the refusal cases go one step past them. The reals are fractions a float holds exactly,
        // so they compare equal after the trip through single precision.
        m.push_back(MsgCarState{4294967295, 7, 4095, 3, 5, 1.0, 123.25, -32.5, 1, 0});
        m.push_back(MsgCarState{0, 0, 0, 0, 0, 0.0, 0.0, 0.0, 0, 1});
        m.push_back(MsgCrash{5, 12.5, -90.0, 359.75, 7.5, 1});
        m.push_back(MsgCrashReset{2});
        m.push_back(MsgBump{6, 3.125, 47.0, 65});
        m.push_back(MsgFinished{3, 4});
        m.push_back(MsgFinishPos{4, 7, 1});
        // One entry has empty second and third files and the other has three sizes that all
        // differ, so a decoder that split the bytes at the wrong place would be noticed.
        m.push_back(MsgTrackFiles{{Bytes(300, 0x4D), Bytes{}, Bytes{}}});
        m.push_back(MsgTrackFiles{{Bytes(5, 1), Bytes(4, 2), Bytes(3, 3)}});
        m.push_back(MsgLoaded{5});
        m.push_back(MsgPing{123456789});
        m.push_back(MsgStart{1, 240});
        m.push_back(sample_welcome());
        m.push_back(MsgSeat{0, "Ünïcødé 名前", 16, SEAT_ME, 1, 0});
        m.push_back(MsgTrack{"included\\", "A3ring", 1024, 0});
        m.push_back(MsgTrack{"tracks\\", "Oval", 900, 4294967295});
        m.push_back(MsgLaps{1});
        m.push_back(sample_grid());
        m.push_back(MsgDifficulty{DIFFICULTY_VERY_EASY});
        m.push_back(MsgJoin{15, "Ann"});
        m.push_back(MsgJoin{0, ""});
        m.push_back(MsgCar{15});
        m.push_back(MsgReady{1});
        m.push_back(MsgReadyTrack{0, 1});
        m.push_back(MsgDisconnect{"Server inactivated his/her game"});
        return m;
    }();
    return all;
}

// The visitor is generic, so a new kind in the variant must offer id, to and kName under these
// names or the three helpers here do not compile.
int id_of(const Message& m) {
    return std::visit([](const auto& msg) { return msg.id; }, m);
}
Receiver to_of(const Message& m) {
    return std::visit([](const auto& msg) { return msg.to; }, m);
}
std::string name_of(const Message& m) {
    return std::string(std::visit([](const auto& msg) { return msg.kName; }, m));
}

// Taken from the message table, so the tests of unread ids follow a change to it. An id may stand
// for a different kind at each receiver, as 70 does, so the question makes sense only per
// receiver.
std::set<int> ids_read_by(Receiver r) {
    std::set<int> ids;
    for (const MessageInfo& info : message_table())
        if (receives(info.to, r)) ids.insert(info.id);
    return ids;
}

bool refused(const Bytes& b, Receiver r) {
    return !decode_message(b, r).has_value();
}

// Encodes each sample and decodes it as each receiver that reads its kind; a kind that both sides
// read is therefore checked twice.
TEST(NetMessages, EveryMessageComesBackAsItWasSent) {
    std::set<std::size_t> kinds;
    for (const Message& m : samples()) {
        SCOPED_TRACE(name_of(m));
        kinds.insert(m.index());
        const Bytes b = encode(m);
        // Must stop the test on failure, since the next two checks read the first five bytes
        // without looking at the size.
        ASSERT_GE(b.size(), MSG_HEADER);
        EXPECT_EQ(hex(Bytes(b.begin(), b.begin() + 4)), "F7 76 E5 42 ");
        EXPECT_EQ(b[4], id_of(m));
        for (Receiver r : {Receiver::Host, Receiver::Client}) {
            if (!receives(to_of(m), r)) continue;
            std::string why;
            const std::optional<Message> back = decode_message(b, r, &why);
            ASSERT_TRUE(back.has_value()) << why;
            EXPECT_TRUE(*back == m);
        }
    }
    // Compares the distinct variant indexes seen with the number of kinds, so a kind added without
    // a sample fails here instead of going untested.
    EXPECT_EQ(kinds.size(), MESSAGE_KINDS);
}

// The lengths include the five header bytes: MSG_LAPS is 5 plus a 16-bit count, 7 in all, and
// MSG_CAR_STATE is 5 plus 23 bytes of fields, 28 in all.
TEST(NetMessages, FixedLengthsAreThoseOfTheProtocol) {
    const std::map<std::string, std::size_t> fixed = {
        {"MSG_CAR_STATE", 28}, {"MSG_CRASH", 23},      {"MSG_CRASH_RESET", 6}, {"MSG_BUMP", 16},
        {"MSG_FINISHED", 8},   {"MSG_FINISH_POS", 8},  {"MSG_LOADED", 6},      {"MSG_PING", 9},
        {"MSG_START", 7},      {"MSG_LAPS", 7},        {"MSG_DIFFICULTY", 6},  {"MSG_CAR", 6},
        {"MSG_READY", 6},      {"MSG_READY_TRACK", 7},
    };
    // A kind that is not in the map must report 0, the table's mark for a length that depends on
    // texts or files. A new kind of fixed length therefore has to be added to the map too.
    for (const MessageInfo& info : message_table()) {
        SCOPED_TRACE(info.name);
        const auto it = fixed.find(std::string(info.name));
        EXPECT_EQ(info.fixed_bytes, it == fixed.end() ? 0 : it->second);
    }
    for (const Message& m : samples()) {
        // The table is indexed by the variant's index, so its rows must stay in the order of the
        // variant's alternatives.
        const MessageInfo& info = message_table()[m.index()];
        if (info.fixed_bytes != 0) {
            EXPECT_EQ(encode(m).size(), info.fixed_bytes) << info.name;
        }
    }
    // The track files: 17 bytes and the three files; empty pictures take no bytes.
    EXPECT_EQ(encode(MsgTrackFiles{{Bytes(300), {}, {}}}).size(), 317u);
    // Written out as numbers, not taken from the table, so that a changed id or receiver shows up.
    // 70 is in both sets because two kinds share it.
    EXPECT_EQ(ids_read_by(Receiver::Host), (std::set<int>{1, 2, 3, 10, 70, 71, 90, 91, 92, 93}));
    EXPECT_EQ(ids_read_by(Receiver::Client),
              (std::set<int>{1, 2, 3, 4, 11, 70, 71, 72, 80, 81, 82, 83, 84, 85, 100}));
}

// Pins the bytes themselves, which a round trip cannot do: an encoder and decoder changed together
// would still agree. Numbers go low byte first, so 3 laps are 03 00 and port 50001, 0xC351, is 51
// C3. The announcement carries neither marker nor id and starts with its name.
TEST(NetMessages, ByteImagesOfTheProtocol) {
    EXPECT_EQ(hex(encode(MsgLaps{3})), "F7 76 E5 42 53 03 00 ");
    EXPECT_EQ(hex(encode(MsgStart{1, 180})), "F7 76 E5 42 48 01 B4 ");
    EXPECT_EQ(hex(encode(MsgCrashReset{2})), "F7 76 E5 42 03 02 ");
    EXPECT_EQ(hex(encode(ServerAnnounce{"ab", 3, 1, 50001})), "61 62 00 03 01 51 C3 ");
    // An empty name is its 0 byte alone.
    EXPECT_EQ(hex(encode(MsgJoin{4, ""})), "F7 76 E5 42 5A 04 00 ");
    // Reals go as single precision and come back as the nearest single.
    const Bytes crash = encode(MsgCrash{1, 0.1, 0, 0, 0, 0});
    const auto back = decode<MsgCrash>(crash);
    ASSERT_TRUE(back);
    // 0.1 is not exact in either precision: the float is about 0.1000000015, so comparing with the
    // double 0.1 would fail.
    EXPECT_EQ(back->slide, static_cast<double>(0.1f));
}

// One byte carries the difficulty, so the decoder has to find the full constant again from its
// whole part; a constant of 1.7 would travel as 1 and must come back as 1.7. The constants
// therefore need whole parts that differ from each other.
TEST(NetMessages, TheDifficultyTravelsAsItsWholePartWithProAsZero) {
    for (double d : {DIFFICULTY_PRO, DIFFICULTY_HARD, DIFFICULTY_MEDIUM, DIFFICULTY_EASY,
                     DIFFICULTY_VERY_EASY}) {
        const Bytes b = encode(MsgDifficulty{d});
        // Offset 5 is the first byte after the header.
        EXPECT_EQ(b[5], static_cast<int>(d));
        const auto back = decode<MsgDifficulty>(b);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->difficulty, d);
    }
}

TEST(NetMessages, TheIdSeventyIsTrackFilesToAClientAndALoadedReportToTheHost) {
    const Bytes loaded = encode(MsgLoaded{3});
    const Bytes files = encode(MsgTrackFiles{{Bytes(1, 9), {}, {}}});
    EXPECT_TRUE(std::holds_alternative<MsgLoaded>(*decode_message(loaded, Receiver::Host)));
    // To a client, id 70 needs three 32-bit sizes after the header, 17 bytes at least, and a
    // loaded report has 6.
    EXPECT_TRUE(refused(loaded, Receiver::Client));
    EXPECT_TRUE(std::holds_alternative<MsgTrackFiles>(*decode_message(files, Receiver::Client)));
    // The host reads any 70 as a loaded report: here of the row that the first size byte names
    // (the rest is past its field); a first byte that is no client row is refused.
    const std::optional<Message> at_host = decode_message(files, Receiver::Host);
    ASSERT_TRUE(at_host.has_value());
    EXPECT_EQ(std::get<MsgLoaded>(*at_host).row, 1);
    // 300 is 0x012C, sent low byte first, so the host would read row 0x2C, which is 44 and past
    // the last row, 7.
    EXPECT_TRUE(refused(encode(MsgTrackFiles{{Bytes(300), {}, {}}}), Receiver::Host));
}

TEST(NetMessages, CutShortOrUnderAnotherMarkerIsRefusedAndBytesPastTheFieldsAreIgnored) {
    for (const Message& m : samples()) {
        SCOPED_TRACE(name_of(m));
        const Bytes b = encode(m);
        // One receiver that reads the kind is enough here. Picking one that does not would make
        // the refusals below pass because of the id and prove nothing about length or marker.
        const Receiver r = receives(to_of(m), Receiver::Host) ? Receiver::Host : Receiver::Client;
        // Tries each shorter length, from no bytes at all to one byte short, so no field may be
        // read before the decoder knows that it is there.
        for (std::size_t n = 0; n < b.size(); ++n)
            EXPECT_TRUE(refused(Bytes(b.begin(), b.begin() + n), r)) << n << " bytes";
        Bytes longer = b;
        longer.insert(longer.end(), {0, 0xFF, 7});
        const std::optional<Message> back = decode_message(longer, r);
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(*back == m);
        for (std::size_t i = 0; i < 4; ++i) {
            // Flipping the lowest bit of one marker byte at a time shows that all four are
            // compared.
            Bytes other = b;
            other[i] ^= 0x01;
            EXPECT_TRUE(refused(other, r)) << "marker byte " << i;
        }
    }
}

TEST(NetMessages, AnIdTheReceiverDoesNotReadIsRefused) {
    for (Receiver r : {Receiver::Host, Receiver::Client}) {
        const std::set<int> read = ids_read_by(r);
        EXPECT_FALSE(read.count(MSG_RESERVED));
        for (const Message& m : samples()) {
            const Bytes b = encode(m);
            if (!read.count(id_of(m))) {
                EXPECT_TRUE(refused(b, r)) << name_of(m);
            }
            // Puts each id that this receiver does not read at offset 4, in front of otherwise
            // valid bodies: 246 ids for the host, which reads 10, and 241 for a client, which
            // reads 15.
            for (int id = 0; id < 256; ++id) {
                if (read.count(id)) continue;
                EXPECT_TRUE(refused(patched(b, 4, bytes_of({id})), r)) << name_of(m) << " " << id;
            }
        }
    }
}

// A message to refuse and who receives it. The receiver must be one that reads the message's id,
// or the refusal would come from the id and not from the bad value. The cases fill the members by
// position, so their order matters.
struct OutOfRange {
    std::string what;
    Receiver to;
    Bytes bytes;
};

std::vector<OutOfRange> out_of_range_cases() {
    const Receiver H = Receiver::Host, C = Receiver::Client;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Bases for patched(). In the state, throttle, distance and slide start at 14, 18 and 22 and
    // the two flags are bytes 26 and 27. In the crash, the car is byte 5, four reals start at 6,
    // 10, 14 and 18, and the flag is byte 22.
    const Bytes state = encode(MsgCarState{9, 1, 10, 1, 1, 0.5, 10, 0, 0, 0});
    const Bytes crash = encode(MsgCrash{1, 0, 0, 0, 0, 0});
    const std::string long_name(NET_NAME_BYTES + 1, 'n');
    // Numbers out of range mostly go through encode(), which passes them on unchanged; texts need
    // Raw, because encode() cuts them to their limit. Among the track files, sizes 0xFFFFFFFF, 1
    // and 4 add up to 4 in 32-bit arithmetic, exactly the four bytes sent, so the decoder must not
    // trust a sum that can wrap.
    std::vector<OutOfRange> c = {
        {"state car 8", H, encode(MsgCarState{9, 8, 10, 1, 1, 0.5, 10, 0, 0, 0})},
        {"state piece 4096", H, encode(MsgCarState{9, 1, 4096, 1, 1, 0.5, 10, 0, 0, 0})},
        {"state lane 4", C, encode(MsgCarState{9, 1, 10, 4, 1, 0.5, 10, 0, 0, 0})},
        {"state point row 6", H, encode(MsgCarState{9, 1, 10, 1, 6, 0.5, 10, 0, 0, 0})},
        {"state throttle 1.5", H, encode(MsgCarState{9, 1, 10, 1, 1, 1.5, 10, 0, 0, 0})},
        {"state throttle -0.25", C, encode(MsgCarState{9, 1, 10, 1, 1, -0.25, 10, 0, 0, 0})},
        {"state distance 2e6", H, encode(MsgCarState{9, 1, 10, 1, 1, 0.5, 2e6, 0, 0, 0})},
        {"state throttle NaN", H, patched(state, 14, f32_bytes(nan))},
        {"state distance NaN", H, patched(state, 18, f32_bytes(nan))},
        {"state slide infinite", C, patched(state, 22, f32_bytes(-inf))},
        {"state still flag 2", H, patched(state, 26, bytes_of({2}))},
        {"state invincible flag 255", H, patched(state, 27, bytes_of({255}))},
        {"crash car 8", C, encode(MsgCrash{8, 0, 0, 0, 0, 0})},
        {"crash speed infinite", C, patched(crash, 18, f32_bytes(inf))},
        {"crash angle NaN", H, patched(crash, 10, f32_bytes(nan))},
        {"crash collision 2", H, patched(crash, 22, bytes_of({2}))},
        {"reset car 255", H, encode(MsgCrashReset{255})},
        {"bump car 8", C, encode(MsgBump{8, 1, 1, 1})},
        {"bump piece 65535", C, encode(MsgBump{1, 1, 1, 65535})},
        {"bump speed -2e6", C, encode(MsgBump{1, -2e6, 1, 1})},
        {"finished car 8", H, encode(MsgFinished{8, 3})},
        {"finish car 8", C, encode(MsgFinishPos{8, 0, 0})},
        {"finish place 8", C, encode(MsgFinishPos{1, 8, 0})},
        {"finish flag 2", C, patched(encode(MsgFinishPos{1, 0, 0}), 7, bytes_of({2}))},
        {"loaded row 0 (the host's)", H, encode(MsgLoaded{0})},
        {"loaded row 8", H, encode(MsgLoaded{8})},
        {"start steps 0", C, encode(MsgStart{0, 150})},
        {"start steps 2", C, encode(MsgStart{2, 150})},
        {"start wait 160", C, encode(MsgStart{1, 160})},
        {"start wait 120", C, encode(MsgStart{1, 120})},
        {"start wait 255", C, encode(MsgStart{1, 255})},
        {"laps 0", C, encode(MsgLaps{0})},
        {"laps 901", C, encode(MsgLaps{901})},
        {"difficulty 5", C, encode(MsgDifficulty{5})},
        {"join neutral car", H, encode(MsgJoin{CAR_MODEL_NEUTRAL, "Ann"})},
        {"join car 255", H, encode(MsgJoin{255, "Ann"})},
        {"join name too long", H, Raw(MSG_JOIN).u8(1).str(long_name).bytes()},
        {"join name not UTF-8", H, Raw(MSG_JOIN).u8(1).str("A\xC3").bytes()},
        {"car neutral", H, encode(MsgCar{CAR_MODEL_NEUTRAL})},
        {"ready 2", H, Raw(MSG_READY).u8(2).bytes()},
        {"ready track 2", H, Raw(MSG_READY_TRACK).u8(1).u8(2).bytes()},
        {"ready track ready 3", H, Raw(MSG_READY_TRACK).u8(3).u8(1).bytes()},
        {"seat row 8", C, encode(MsgSeat{8, "A", 1, SEAT_AI, 0, 1})},
        {"seat car 17", C, encode(MsgSeat{1, "A", 17, SEAT_AI, 0, 1})},
        {"seat type 2", C, encode(MsgSeat{1, "A", 1, 2, 0, 1})},
        {"seat type -4", C, encode(MsgSeat{1, "A", 1, -4, 0, 1})},
        {"seat ready 2", C, Raw(MSG_SEAT).u8(1).seat("A", 1, SEAT_AI, 2, 1).bytes()},
        {"seat name too long", C, Raw(MSG_SEAT).u8(1).seat(long_name, 1, SEAT_AI, 0, 1).bytes()},
        {"seat name overlong form", C, Raw(MSG_SEAT).u8(1).seat("\xC0\xAF", 1, 0, 0, 1).bytes()},
        {"track folder too long", C,
         Raw(MSG_TRACK).str(std::string(NET_FOLDER_BYTES + 1, 'f')).str("A").u32(9).u32(0).bytes()},
        {"track name too long", C,
         Raw(MSG_TRACK)
             .str("tracks\\")
             .str(std::string(NET_TRACK_NAME_BYTES + 1, 't'))
             .u32(9)
             .u32(0)
             .bytes()},
        {"track name a surrogate", C,
         Raw(MSG_TRACK).str("tracks\\").str("\xED\xA0\x80").u32(9).u32(0).bytes()},
        {"disconnect reason too long", C,
         Raw(MSG_DISCONNECT).str(std::string(NET_REASON_BYTES + 1, 'r')).bytes()},
        {"disconnect reason past U+10FFFF", C, Raw(MSG_DISCONNECT).str("\xF4\x90\x80\x80").bytes()},
        // Track files whose sizes do not fit in the length; the last would fit in 32 bits.
        {"files larger than sent", C, Raw(MSG_TRACK_FILES).u32(10).u32(0).u32(0).blob(9).bytes()},
        {"files sizes wrap 32 bits", C,
         Raw(MSG_TRACK_FILES).u32(0xFFFFFFFF).u32(1).u32(4).blob(4).bytes()},
        {"files all at the top", C,
         Raw(MSG_TRACK_FILES).u32(0xFFFFFFFF).u32(0xFFFFFFFF).u32(0xFFFFFFFF).blob(20).bytes()},
    };
    // The welcome and the grid, with each of their checks broken in turn.
    auto welcome = [](int row, int cls, int diff, std::string_view folder, int laps) {
        // Stops before the seats; the caller adds them and then the closing 32-bit number. The
        // chain yields a reference to a temporary, and the lambda's deduced return type drops the
        // reference and copies the object. Declaring it to return a reference would leave it
        // dangling.
        return Raw(MSG_WELCOME).u8(row).u8(cls).u8(diff).str(folder).str("Oval").u16(laps).u32(5);
    };
    // The control: the same layout with nothing broken is accepted, so a refusal below can be put
    // down to the one value changed.
    EXPECT_FALSE(refused(welcome(1, 0, 2, "tracks\\", 3).seats().u32(0).bytes(), C));
    c.push_back({"welcome row 0", C, welcome(0, 0, 2, "tracks\\", 3).seats().u32(0).bytes()});
    c.push_back({"welcome row 8", C, welcome(8, 0, 2, "tracks\\", 3).seats().u32(0).bytes()});
    c.push_back({"welcome class 3", C, welcome(1, 3, 2, "tracks\\", 3).seats().u32(0).bytes()});
    c.push_back(
        {"welcome difficulty 5", C, welcome(1, 0, 5, "tracks\\", 3).seats().u32(0).bytes()});
    c.push_back({"welcome laps 0", C, welcome(1, 0, 2, "tracks\\", 0).seats().u32(0).bytes()});
    c.push_back({"welcome laps 901", C, welcome(1, 0, 2, "tracks\\", 901).seats().u32(0).bytes()});
    // The decoder goes on to read an eighth seat from the four closing bytes, but a seat needs at
    // least five.
    c.push_back(
        {"welcome seven seats", C, welcome(1, 0, 2, "tracks\\", 3).seats(7).u32(0).bytes()});
    c.push_back(
        {"welcome folder not UTF-8", C, welcome(1, 0, 2, "\xFF", 3).seats().u32(0).bytes()});
    c.push_back({"welcome last seat car 17", C,
                 welcome(1, 0, 2, "tracks\\", 3).seats(7).seat("P", 17, SEAT_AI, 1, 1).bytes()});
    c.push_back({"welcome last seat type 3", C,
                 welcome(1, 0, 2, "tracks\\", 3).seats(7).seat("P", 1, 3, 1, 1).bytes()});
    c.push_back({"welcome last seat have-track 2", C,
                 welcome(1, 0, 2, "tracks\\", 3).seats(7).seat("P", 1, SEAT_AI, 1, 2).bytes()});
    c.push_back({"welcome seat name too long", C,
                 welcome(1, 0, 2, "tracks\\", 3)
                     .seat(long_name, 1, SEAT_AI, 1, 1)
                     .seats(7)
                     .u32(0)
                     .bytes()});
    // bad_field picks the earlier row, car, position or type by number from 0, and -1 leaves the
    // grid valid. The bad value goes into the last row, whose valid form is 7, 7, 8, so a decoder
    // that checked just the first rows would let it through.
    auto grid = [](int bad_field, int value) {
        Raw r(MSG_GRID);
        for (int i = 0; i < MAX_RACERS; ++i) {
            int f[4] = {i, i, i + 1, SEAT_AI};
            if (i == MAX_RACERS - 1 && bad_field >= 0) f[bad_field] = value;
            r.grid_row(f[0], "D", f[1], f[2], f[3]);
        }
        return r.bytes();
    };
    // As with the welcome, the unbroken grid must pass first.
    EXPECT_FALSE(refused(grid(-1, 0), C));
    c.push_back({"grid row 8", C, grid(0, 8)});
    c.push_back({"grid car 17", C, grid(1, 17)});
    c.push_back({"grid position 0", C, grid(2, 0)});
    c.push_back({"grid position 9", C, grid(2, 9)});
    c.push_back({"grid seat type -4", C, grid(3, -4)});
    return c;
}

// A refusal must also give its reason in why. Both checks let the loop go on after a failure, and
// the case's text names the one that failed.
TEST(NetMessages, AnyValueOutsideItsRuleRefusesTheWholeMessage) {
    for (const OutOfRange& c : out_of_range_cases()) {
        std::string why;
        EXPECT_FALSE(decode_message(c.bytes, c.to, &why).has_value()) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

TEST(NetMessages, TextsAreCutToWholeCharactersWithinTheirLimit) {
    // 63 bytes and a two-byte character: the character does not fit in 64.
    const std::string name = std::string(63, 'a') + "é";
    // The cut happens on the sending side. The same kind of overlong name laid out by hand is
    // refused by the decoder, so without the cut the whole seat message would be lost.
    const auto seat = decode<MsgSeat>(encode(MsgSeat{1, name, 1, SEAT_AI, 0, 1}));
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat->name, std::string(63, 'a'));
    // Malformed bytes end what is sent; the text before them stays.
    const auto join = decode<MsgJoin>(encode(MsgJoin{1, "Ann\xFF\xFEmore"}));
    ASSERT_TRUE(join);
    EXPECT_EQ(join->name, "Ann");
}

// ---- the announcement ----

TEST(ServerAnnounce, ANameOverTwentySevenBytesIsCutToWholeCharacters) {
    struct Case {
        std::string name, sent;
    };
    // The limit counts bytes: "€" takes three and "𝄞" four. 24 + 3 is exactly 27 and stays whole,
    // while 26 + 3 and 25 + 4 are both 29, so the last character is dropped entirely and not
    // split.
    const std::vector<Case> cases = {
        {std::string(30, 'x'), std::string(27, 'x')},
        {std::string(27, 'x'), std::string(27, 'x')},
        {std::string(26, 'x') + "€", std::string(26, 'x')},  // 29 bytes
        {std::string(24, 'x') + "€", std::string(24, 'x') + "€"},
        {std::string(25, 'x') + "𝄞", std::string(25, 'x')},
        {"", ""},
    };
    for (const Case& c : cases) {
        const Bytes b = encode(ServerAnnounce{c.name, 8, 2, 63000});
        EXPECT_LE(b.size(), SERVER_ANNOUNCE_BYTES);
        // The five bytes are the name's closing 0, the seats, the class and two for the port, so
        // the longest name gives 27 + 5 = 32 bytes.
        EXPECT_EQ(b.size(), c.sent.size() + 5);
        const auto back = decode<ServerAnnounce>(b);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, (ServerAnnounce{c.sent, 8, 2, 63000}));
    }
}

TEST(ServerAnnounce, ADatagramOutsideTheRulesIsIgnored) {
    // Lays out an announcement by hand without checking or cutting, since encode() would shorten
    // the 28-byte name to one that is accepted.
    auto datagram = [](std::string_view name, int seats, int cls, int port) {
        Buffer b;
        b.write_bytes(name.data(), name.size());
        b.write_u8(0);
        b.write_u8(static_cast<std::uint8_t>(seats));
        b.write_u8(static_cast<std::uint8_t>(cls));
        b.write_u16(static_cast<std::uint16_t>(port));
        return b.bytes();
    };
    const Bytes good = datagram("ab", 3, 1, 50001);
    // Must hold before the rest means anything: the last comparison of this test would also
    // succeed if both datagrams were refused.
    ASSERT_TRUE(decode<ServerAnnounce>(good));
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(decode<ServerAnnounce>(Bytes(good.begin(), good.begin() + n))) << n;
    Bytes longer = good;
    longer.push_back(7);
    // Each entry changes one value of the good datagram. The upper limits are tight: 8 seats,
    // class 2, port 63000 and a 27-byte name are accepted in the test above.
    const std::vector<std::pair<std::string, Bytes>> bad = {
        {"class 3", datagram("ab", 3, 3, 50001)},
        {"no seat", datagram("ab", 0, 1, 50001)},
        {"nine seats", datagram("ab", 9, 1, 50001)},
        {"port below the game ports", datagram("ab", 3, 1, 22)},
        {"port past the game ports", datagram("ab", 3, 1, 63001)},
        {"name of 28 bytes", datagram(std::string(28, 'n'), 3, 1, 50001)},
        {"name not UTF-8", datagram("a\x80", 3, 1, 50001)},
    };
    for (const auto& [what, b] : bad) EXPECT_FALSE(decode<ServerAnnounce>(b)) << what;
    // A byte after the port is ignored.
    EXPECT_EQ(decode<ServerAnnounce>(longer), decode<ServerAnnounce>(good));
}

TEST(NetText, WellFormedUtf8) {
    // The escaped entries are the last one-byte character, U+FFFF and U+10FFFF, the highest code
    // point there is.
    for (std::string_view ok :
         {"", "abc", "é", "€", "𝄞", "\x7F", "\xEF\xBF\xBF", "\xF4\x8F\xBF\xBF"})
        EXPECT_TRUE(valid_utf8(ok)) << ok;
    // In order: a lone continuation byte, two overlong two-byte forms, an overlong three-byte
    // form, the surrogate U+D800, a value past U+10FFFF, a lead byte that is never valid, a
    // character cut short, and 0xFF after good text. A failure prints hex, as these bytes are not
    // printable text.
    for (std::string_view bad : {"\x80", "\xC0\x80", "\xC1\xBF", "\xE0\x9F\xBF", "\xED\xA0\x80",
                                 "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xE2\x82", "a\xFF"})
        EXPECT_FALSE(valid_utf8(bad)) << hex(Bytes(bad.begin(), bad.end()));
    // "ab€" has 5 bytes; at 4 the "€" would be split, so it is left out.
    EXPECT_EQ(utf8_prefix("ab€", 4), "ab");
    EXPECT_EQ(utf8_prefix("ab€", 5), "ab€");
    // The prefix also ends at a 0 byte, even with room left under the limit, because a 0 ends a
    // text on the wire. The view is given its length of 5, as otherwise it would itself stop at
    // the 0.
    EXPECT_EQ(utf8_prefix(std::string_view("ab\0cd", 5), 10), "ab");
}

}  // namespace
}  // namespace sr::test
