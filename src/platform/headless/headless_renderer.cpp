/*
 * Turns draw calls into a list of records instead of pixels, and keeps small pictures in memory
 * for render targets and run-time sprites. A draw call passes the recording() test, gets a record
 * stamped with the current pass, target, blend mode and shader, and fills in its own fields.
 * Records gather in pending_ and become readable through last_ when end_frame() swaps the lists.
 * Sprites made at run time go through add_sprite(), which registers them with the assets and keeps
 * their pixels under the same id. The assets are held by reference and used again in the
 * destructor, so they must outlive the renderer.
 */
#include "platform/headless/headless_renderer.hpp"

#include <cmath>

#include "platform/assets.hpp"
#include "platform/image_ops.hpp"

namespace sr {

HeadlessRenderer::HeadlessRenderer(Assets& assets) : assets_(assets), metrics_(assets) {}

HeadlessRenderer::~HeadlessRenderer() {
    // pixels_ holds just the sprites not yet freed, because sprite_free() erases its entry, so no
    // id is removed twice.
    for (const auto& [id, img] : pixels_) assets_.remove_dynamic(id);
}

// ---- what was drawn ----

std::vector<DrawRecord> HeadlessRenderer::screen_texts() const {
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : last_)
        if (r.kind == DrawKind::Text && r.pass == DrawPass::Screen) out.push_back(r);
    return out;
}

// Gives a copy, which stays valid after the next frame replaces last_. An empty substring matches
// the first text of the frame.
std::optional<DrawRecord> HeadlessRenderer::find_text(std::string_view substring) const {
    for (const DrawRecord& r : last_)
        if (r.kind == DrawKind::Text && r.text.find(substring) != std::string::npos) return r;
    return std::nullopt;
}

std::vector<DrawRecord> HeadlessRenderer::sprites_named(std::string_view name) const {
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : last_)
        if (r.kind == DrawKind::Sprite && r.sprite_name == name) out.push_back(r);
    return out;
}

// ---- the frame ----

void HeadlessRenderer::begin_frame() {
    // pending_ is not cleared here: records made since the last end_frame(), such as drawing into
    // a target between frames, belong to the frame now starting. Blend mode and shader carry over
    // too.
    pass_ = DrawPass::None;
}

void HeadlessRenderer::begin_world(double vx, double vy, double vw, double vh, Color background) {
    pass_ = DrawPass::World;
    background_ = background;
    // The view and background outlive the frame, so world_view() and world_frame() still answer
    // after end_frame().
    view_ = ViewRect{vx, vy, vw, vh};
}

void HeadlessRenderer::begin_screen() {
    pass_ = DrawPass::Screen;
}

void HeadlessRenderer::end_frame() {
    pass_ = DrawPass::None;
    // Swapping hands the finished list over without copying records, and clearing the old one lets
    // its storage serve the next frame. A reference got from last_frame() shows the new frame from
    // here on.
    last_.swap(pending_);
    pending_.clear();
    ++frames_;
}

// A call is dropped only when record_world is off, the world pass is current and no target is
// open. A target opened during the world pass is therefore still recorded.
bool HeadlessRenderer::recording() const {
    return record_world || !target_stack_.empty() || pass_ != DrawPass::World;
}

// The reference points into pending_, so it holds only until the next record is added; each caller
// fills it in at once.
DrawRecord& HeadlessRenderer::record(DrawKind kind) {
    DrawRecord& r = pending_.emplace_back();
    r.kind = kind;
    // An open target takes precedence over the pass: a sprite drawn between target_begin(5) and
    // target_end() during the world pass gets pass Target and pass_target 5. With nested targets
    // the innermost one counts.
    if (!target_stack_.empty()) {
        r.pass = DrawPass::Target;
        r.pass_target = target_stack_.back();
    } else {
        r.pass = pass_;
    }
    r.blend_mode = blend_;
    r.shader = shader_;
    return r;
}

std::string HeadlessRenderer::sprite_name(SpriteId s) const {
    const SpriteInfo* info = assets_.sprite_info(s);
    return info ? info->name : std::string();
}

// ---- drawing ----

