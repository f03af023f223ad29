#pragma once
#include <cstdint>

namespace sr {

// A blend or fill colour. Opacity travels beside it as a separate alpha (0..1), as the game's
// drawing calls take it.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255;
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color C_WHITE{255, 255, 255};
inline constexpr Color C_BLACK{0, 0, 0};
inline constexpr Color C_RED{255, 0, 0};
inline constexpr Color C_GREEN{0, 128, 0};
inline constexpr Color C_LIME{0, 255, 0};
inline constexpr Color C_BLUE{0, 0, 255};
inline constexpr Color C_YELLOW{255, 255, 0};
inline constexpr Color C_ORANGE{255, 160, 64};
inline constexpr Color C_GRAY{128, 128, 128};
inline constexpr Color C_DKGRAY{64, 64, 64};
inline constexpr Color C_LTGRAY{192, 192, 192};
inline constexpr Color C_SILVER{192, 192, 192};
inline constexpr Color C_AQUA{0, 255, 255};
inline constexpr Color C_FUCHSIA{255, 0, 255};

constexpr Color rgb(int r, int g, int b) {
    auto c = [](int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return Color{c(r), c(g), c(b)};
}

// Mix of two colours: amount 0 gives a, 1 gives b.
Color merge_color(Color a, Color b, double amount);

// As JSON (the runner's dump): [r, g, b].
template <class Json>
void to_json(Json& j, const Color& c) {
    j = Json::array({c.r, c.g, c.b});
}

}  // namespace sr
