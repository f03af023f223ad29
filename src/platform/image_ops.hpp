#pragma once
// Pixel work on pictures made or loaded at run time, shared by both backends so a sprite cut from
// a render target or loaded from a PNG comes out the same with and without a window.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/color.hpp"
#include "platform/image.hpp"

namespace sr::image_ops {

// The largest picture side the game makes or takes from a file.
inline constexpr int MAX_SIDE = 8192;
// The largest PNG file read from the disk.
inline constexpr std::uintmax_t MAX_PNG_BYTES = 64u * 1024u * 1024u;

// A picture of the given size filled with one colour (alpha 0..1). Empty when a side is not in
// 1..MAX_SIDE.
Image filled(int width, int height, Color c, double alpha);
void fill(Image& img, Color c, double alpha);

// The part of img inside the rectangle, clipped to the picture; empty when nothing is left.
Image crop(const Image& img, int x, int y, int w, int h);

// Makes every pixel whose RGBA equals the top-left pixel's fully transparent.
void remove_back(Image& img);

// Softens the edge that remove_back leaves: a visible pixel with a transparent neighbour keeps
// (1 + visible neighbours) / 9 of its opacity, counting the eight around it. Neighbours outside
// the picture count as visible, so the picture's border is not an edge.
void smooth(Image& img);

// True when the bytes start like a PNG whose header gives sides in 1..MAX_SIDE; gives its size.
bool png_size(const std::uint8_t* bytes, std::size_t n, int& width, int& height);

// Decodes a PNG file on the CPU; nothing when it is missing, not a regular file, too large or
// cannot be decoded.
std::optional<Image> load_png(const std::filesystem::path& file);

// Writes a picture as PNG through a temporary file beside the target and a rename, so a failed
// write leaves the previous file whole.
bool save_png(const Image& img, const std::filesystem::path& file);

}  // namespace sr::image_ops