void HeadlessRenderer::draw_sprite(const SpriteDraw& d) {
    if (!recording()) return;
    DrawRecord& r = record(DrawKind::Sprite);
    r.sprite = d.sprite;
    r.sprite_name = sprite_name(d.sprite);
    r.frame = d.frame;
    r.x = d.x;
    r.y = d.y;
    r.xscale = d.xscale;
    r.yscale = d.yscale;
    r.angle = d.angle;
    r.blend = d.blend;
    r.alpha = d.alpha;
    r.part = d.part;
    r.left = d.left;
    r.top = d.top;
    r.width = d.width;
    r.height = d.height;
    r.stretch_w = d.stretch_w;
    r.stretch_h = d.stretch_h;
    r.soft_edges = d.soft_edges;
}

void HeadlessRenderer::draw_tiled(SpriteId background, double left, double top, double width,
                                  double height, Color blend, double alpha) {
    if (!recording()) return;
    DrawRecord& r = record(DrawKind::Tiled);
    r.sprite = background;
    r.sprite_name = sprite_name(background);
    r.x = left;
    r.y = top;
    r.left = left;
    r.top = top;
    r.width = width;
    r.height = height;
    r.blend = blend;
    r.alpha = alpha;
}

void HeadlessRenderer::draw_text(const TextDraw& t) {
    if (!recording()) return;
    DrawRecord& r = record(DrawKind::Text);
    r.text = t.text;
    r.font = t.font;
    const FontInfo* fi = assets_.font_info(t.font);
    r.font_name = fi ? fi->name : std::string();
    r.x = t.x;
    r.y = t.y;
    r.xscale = t.xscale;
    r.yscale = t.yscale;
    r.angle = t.angle;
    r.halign = t.halign;
    r.valign = t.valign;
    r.color = t.color;
    r.alpha = t.alpha;
}

void HeadlessRenderer::draw_rect(double x1, double y1, double x2, double y2, const Color corners[4],
                                 double alpha, bool outline) {
    if (!recording()) return;
    DrawRecord& r = record(DrawKind::Rect);
    r.x = x1;
    r.y = y1;
    r.x2 = x2;
    r.y2 = y2;
    for (int i = 0; i < 4; ++i) r.corners[i] = corners[i];
    r.color = corners[0];
    r.alpha = alpha;
    r.outline = outline;
}

void HeadlessRenderer::draw_line(double x1, double y1, double x2, double y2, double width, Color c,
                                 double alpha) {
    if (!recording()) return;
    DrawRecord& r = record(DrawKind::Line);
    r.x = x1;
    r.y = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.line_width = width;
    r.color = c;
    r.alpha = alpha;
}

void HeadlessRenderer::draw_point(double x, double y, Color c, double alpha) {
    if (!recording()) return;
    DrawRecord& r = record(DrawKind::Point);
    r.x = x;
    r.y = y;
    r.color = c;
    r.alpha = alpha;
}

void HeadlessRenderer::draw_circle(double x, double y, double radius, Color c, double alpha,
                                   bool outline) {
    if (!recording()) return;
    DrawRecord& r = record(DrawKind::Circle);
    r.x = x;
    r.y = y;
    r.radius = radius;
    r.color = c;
    r.alpha = alpha;
    r.outline = outline;
}

void HeadlessRenderer::set_shader(ShaderId shader, const std::vector<ShaderUniform>& /*uniforms*/) {
    // An unknown shader id is stored as -1, so later records read as drawn without a shader. The
    // uniforms are not kept.
    shader_ = assets_.shader_info(shader) ? shader : -1;
}

void HeadlessRenderer::reset_shader() {
    shader_ = -1;
}

double HeadlessRenderer::text_width(FontId font, std::string_view text) {
    return metrics_.width(font, text);
}

double HeadlessRenderer::text_height(FontId font, std::string_view text) {
    return metrics_.height(font, text);
}

// ---- render targets ----

