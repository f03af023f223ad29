// Text: every line laid out with the fonts' own metrics (the same figures as without a window),
// drawn with SFML's glyphs.
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>
#include <cmath>

#include "platform/sfml/sfml_color.hpp"
#include "platform/sfml/sfml_renderer.hpp"

namespace sr {

// A font that cannot be loaded is remembered as null, so its file is tried once and not again at
// each draw.
const sf::Font* SfmlRenderer::font_of(FontId f) {
    auto it = fonts_.find(f);
    if (it != fonts_.end()) return it->second.get();
    const FontInfo* info = assets_.font_info(f);
    auto font = std::make_unique<sf::Font>();
    if (!info || !font->loadFromFile(info->file.string())) font.reset();
    // Taken before the move empties the local pointer. The font itself stays at the same address
    // in the map.
    const sf::Font* raw = font.get();
    fonts_[f] = std::move(font);
    return raw;
}

double SfmlRenderer::text_width(FontId font, std::string_view text) {
    return metrics_.width(font, text);
}

double SfmlRenderer::text_height(FontId font, std::string_view text) {
    return metrics_.height(font, text);
}

void SfmlRenderer::draw_text(const TextDraw& t) {
    const FontInfo* info = assets_.font_info(t.font);
    const sf::Font* font = info ? font_of(t.font) : nullptr;
    sf::RenderTarget* out = surface();
    if (!font || !out || t.text.empty()) return;

    const std::vector<std::string_view> lines = FontMetrics::lines(t.text);
    const double spacing = metrics_.line_spacing(t.font);
    // With three lines at a spacing of 20 the block is 60 high. Middle then starts at -30, and the
    // lines sit at -30, -10 and 10.
    const double block = spacing * static_cast<double>(lines.size());
    const double top = t.valign == VAlign::Middle   ? -block / 2
                       : t.valign == VAlign::Bottom ? -block
                                                    : 0;

    sf::RenderStates st = states(nullptr);
    // Lines are laid out around (0, 0) and moved by this transform, so turning and scaling pivot
    // on the text's anchor point.
    st.transform.translate(static_cast<float>(t.x), static_cast<float>(t.y));
    st.transform.rotate(static_cast<float>(-t.angle));
    st.transform.scale(static_cast<float>(t.xscale), static_cast<float>(t.yscale));

    sf::Text text;
    text.setFont(*font);
    text.setCharacterSize(static_cast<unsigned>(std::max(1, info->size)));
    text.setFillColor(to_sf(t.color, t.alpha));
    std::basic_string<sf::Uint32> chars;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A blank line draws nothing but still takes its height, since positions come from the
        // index i.
        if (lines[i].empty()) continue;
        // Each line is aligned by its own width, not by that of the widest line.
        const double w = metrics_.width(t.font, lines[i]);
        const double left = t.halign == HAlign::Center  ? -w / 2
                            : t.halign == HAlign::Right ? -w
                                                        : 0;
        chars.clear();
        // SFML takes whole code points here, so the text does not pass through a locale's
        // conversion.
        for (char32_t cp : FontMetrics::decode(lines[i]))
            chars.push_back(static_cast<sf::Uint32>(cp));
        text.setString(sf::String(chars));
        // Whole local units avoid the blur that fractional glyph positions bring.
        text.setPosition(static_cast<float>(std::round(left)),
                         static_cast<float>(std::round(top + spacing * static_cast<double>(i))));
        out->draw(text, st);
    }
}

}  // namespace sr
