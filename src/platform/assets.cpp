/*
 * Reads the manifests into tables of sprites, fonts, sounds and shaders, and answers lookups by
 * name and by id. load picks the files, load_manifest cleans their lines, and parse_line checks a
 * line and stores its entry through add_named. An id is an index into its table, so entries are
 * replaced or emptied in place and never shifted. A bad line leaves its reason in errors_ and
 * makes the result false, while the lines after it are still read. Sprites added at run time share
 * the sprite table but get no name.
 */
#include "platform/assets.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/image_ops.hpp"

namespace sr {
namespace {

// One manifest line taken apart: "sprite car file=car.png frames=4" gives the kind "sprite", the
// name "car" and two entries in kv.
struct Fields {
    std::string kind, name;
    std::unordered_map<std::string, std::string> kv;
};

// Splits at white space, so no value can hold a space. Only the first '=' of a token separates:
// "file=a=b.png" gives the value "a=b.png". A repeated key keeps its last value, and a token
// without a key or without '=' spoils the line.
bool split_line(const std::string& line, Fields& f) {
    std::istringstream in(line);
    if (!(in >> f.kind >> f.name)) return false;
    std::string tok;
    while (in >> tok) {
        auto eq = tok.find('=');
        if (eq == std::string::npos || eq == 0) return false;
        f.kv[tok.substr(0, eq)] = tok.substr(eq + 1);
    }
    return true;
}

// The whole text must be a number: "4x" is refused, though `out` then already holds 4.
bool to_int(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// std::stod throws on text that is no number or is out of range, and that becomes false here.
// Trailing characters such as in "1.5px" are caught by the count of characters used.
bool to_double(const std::string& s, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

std::filesystem::path font_path(const std::filesystem::path& dir, const std::string& file) {
    if (file == "@regular") return SLOTRACE_FONT_REGULAR;
    if (file == "@bold") return SLOTRACE_FONT_BOLD;
    return dir / file;
}

// A known name keeps its id and gets the new contents, so a later manifest line replaces an
// earlier one without upsetting ids already handed out.
template <class Info>
int add_named(std::vector<Info>& list, NameTable& names, const std::string& name, Info info) {
    auto it = names.find(name);
    if (it != names.end()) {
        list[static_cast<std::size_t>(it->second)] = std::move(info);
        return it->second;
    }
    const int id = static_cast<int>(list.size());
    names[name] = id;
    list.push_back(std::move(info));
    return id;
}

template <class Info>
int lookup(const NameTable& names, std::string_view name) {
    auto it = names.find(name);
    return it == names.end() ? NO_ASSET : it->second;
}

}  // namespace

// The distance from the origin to the farthest corner, times the larger scale, which covers the
// sprite at any rotation. A 40 by 30 sprite with its origin at 0,0 reaches 50, and at scales 2 and
// -3 it reaches 150; the sign only mirrors.
double SpriteInfo::reach(double xscale, double yscale) const {
    const double dx = std::max(xorig, width - xorig);
    const double dy = std::max(yorig, height - yorig);
    return std::sqrt(dx * dx + dy * dy) * std::max(std::fabs(xscale), std::fabs(yscale));
}

// Builds a coarse grid in which a cell is 1 when at least one of its pixels is solid. It must run
// after `solid` is filled. Box masks, and masks whose `solid` does not match their size, end with
// no cells and both counts 0.
void Mask::index_cells() {
    cells.clear();
    cells_x = cells_y = 0;
    if (box || width <= 0 || height <= 0 ||
        solid.size() != static_cast<std::size_t>(width) * height)
        return;
    // Rounded up so the last partial cell counts: were CELL 8, a width of 17 would give 3 cells.
    cells_x = (width + CELL - 1) / CELL;
    cells_y = (height + CELL - 1) / CELL;
    cells.assign(static_cast<std::size_t>(cells_x) * cells_y, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (solid[static_cast<std::size_t>(y) * width + x])
                cells[static_cast<std::size_t>(y / CELL) * cells_x + x / CELL] = 1;
}

// Makes one mask per frame from the alpha channel, where anything above 0 is solid. The kind None
// gives an empty list, not a null pointer.
void Assets::build_masks(SpriteInfo& info, const std::uint8_t* rgba, int png_w, int png_h) {
    auto masks = std::make_shared<std::vector<Mask>>();
    if (info.mask_kind == SpriteInfo::MaskKind::None) {
        info.masks = masks;
        return;
    }
    masks->reserve(static_cast<std::size_t>(info.frames));
    for (int f = 0; f < info.frames; ++f) {
        Mask m;
        m.width = info.width;
        m.height = info.height;
        m.box = info.mask_kind == SpriteInfo::MaskKind::Box;
        // The bounds start inside out and close in on the solid pixels, both ends included: solid
        // columns 2 to 5 give left 2 and right 5. A frame without a solid pixel keeps left greater
        // than right.
        m.left = info.width;
        m.top = info.height;
        m.right = -1;
        m.bottom = -1;
        if (!m.box) m.solid.assign(static_cast<std::size_t>(info.width) * info.height, 0);
        const int fx = info.frame_x(f), fy = info.frame_y(f);
        for (int y = 0; y < info.height; ++y) {
            const int py = fy + y;
            // Frame pixels beyond the picture's edge are not read and count as clear.
            if (py >= png_h) break;
            for (int x = 0; x < info.width; ++x) {
                const int px = fx + x;
                if (px >= png_w) break;
                const std::uint8_t a = rgba[(static_cast<std::size_t>(py) * png_w + px) * 4 + 3];
                if (a == 0) continue;
                if (!m.box) m.solid[static_cast<std::size_t>(y) * info.width + x] = 1;
                m.left = std::min(m.left, x);
                m.top = std::min(m.top, y);
                m.right = std::max(m.right, x);
                m.bottom = std::max(m.bottom, y);
            }
        }
        m.index_cells();
        masks->push_back(std::move(m));
    }
    info.masks = masks;
}

// Later files win where names repeat, so order matters: manifest.txt comes first, then the parts.
// The tables are not emptied, so a second load replaces entries by name and keeps their ids.
bool Assets::load(const std::filesystem::path& dir) {
    dir_ = dir;
    errors_.clear();
    std::vector<std::filesystem::path> files;
    if (std::filesystem::exists(dir / "manifest.txt")) files.push_back(dir / "manifest.txt");
    std::error_code ec;
    std::vector<std::filesystem::path> parts;
    // With `ec` given, a missing "manifests" folder yields no entries instead of an exception.
    for (const auto& e : std::filesystem::directory_iterator(dir / "manifests", ec))
        if (e.path().extension() == ".txt") parts.push_back(e.path());
    // Directory order is unspecified; sorting makes the outcome the same on every device.
    std::sort(parts.begin(), parts.end());
    files.insert(files.end(), parts.begin(), parts.end());
    if (files.empty()) {
        errors_.push_back("no manifest in " + dir.string());
        return false;
    }
    bool ok = true;
    // The call stands before `&& ok` so that a failed file does not keep the next ones from
    // loading.
    for (const auto& f : files) ok = load_manifest(f) && ok;
    return ok;
}

bool Assets::load_manifest(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        errors_.push_back("cannot read " + file.string());
        return false;
    }
    std::string line;
    int no = 0;
    bool ok = true;
    while (std::getline(in, line)) {
        // Blank and comment lines are counted too, so the number in an error matches the line in
        // the file.
        ++no;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A '#' starts a comment wherever it stands, so no name or value can contain one.
        auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        if (!parse_line(line, no)) ok = false;
    }
    return ok;
}

// An entry is stored only after all checks of its line have passed, so a failed line leaves an
// earlier entry of the same name untouched.
bool Assets::parse_line(const std::string& line, int no) {
    Fields f;
    auto fail = [&](const std::string& why) {
        errors_.push_back("manifest line " + std::to_string(no) + ": " + why);
        return false;
    };
    if (!split_line(line, f)) return fail("malformed");
    auto file = f.kv.find("file");
    if (file == f.kv.end()) return fail("no file for " + f.name);

    if (f.kind == "sprite" || f.kind == "background") {
        SpriteInfo info;
        info.name = f.name;
        info.file = dir_ / file->second;
        info.background = f.kind == "background";
        const std::optional<Image> img = image_ops::load_png(info.file);
        if (!img) return fail("cannot read " + info.file.string());
        const int w = img->width, h = img->height;
        int frames = 1, cols = 0;
        if (f.kv.count("frames") && !to_int(f.kv["frames"], frames)) return fail("bad frames");
        if (f.kv.count("cols") && !to_int(f.kv["cols"], cols)) return fail("bad cols");
        if (frames < 1) return fail("bad frames");
        // Without a usable cols the frames lie in one row. With frames=10 and cols=4 there are (10
        // + 4 - 1) / 4 = 3 rows, so a picture of 256 by 96 has frames of 64 by 32.
        if (cols <= 0) cols = frames;
        const int rows = (frames + cols - 1) / cols;
        info.frames = frames;
        info.cols = cols;
        info.width = w / cols;
        info.height = h / rows;
        // The divisions give 0 when there are more columns or rows than pixels.
        if (info.width <= 0 || info.height <= 0) return fail("frames larger than the picture");
        if (f.kv.count("xorig") && !to_double(f.kv["xorig"], info.xorig)) return fail("bad xorig");
        if (f.kv.count("yorig") && !to_double(f.kv["yorig"], info.yorig)) return fail("bad yorig");
        if (f.kv.count("cell") && !to_int(f.kv["cell"], info.cell)) return fail("bad cell");
        std::string mask =
            f.kv.count("mask") ? f.kv["mask"] : (info.background ? "none" : "precise");
        if (mask == "precise")
            info.mask_kind = SpriteInfo::MaskKind::Precise;
        else if (mask == "box")
            info.mask_kind = SpriteInfo::MaskKind::Box;
        else if (mask == "none")
            info.mask_kind = SpriteInfo::MaskKind::None;
        else
            return fail("bad mask");
        build_masks(info, img->rgba.data(), w, h);
        if (f.kv.count("bbox")) {
            // An explicit box: every frame's mask becomes this box.
            int l, t, r, b;
            char c1, c2, c3;
            std::istringstream bs(f.kv["bbox"]);
            // "2,4,30,28" sets left 2, top 4, right 30 and bottom 28. This replaces the masks just
            // built, whatever the mask kind.
            if (!(bs >> l >> c1 >> t >> c2 >> r >> c3 >> b)) return fail("bad bbox");
            auto masks = std::make_shared<std::vector<Mask>>();
            for (int i = 0; i < info.frames; ++i) {
                Mask m;
                m.width = info.width;
                m.height = info.height;
                m.box = true;
                m.left = l;
                m.top = t;
                m.right = r;
                m.bottom = b;
                masks->push_back(m);
            }
            info.masks = masks;
        }
        // Copied because `info` is moved from in the same call, which could empty its name before
        // add_named reads it.
        const std::string name = info.name;
        add_named(sprites_, sprite_names_, name, std::optional<SpriteInfo>(std::move(info)));
        return true;
    }
    if (f.kind == "font") {
        // Fonts, sounds and shaders only have their paths recorded; unlike pictures, the files are
        // not opened here.
        FontInfo info;
        info.name = f.name;
        info.file = font_path(dir_, file->second);
        if (f.kv.count("size") && !to_int(f.kv["size"], info.size)) return fail("bad size");
        add_named(fonts_, font_names_, f.name, std::move(info));
        return true;
    }
    if (f.kind == "sound") {
        add_named(sounds_, sound_names_, f.name, SoundInfo{f.name, dir_ / file->second});
        return true;
    }
    if (f.kind == "shader") {
        add_named(shaders_, shader_names_, f.name, ShaderInfo{f.name, dir_ / file->second});
        return true;
    }
    return fail("unknown asset kind " + f.kind);
}

SpriteId Assets::sprite(std::string_view name) const {
    return lookup<SpriteInfo>(sprite_names_, name);
}

// Null for an id outside the table and for a freed slot. The pointer goes into the table itself,
// so adding a sprite can invalidate it; look it up again instead of keeping it.
const SpriteInfo* Assets::sprite_info(SpriteId id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= sprites_.size() || !sprites_[id]) return nullptr;
    return &*sprites_[static_cast<std::size_t>(id)];
}

// The id may be one that a removed sprite had before, so an id must not be used after
// remove_dynamic. Names do not lead to these sprites.
SpriteId Assets::add_dynamic(SpriteInfo info) {
    info.dynamic = true;
    // Reuse a freed slot so a long session does not grow the table.
    for (std::size_t i = 0; i < sprites_.size(); ++i)
        if (!sprites_[i]) {
            sprites_[i] = std::move(info);
            return static_cast<SpriteId>(i);
        }
    sprites_.push_back(std::move(info));
    return static_cast<SpriteId>(sprites_.size() - 1);
}

// Empties the slot without erasing it, which would shift the ids behind it. Sprites from a
// manifest and unknown ids are left alone.
void Assets::remove_dynamic(SpriteId id) {
    const SpriteInfo* info = sprite_info(id);
    if (info && info->dynamic) sprites_[static_cast<std::size_t>(id)].reset();
}

FontId Assets::font(std::string_view name) const {
    return lookup<FontInfo>(font_names_, name);
}
// Fonts, sounds and shaders are never freed one by one, so here and in the two lookups like it the
// range check is enough.
const FontInfo* Assets::font_info(FontId id) const {
    return id >= 0 && static_cast<std::size_t>(id) < fonts_.size() ? &fonts_[id] : nullptr;
}
SoundId Assets::sound(std::string_view name) const {
    return lookup<SoundInfo>(sound_names_, name);
}
const SoundInfo* Assets::sound_info(SoundId id) const {
    return id >= 0 && static_cast<std::size_t>(id) < sounds_.size() ? &sounds_[id] : nullptr;
}
ShaderId Assets::shader(std::string_view name) const {
    return lookup<ShaderInfo>(shader_names_, name);
}
const ShaderInfo* Assets::shader_info(ShaderId id) const {
    return id >= 0 && static_cast<std::size_t>(id) < shaders_.size() ? &shaders_[id] : nullptr;
}

}  // namespace sr