TargetId HeadlessRenderer::target_create(double width, double height) {
    // This test must come before the rounding, as lround() has no defined result for NaN or
    // infinity.
    if (!std::isfinite(width) || !std::isfinite(height)) return NO_TARGET;
    const long w = std::lround(width), h = std::lround(height);
    // Limits apply to the rounded size: a width of 0.4 becomes 0 and is refused, while 0.5 becomes
    // 1 and is accepted.
    if (w < 1 || h < 1 || w > image_ops::MAX_SIDE || h > image_ops::MAX_SIDE) return NO_TARGET;
    Target t;
    t.image = image_ops::filled(static_cast<int>(w), static_cast<int>(h), C_BLACK, 0);
    // Ids only count up, even after lose_targets(), so an old id never comes to mean a newer
    // target.
    const TargetId id = next_target_++;
    targets_.emplace(id, std::move(t));
    return id;
}

void HeadlessRenderer::target_free(TargetId t) {
    targets_.erase(t);
}

int HeadlessRenderer::target_width(TargetId t) {
    auto it = targets_.find(t);
    return it == targets_.end() ? 0 : it->second.image.width;
}

int HeadlessRenderer::target_height(TargetId t) {
    auto it = targets_.find(t);
    return it == targets_.end() ? 0 : it->second.image.height;
}

// Drawing into a target that is gone is still recorded under its id, so begin and end pair up.
void HeadlessRenderer::target_begin(TargetId t) {
    target_stack_.push_back(t);
}

void HeadlessRenderer::target_end() {
    // An end without a matching begin is ignored.
    if (!target_stack_.empty()) target_stack_.pop_back();
}

// Applies to the innermost open target and leaves no draw record. With no target open, or one
// already freed, nothing happens.
void HeadlessRenderer::target_clear(Color c, double alpha) {
    if (target_stack_.empty()) return;
    auto it = targets_.find(target_stack_.back());
    if (it == targets_.end()) return;
    it->second.clear = c;
    it->second.clear_alpha = alpha;
    // Only a mark: several clears before a read cost one fill, with the last colour.
    it->second.fill_pending = true;
}

// Does the postponed fill on first read. It is const so that target_image() can call it, which is
// why the picture and the mark are mutable.
const Image& HeadlessRenderer::Target::pixels() const {
    if (fill_pending) {
        image_ops::fill(image, clear, clear_alpha);
        fill_pending = false;
    }
    return image;
}

void HeadlessRenderer::draw_target(TargetId t, double x, double y, double xscale, double yscale,
                                   double angle, Color blend, double alpha) {
    if (!recording()) return;
    DrawRecord& r = record(DrawKind::Target);
    r.target = t;
    r.x = x;
    r.y = y;
    r.xscale = xscale;
    r.yscale = yscale;
    r.angle = angle;
    r.blend = blend;
    r.alpha = alpha;
}

void HeadlessRenderer::draw_world_frame(double x, double y, double xscale, double yscale,
                                        double angle, Color blend, double alpha) {
    if (!recording()) return;
    DrawRecord& r = record(DrawKind::WorldFrame);
    r.x = x;
    r.y = y;
    r.xscale = xscale;
    r.yscale = yscale;
    r.angle = angle;
    r.blend = blend;
    r.alpha = alpha;
}

// The pointer holds until the target is freed or lost. A later clear shows in the picture only
// after the pixels are asked for again.
const Image* HeadlessRenderer::target_image(TargetId t) const {
    auto it = targets_.find(t);
    return it == targets_.end() ? nullptr : &it->second.pixels();
}

Color HeadlessRenderer::target_clear_color(TargetId t) const {
    auto it = targets_.find(t);
    return it == targets_.end() ? C_BLACK : it->second.clear;
}

double HeadlessRenderer::target_clear_alpha(TargetId t) const {
    auto it = targets_.find(t);
    return it == targets_.end() ? 0 : it->second.clear_alpha;
}

void HeadlessRenderer::lose_targets() {
    targets_.clear();
}

// ---- run-time sprites ----

