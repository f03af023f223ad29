#pragma once
// Text metrics from the fonts' files through FreeType, the same for both backends, so layouts that
// depend on a text's width come out alike with and without a window.
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sr {

class Assets;

class FontMetrics {
public:
    explicit FontMetrics(const Assets& assets);
    ~FontMetrics();
    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;

    // Width of the widest line (lines split at LF; a CR before it is ignored) in px at scale 1.
    double width(int font, std::string_view text);
    // Height of the lines: line count times the font's line spacing.
    double height(int font, std::string_view text);
    double line_spacing(int font);

    // Splits a text into its lines (at LF, dropping a CR before it).
    static std::vector<std::string_view> lines(std::string_view text);
    // Decodes UTF-8 (invalid bytes become U+FFFD).
    static std::vector<char32_t> decode(std::string_view text);

private:
    struct Face;
    Face* face(int font);
    const Assets& assets_;
    void* library_ = nullptr;  // FT_Library
    std::unordered_map<int, std::unique_ptr<Face>> faces_;
};

}  // namespace sr
