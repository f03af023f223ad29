/*
 * Makes, cuts, softens, loads and saves RGBA pictures in plain memory, with SFML used just to
 * decode and encode PNG. Refused input comes back as an empty Image, nullopt or false. The edge
 * softening looks for zero alpha, so it has to run after the background has been cleared. Loading
 * checks the raw header before the decoder sees the bytes, and saving encodes under a temporary
 * name that takes the target's place once the encoder has succeeded.
 */
#include "platform/image_ops.hpp"

#include "platform/storage.hpp"

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>
#include <vector>

namespace sr::image_ops {

namespace fs = std::filesystem;

namespace {

std::uint8_t alpha_byte(double alpha) {
    if (!(alpha > 0)) return 0;  // also NaN
    if (alpha >= 1) return 255;
    // Rounds to nearest, so 0.5 gives 127.5 and then 128.
    return static_cast<std::uint8_t>(std::lround(alpha * 255));
}

bool side_ok(int v) {
    return v >= 1 && v <= MAX_SIDE;
}

// A fresh name for the temporary file of a write to `file`, beside it. It keeps the .png
// extension, which tells the encoder what to write.
fs::path temp_beside(const fs::path& file) {
    // After 16 names that are taken or cannot be checked it gives an empty path, which save_png
    // treats as failure.
    for (int attempt = 0; attempt < 16; ++attempt) {
        fs::path p = Storage::temp_name_beside(file, ".png");
        std::error_code ec;
        if (!fs::exists(p, ec) && !ec) return p;
    }
    return {};
}

}  // namespace

Image filled(int width, int height, Color c, double alpha) {
    Image img;
    if (!side_ok(width) || !side_ok(height)) return img;
    img.width = width;
    img.height = height;
    img.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    fill(img, c, alpha);
    return img;
}

void fill(Image& img, Color c, double alpha) {
    const std::uint8_t px[4] = {c.r, c.g, c.b, alpha_byte(alpha)};
    // The bound i + 3 < size skips an empty buffer and never writes past an incomplete last pixel.
    for (std::size_t i = 0; i + 3 < img.rgba.size(); i += 4) std::memcpy(&img.rgba[i], px, 4);
}

Image crop(const Image& img, int x, int y, int w, int h) {
    Image out;
    if (img.empty() || w <= 0 || h <= 0) return out;
    // Clips to half-open ranges: x = -5 with w = 20 on a picture 10 wide gives x0 = 0 and x1 = 10,
    // so ten columns remain.
    const long x0 = std::max<long>(0, x), y0 = std::max<long>(0, y);
    const long x1 = std::min<long>(img.width, static_cast<long>(x) + w);
    const long y1 = std::min<long>(img.height, static_cast<long>(y) + h);
    if (x1 <= x0 || y1 <= y0) return out;
    out.width = static_cast<int>(x1 - x0);
    out.height = static_cast<int>(y1 - y0);
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int row = 0; row < out.height; ++row)
        std::memcpy(out.at(0, row), img.at(static_cast<int>(x0), static_cast<int>(y0) + row),
                    static_cast<std::size_t>(out.width) * 4);
    return out;
}

void remove_back(Image& img) {
    if (img.empty()) return;
    // The key is a copy because the loop clears the top-left pixel first; comparing with the live
    // pixel would then miss the other matches.
    std::uint8_t key[4];
    std::memcpy(key, img.at(0, 0), 4);
    for (std::size_t i = 0; i + 3 < img.rgba.size(); i += 4)
        if (std::memcmp(&img.rgba[i], key, 4) == 0) img.rgba[i + 3] = 0;
}

void smooth(Image& img) {
    if (img.empty()) return;
    const int w = img.width, h = img.height;
    // Decided from the picture as it was, so softened pixels do not spread the edge inwards.
    std::vector<std::uint8_t> clear(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            clear[static_cast<std::size_t>(y) * w + x] = img.at(x, y)[3] == 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (clear[static_cast<std::size_t>(y) * w + x]) continue;
            int visible = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (dx == 0 && dy == 0) continue;
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h ||
                        !clear[static_cast<std::size_t>(ny) * w + nx])
                        ++visible;
                }
            // With eight visible neighbours the factor is 9/9, so the pixel stays as it is.
            if (visible == 8) continue;
            std::uint8_t& a = img.at(x, y)[3];
            // Integer division truncates: alpha 255 with five visible neighbours becomes 255 * 6 /
            // 9 = 170.
            a = static_cast<std::uint8_t>(a * (1 + visible) / 9);
        }
    }
}

bool png_size(const std::uint8_t* b, std::size_t n, int& width, int& height) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The signature, then the IHDR chunk: length 13, "IHDR", width, height (big-endian).
    if (n < 24 || std::memcmp(b, kSignature, 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0)
        return false;
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
               (std::uint32_t{b[at + 2]} << 8) | std::uint32_t{b[at + 3]};
    };
    // Width starts at byte 16, after 8 signature, 4 length and 4 type bytes; height ends at byte
    // 23, hence the minimum of 24.
    const std::uint32_t w = be32(16), h = be32(20);
    // Checked while still unsigned, so a huge value cannot turn negative in the casts below.
    if (w == 0 || h == 0 || w > MAX_SIDE || h > MAX_SIDE) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

std::optional<Image> load_png(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec || size == 0 || size > MAX_PNG_BYTES) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    {
        std::ifstream in(file, std::ios::binary);
        // A file that shrank since its size was taken fails here instead of leaving zero bytes at
        // the end.
        if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
            return std::nullopt;
    }
    int w = 0, h = 0;
    // Runs before decoding, so a small file that declares enormous sides is refused before the
    // decoder allocates pixels for them.
    if (!png_size(bytes.data(), bytes.size(), w, h)) return std::nullopt;
    sf::Image decoded;
    if (!decoded.loadFromMemory(bytes.data(), bytes.size())) return std::nullopt;
    const auto s = decoded.getSize();
    if (static_cast<int>(s.x) != w || static_cast<int>(s.y) != h) return std::nullopt;
    Image img;
    img.width = w;
    img.height = h;
    const std::uint8_t* px = decoded.getPixelsPtr();
    img.rgba.assign(px, px + static_cast<std::size_t>(w) * h * 4);
    return img;
}

bool save_png(const Image& img, const fs::path& file) {
    // SFML reads width * height * 4 bytes from the bare pointer, so a shorter buffer would be
    // overrun.
    if (img.empty() || img.rgba.size() != static_cast<std::size_t>(img.width) * img.height * 4)
        return false;
    const fs::path temp = temp_beside(file);
    if (temp.empty()) return false;
    sf::Image out;
    out.create(static_cast<unsigned>(img.width), static_cast<unsigned>(img.height),
               img.rgba.data());
    std::error_code ec;
    if (!out.saveToFile(temp.string())) {
        fs::remove(temp, ec);
        return false;
    }
    // The temporary file sits beside the target, so the rename need not cross file systems.
    fs::rename(temp, file, ec);
    if (ec) {
        // This reuses ec, so the result is a fixed false and does not depend on the removal.
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace sr::image_ops
