/*
 * Measures text by adding up FreeType's glyph advances, without kerning. Text is split into lines,
 * each line is decoded to code points, and each code point's advance comes from a per-font cache
 * filled on first use. Faces are opened when a font id is first measured and kept until
 * destruction. If FreeType or the font file can't be used, estimates from the font's size stand
 * in, so measuring still gives a figure.
 */
#include "platform/font_metrics.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "platform/assets.hpp"

namespace sr {

struct FontMetrics::Face {
    FT_Face face = nullptr;
    double spacing = 0;
    std::unordered_map<char32_t, double> advance;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

FontMetrics::FontMetrics(const Assets& assets) : assets_(assets) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) == 0) library_ = lib;
}

FontMetrics::~FontMetrics() {
    // Faces must go before the library, because FT_Done_FreeType also destroys the faces still
    // open and ~Face would then release them a second time.
    faces_.clear();
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

FontMetrics::Face* FontMetrics::face(int font) {
    auto it = faces_.find(font);
    if (it != faces_.end()) return it->second.get();
    auto f = std::make_unique<Face>();
    const FontInfo* info = assets_.font_info(font);
    if (info && library_) {
        FT_Face face = nullptr;
        if (FT_New_Face(static_cast<FT_Library>(library_), info->file.string().c_str(), 0, &face) ==
            0) {
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(1, info->size)));
            f->face = face;
            // FreeType gives this height in 64ths of a pixel: 1216 becomes 19 px.
            f->spacing = static_cast<double>(face->size->metrics.height) / 64.0;
        }
    }
    // This fallback is cached too, so a file that failed to open isn't tried again. Size 20 gives
    // a spacing of 24.
    if (!f->face) f->spacing = info ? info->size * 1.2 : 16;
    Face* raw = f.get();
    faces_[font] = std::move(f);
    return raw;
}

std::vector<std::string_view> FontMetrics::lines(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        // An empty text still yields one empty line, and a trailing LF adds another, so height
        // counts both.
        std::size_t nl = text.find('\n', start);
        std::string_view line = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        out.push_back(line);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return out;
}

std::vector<char32_t> FontMetrics::decode(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length; 0 means a stray continuation byte or
        // an invalid lead.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded
            // afresh: C3 41 gives U+FFFD, then A.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

double FontMetrics::width(int font, std::string_view text) {
    Face* f = face(font);
    double widest = 0;
    for (std::string_view line : lines(text)) {
        double w = 0;
        for (char32_t cp : decode(line)) {
            auto it = f->advance.find(cp);
            if (it == f->advance.end()) {
                double adv = f->spacing * 0.5;
                // A character the font lacks loads its missing-glyph shape, so that shape's
                // advance is used; half the spacing remains only when loading fails.
                if (f->face && FT_Load_Char(f->face, cp, FT_LOAD_DEFAULT) == 0)
                    adv = static_cast<double>(f->face->glyph->advance.x) / 64.0;
                it = f->advance.emplace(cp, adv).first;
            }
            w += it->second;
        }
        widest = std::max(widest, w);
    }
    return widest;
}

double FontMetrics::line_spacing(int font) {
    return face(font)->spacing;
}

double FontMetrics::height(int font, std::string_view text) {
    return static_cast<double>(lines(text).size()) * line_spacing(font);
}

}  // namespace sr
