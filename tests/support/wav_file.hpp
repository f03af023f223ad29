/*
 * Loads a whole file into memory and walks its RIFF chunks, decoding sample data to doubles with
 * the interleaving kept. The "fmt " chunk has to come before "data", because the format and bit
 * depth it leaves behind choose the decoder. A file without the RIFF/WAVE header gives an empty
 * Wav, while an unsupported encoding gives the channels and rate but no samples.
 */
#pragma once
// The WAV files OpenAL Soft's wave driver writes, read back for the tests that listen to them.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace sr::test {

struct Wav {
    unsigned channels = 0, rate = 0;
    std::vector<double> samples;  // interleaved, -1..1
    std::size_t frames() const { return channels ? samples.size() / channels : 0; }
};

// Reads 16-bit PCM or 32-bit float WAVs (plain or extensible).
inline Wav read_wav(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Little-endian; the unsigned char cast keeps a byte such as 0xff from sign-extending over the
    // other bits.
    auto u16 = [&](std::size_t o) {
        return static_cast<unsigned>(static_cast<unsigned char>(b[o])) |
               static_cast<unsigned>(static_cast<unsigned char>(b[o + 1])) << 8;
    };
    auto u32 = [&](std::size_t o) { return u16(o) | u16(o + 2) << 16; };
    Wav w;
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return w;
    unsigned format = 0, bits = 0;
    for (std::size_t pos = 12; pos + 8 <= b.size();) {
        const std::string id = b.substr(pos, 4);
        const std::size_t len = u32(pos + 4), body = pos + 8;
        if (id == "fmt ") {
            format = u16(body);
            w.channels = u16(body + 2);
            w.rate = u32(body + 4);
            bits = u16(body + 14);
            if (format == 0xfffe) format = u16(body + 24);  // the sub-format's first bytes
        } else if (id == "data") {
            // A data length that runs past the end of the file is cut to the bytes present.
            const std::size_t end = std::min(b.size(), body + len);
            if (format == 1 && bits == 16) {
                // -32768 becomes exactly -1, 32767 just under 1; an odd last byte is dropped.
                for (std::size_t o = body; o + 2 <= end; o += 2)
                    w.samples.push_back(static_cast<std::int16_t>(u16(o)) / 32768.0);
            } else if (format == 3 && bits == 32) {
                for (std::size_t o = body; o + 4 <= end; o += 4) {
                    const std::uint32_t v = u32(o);
                    float f;
                    std::memcpy(&f, &v, 4);
                    w.samples.push_back(f);
                }
            }
        }
        // Chunks start on even offsets, so a body of 5 bytes advances by 6.
        pos = body + len + (len & 1);
    }
    return w;
}

}  // namespace sr::test
