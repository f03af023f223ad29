#pragma once
// The asset catalogue: every sprite, background strip, font, sound and shader the code names,
// read from assets/manifest.txt and then every assets/manifests/*.txt in name order (one file per
// part of the game's art, so generators never share a file). Sprite sizes, origins and collision
// masks are read from the PNGs on the CPU, so both backends (and collisions) see the same figures.
//
// Manifest lines (one asset each, '#' starts a comment):
//   sprite <name> file=<png> [frames=N] [cols=N] [xorig=X] [yorig=Y] [mask=precise|box|none]
//          [bbox=left,top,right,bottom]
//   background <name> file=<png> [cell=S]
//   font <name> file=<ttf or @regular or @bold> size=<px>
//   sound <name> file=<wav>
//   shader <name> file=<frag>
// A sprite's frames lie in its PNG in a grid of `cols` columns (default: all in one row), each
// frame width = png width / cols, height = png height / rows.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sr {

using SpriteId = int;
using FontId = int;
using SoundId = int;
using ShaderId = int;
inline constexpr int NO_ASSET = -1;

// A frame's collision mask: which pixels are solid, and their bounding box (inclusive).
struct Mask {
    int width = 0, height = 0;
    std::vector<std::uint8_t> solid;  // width * height, 1 = solid
    int left = 0, top = 0, right = -1, bottom = -1;
    bool box = false;  // the whole bounding box counts as solid
    // Cells of CELL x CELL pixels, 1 where any pixel of the cell is solid (cells_x * cells_y,
    // empty until index_cells runs), so a test can pass over the empty parts of a sparse mask.
    static constexpr int CELL = 8;
    int cells_x = 0, cells_y = 0;
    std::vector<std::uint8_t> cells;
    bool empty() const { return right < left || bottom < top; }
    bool at(int x, int y) const {
        if (x < left || x > right || y < top || y > bottom) return false;
        return box || solid[static_cast<std::size_t>(y) * width + x] != 0;
    }
    bool cell_at(int cx, int cy) const {
        return cells[static_cast<std::size_t>(cy) * cells_x + cx] != 0;
    }
    // Fills the cells from the solid pixels (precise masks only).
    void index_cells();
};

struct SpriteInfo {
    std::string name;
    std::filesystem::path file;  // empty for sprites made at run time
    int width = 0, height = 0;   // of one frame
    int frames = 1;
    int cols = 1;
    double xorig = 0, yorig = 0;
    enum class MaskKind { Precise, Box, None } mask_kind = MaskKind::Precise;
    // One mask per frame, shared between copies of the catalogue (games in one process).
    std::shared_ptr<const std::vector<Mask>> masks;
    int mask_count() const { return masks ? static_cast<int>(masks->size()) : 0; }
    const Mask* mask(int frame) const {
        return masks && frame >= 0 && frame < mask_count() ? &(*masks)[frame] : nullptr;
    }
    bool background = false;
    int cell = 0;          // background strips: cell size
    bool dynamic = false;  // made at run time: may be freed
    // How far from the origin the frame reaches at any rotation, at the given scales: the
    // farthest corner's distance, scaled.
    double reach(double xscale, double yscale) const;
    // Top-left of frame f in the PNG.
    int frame_x(int f) const { return (f % cols) * width; }
    int frame_y(int f) const { return (f / cols) * height; }
};

struct FontInfo {
    std::string name;
    std::filesystem::path file;
    int size = 16;
};

struct SoundInfo {
    std::string name;
    std::filesystem::path file;
};

struct ShaderInfo {
    std::string name;
    std::filesystem::path file;
};

// Copies are cheap: the pictures' masks are shared.
// Names to ids, looked up by string_view without making a string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using NameTable = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;

class Assets {
  public:
    // Reads the manifests in dir and the sprites' PNGs. Returns false (with errors()) when the
    // manifest is missing or a line is malformed; assets that load stay usable.
    bool load(const std::filesystem::path& dir);
    const std::filesystem::path& dir() const { return dir_; }
    const std::vector<std::string>& errors() const { return errors_; }

    SpriteId sprite(std::string_view name) const;  // NO_ASSET when unknown
    const SpriteInfo* sprite_info(SpriteId id) const;
    std::size_t sprite_count() const { return sprites_.size(); }
    // Sprites made at run time (from a render target or a PNG file).
    SpriteId add_dynamic(SpriteInfo info);
    void remove_dynamic(SpriteId id);

    FontId font(std::string_view name) const;
    const FontInfo* font_info(FontId id) const;
    std::size_t font_count() const { return fonts_.size(); }
    SoundId sound(std::string_view name) const;
    const SoundInfo* sound_info(SoundId id) const;
    std::size_t sound_count() const { return sounds_.size(); }
    ShaderId shader(std::string_view name) const;
    const ShaderInfo* shader_info(ShaderId id) const;
    std::size_t shader_count() const { return shaders_.size(); }

    // Builds the masks of a sprite from RGBA pixels of its whole PNG (alpha > 0 is solid).
    static void build_masks(SpriteInfo& info, const std::uint8_t* rgba, int png_w, int png_h);

  private:
    bool load_manifest(const std::filesystem::path& file);
    bool parse_line(const std::string& line, int line_no);
    std::filesystem::path dir_;
    std::vector<std::string> errors_;
    std::vector<std::optional<SpriteInfo>> sprites_;
    NameTable sprite_names_;
    std::vector<FontInfo> fonts_;
    NameTable font_names_;
    std::vector<SoundInfo> sounds_;
    NameTable sound_names_;
    std::vector<ShaderInfo> shaders_;
    NameTable shader_names_;
};

}  // namespace sr