SpriteId HeadlessRenderer::add_sprite(Image img, std::string name, double xorig, double yorig) {
    // The buffer must hold exactly four bytes per pixel, 24 for a 2 by 3 picture, since
    // build_masks() gets a bare pointer and the sides. The cast makes the product run in size_t
    // rather than int.
    if (img.empty() || img.width > image_ops::MAX_SIDE || img.height > image_ops::MAX_SIDE ||
        img.rgba.size() != static_cast<std::size_t>(img.width) * img.height * 4)
        return NO_ASSET;
    SpriteInfo info;
    info.name = std::move(name);
    info.width = img.width;
    info.height = img.height;
    info.frames = 1;
    info.cols = 1;
    info.xorig = xorig;
    info.yorig = yorig;
    info.mask_kind = SpriteInfo::MaskKind::Box;
    // Needs both info and the pixels, so it runs before either is moved away.
    Assets::build_masks(info, img.rgba.data(), img.width, img.height);
    const SpriteId id = assets_.add_dynamic(std::move(info));
    // An entry here marks the sprite as made by this renderer; sprite_free() and the destructor go
    // by it.
    pixels_[id] = std::move(img);
    return id;
}

SpriteId HeadlessRenderer::sprite_from_target(TargetId t, int x, int y, int w, int h,
                                              bool remove_back, bool smooth, double xorig,
                                              double yorig) {
    const Image* src = target_image(t);
    if (!src) return NO_ASSET;
    Image img = image_ops::crop(*src, x, y, w, h);
    if (img.empty()) return NO_ASSET;
    // smooth has an effect only together with remove_back.
    if (remove_back) {
        image_ops::remove_back(img);
        if (smooth) image_ops::smooth(img);
    }
    return add_sprite(std::move(img), "target", xorig, yorig);
}

Image HeadlessRenderer::world_frame() {
    // Drawn records are not rasterised, so the frame is one opaque area of the last world
    // background.
    return image_ops::filled(FRAME_W, FRAME_H, background_, 1);
}

SpriteId HeadlessRenderer::sprite_from_world_frame(int x, int y, int w, int h, double xorig,
                                                   double yorig) {
    Image img = image_ops::crop(world_frame(), x, y, w, h);
    if (img.empty()) return NO_ASSET;
    return add_sprite(std::move(img), "world_frame", xorig, yorig);
}

SpriteId HeadlessRenderer::sprite_load(const std::filesystem::path& file, double xorig,
                                       double yorig, bool remove_back, bool smooth) {
    std::optional<Image> img = image_ops::load_png(file);
    if (!img) return NO_ASSET;
    if (remove_back) {
        image_ops::remove_back(*img);
        if (smooth) image_ops::smooth(*img);
    }
    return add_sprite(std::move(*img), file.filename().string(), xorig, yorig);
}

SpriteId HeadlessRenderer::sprite_from_image(const Image& img, double xorig, double yorig) {
    // add_sprite() takes its picture by value, so the caller's image is copied and left untouched.
    return add_sprite(img, "image", xorig, yorig);
}

std::optional<Image> HeadlessRenderer::frame_pixels(SpriteId s, int frame) const {
    const SpriteInfo* info = assets_.sprite_info(s);
    // Run-time sprites have one frame, so for them only frame 0 passes.
    if (!info || frame < 0 || frame >= info->frames) return std::nullopt;
    if (auto it = pixels_.find(s); it != pixels_.end()) return it->second;
    if (info->file.empty()) return std::nullopt;
    // The whole sheet is loaded again on each call, then cut down to the one frame.
    std::optional<Image> sheet = image_ops::load_png(info->file);
    if (!sheet) return std::nullopt;
    Image img = image_ops::crop(*sheet, info->frame_x(frame), info->frame_y(frame), info->width,
                                info->height);
    if (img.empty()) return std::nullopt;
    return img;
}

bool HeadlessRenderer::sprite_save(SpriteId s, int frame, const std::filesystem::path& file) {
    const std::optional<Image> img = frame_pixels(s, frame);
    return img && image_ops::save_png(*img, file);
}

void HeadlessRenderer::sprite_free(SpriteId s) {
    auto it = pixels_.find(s);
    if (it == pixels_.end()) return;  // catalogue sprites stay
    // Both the pixels and the catalogue entry must go together; a second free of the same id then
    // stops at the check above.
    pixels_.erase(it);
    assets_.remove_dynamic(s);
}

const Image* HeadlessRenderer::sprite_pixels(SpriteId s) const {
    auto it = pixels_.find(s);
    return it == pixels_.end() ? nullptr : &it->second;
}

}  // namespace sr
