// Binary buffers: the wire layout of each type, and reads that run past the end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/buffer.hpp"

namespace sr {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(BufferLayout, TypesAreLittleEndianAndUnpadded) {
    Buffer b;
    b.write_u32(1122334455);  // the message header's marker
    b.write_u8(7);
    b.write_s8(-2);
    b.write_u16(0xBEEF);
    b.write_f32(1.5f);
    b.write_bool(true);
    b.write_bool(false);
    b.write_string("Åb");
    b.write_string("");
    ASSERT_TRUE(b.ok());
    EXPECT_EQ(b.bytes(), (Bytes{0xF7, 0x76, 0xE5, 0x42, 7, 0xFE, 0xEF, 0xBE, 0x00, 0x00, 0xC0, 0x3F,
                                1, 0, 0xC3, 0x85, 'b', 0, 0}));

    b.seek(0);
    EXPECT_EQ(b.read_u32(), 1122334455u);
    EXPECT_EQ(b.read_u8(), 7);
    EXPECT_EQ(b.read_s8(), -2);
    EXPECT_EQ(b.read_u16(), 0xBEEF);
    EXPECT_EQ(b.read_f32(), 1.5f);
    EXPECT_TRUE(b.read_bool());
    EXPECT_FALSE(b.read_bool());
    EXPECT_EQ(b.read_string(), "Åb");
    EXPECT_EQ(b.read_string(), "");
    EXPECT_TRUE(b.ok());
    EXPECT_EQ(b.remaining(), 0u);
}

TEST(BufferLayout, ValuesAtTheirLimitsRoundTrip) {
    Buffer b;
    b.write_u8(255);
    b.write_s8(-128);
    b.write_s8(127);
    b.write_u16(65535);
    b.write_u32(0xFFFFFFFFu);
    b.write_f32(-0.0f);
    b.write_f32(std::numeric_limits<float>::infinity());
    b.write_f32(3.4028235e38f);
    b.write_f32(1.17549435e-38f);
    b.seek(0);
    EXPECT_EQ(b.read_u8(), 255);
    EXPECT_EQ(b.read_s8(), -128);
    EXPECT_EQ(b.read_s8(), 127);
    EXPECT_EQ(b.read_u16(), 65535);
    EXPECT_EQ(b.read_u32(), 0xFFFFFFFFu);
    const float zero = b.read_f32();
    EXPECT_TRUE(zero == 0.0f && std::signbit(zero));
    EXPECT_EQ(b.read_f32(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(b.read_f32(), 3.4028235e38f);
    EXPECT_EQ(b.read_f32(), 1.17549435e-38f);
    EXPECT_TRUE(b.ok());

    // Any non-zero byte reads as true; a string stops at its first 0 byte, so the next field
    // stays in place.
    Buffer c(Bytes{2, 0xFF});
    EXPECT_TRUE(c.read_bool());
    EXPECT_TRUE(c.read_bool());
    Buffer d;
    d.write_string(std::string("ab\0cd", 5));
    d.write_u8(9);
    d.seek(0);
    EXPECT_EQ(d.read_string(), "ab");
    EXPECT_EQ(d.read_u8(), 9);
}

// Each read runs past the end of the bytes given; it fails with a message and gives 0 or "",
// and so does every read after it.
TEST(BufferReads, PastTheEndFailWithAMessage) {
    struct Case {
        const char* what;
        Bytes bytes;
        int (*read)(Buffer&);  // gives the value read, 0 when nothing
    };
    const Case cases[] = {
        {"u8 of nothing", {}, [](Buffer& b) { return int(b.read_u8()); }},
        {"s8 of nothing", {}, [](Buffer& b) { return int(b.read_s8()); }},
        {"u16 of one byte", {0xFF}, [](Buffer& b) { return int(b.read_u16()); }},
        {"u32 of three bytes", {1, 2, 3}, [](Buffer& b) { return int(b.read_u32()); }},
        {"f32 of three bytes", {0, 0, 0x80}, [](Buffer& b) { return int(b.read_f32() * 1000); }},
        {"bool of nothing", {}, [](Buffer& b) { return int(b.read_bool()); }},
        {"string without its 0", {'a', 'b'}, [](Buffer& b) { return int(b.read_string().size()); }},
        {"bytes",
         {1, 2},
         [](Buffer& b) {
             std::uint8_t out[3] = {};
             return b.read_bytes(out, 3) ? 1 : 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Buffer b(c.bytes);
        EXPECT_EQ(c.read(b), 0);
        EXPECT_FALSE(b.ok());
        EXPECT_FALSE(b.error().empty());
        EXPECT_EQ(b.tell(), 0u);
        // Later reads give nothing, even where bytes would be there.
        b.seek(0);
        EXPECT_EQ(b.read_u8(), 0);
        EXPECT_EQ(b.read_string(), "");
        EXPECT_FALSE(b.ok());
    }

    // A seek beyond the end is harmless: the next read fails.
    Buffer b(Bytes{1, 2, 3});
    b.seek(1000);
    EXPECT_EQ(b.remaining(), 0u);
    EXPECT_EQ(b.read_u32(), 0u);
    EXPECT_FALSE(b.ok());
    EXPECT_NE(b.error().find("u32"), std::string::npos) << b.error();
}

TEST(BufferWrites, FixedBuffersRefuseToGrowGrowableOnesFillGaps) {
    Buffer fixed(3);
    fixed.write_u16(0x0102);
    EXPECT_TRUE(fixed.ok());
    fixed.write_u16(0x0304);  // one byte short
    EXPECT_FALSE(fixed.ok());
    EXPECT_FALSE(fixed.error().empty());
    EXPECT_EQ(fixed.bytes(), (Bytes{0x02, 0x01, 0}));
    fixed.write_u8(9);  // a failed buffer takes nothing more
    EXPECT_EQ(fixed.bytes(), (Bytes{0x02, 0x01, 0}));

    Buffer full(4);
    full.write_u32(0xA1B2C3D4);
    EXPECT_TRUE(full.ok());
    full.seek(1);
    full.write_u8(0xEE);  // writes go at the position
    EXPECT_EQ(full.bytes(), (Bytes{0xD4, 0xEE, 0xB2, 0xA1}));

    Buffer grow;
    grow.seek(2);
    grow.write_u8(5);
    EXPECT_TRUE(grow.ok());
    EXPECT_EQ(grow.bytes(), (Bytes{0, 0, 5}));

    // A position so far out that the write would wrap around fails instead of crashing.
    Buffer wrap;
    wrap.seek(std::numeric_limits<std::size_t>::max() - 1);
    wrap.write_u32(1);
    EXPECT_FALSE(wrap.ok());
    EXPECT_EQ(wrap.size(), 0u);
}

}  // namespace
}  // namespace sr
