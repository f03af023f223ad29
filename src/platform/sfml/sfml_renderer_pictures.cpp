// Render targets and the pictures made at run time: cut from a target or the world frame, loaded
// from PNG files, saved to them, and freed again.
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <algorithm>
#include <cmath>

#include "platform/image_ops.hpp"
#include "platform/sfml/letterbox.hpp"
#include "platform/sfml/sfml_color.hpp"
#include "platform/sfml/sfml_renderer.hpp"

namespace sr {
namespace {

// Both sides must be from 1 up to the smaller of the graphics driver's limit and
// image_ops::MAX_SIDE. Callers rely on this before they cast sizes to unsigned, where a negative
// side would turn into a huge one.
bool fits_texture(int w, int h) {
    const int max =
        static_cast<int>(std::min<unsigned>(sf::Texture::getMaximumSize(), image_ops::MAX_SIDE));
    return w > 0 && h > 0 && w <= max && h <= max;
}

}  // namespace

Image SfmlRenderer::to_image(const sf::Image& img) {
    Image out;
    out.width = static_cast<int>(img.getSize().x);
    out.height = static_cast<int>(img.getSize().y);
    // The cast comes first so that the product is worked out in size_t rather than int. It counts
    // bytes, four per pixel: a 10 x 5 picture gives 200.
    const std::size_t n = static_cast<std::size_t>(out.width) * out.height * 4;
    // An empty image has no pixels to point at, so rgba is then left empty.
    if (n > 0) out.rgba.assign(img.getPixelsPtr(), img.getPixelsPtr() + n);
    return out;
}

// ---- render targets ----

SfmlRenderer::Target* SfmlRenderer::find_target(TargetId t) {
    auto it = targets_.find(t);
    return it == targets_.end() ? nullptr : &it->second;
}

// Sizes are rounded and raised to at least one pixel, so 0.3 x 99.5 makes a 1 x 100 target.
// NO_TARGET comes back when a size is not finite, does not fit a texture or cannot be created.
TargetId SfmlRenderer::target_create(double width, double height) {
    // lround has no defined result for NaN or infinity, so these are turned away before it.
    if (!std::isfinite(width) || !std::isfinite(height)) return NO_TARGET;
    const int w = static_cast<int>(std::max(1L, std::lround(width)));
    const int h = static_cast<int>(std::max(1L, std::lround(height)));
    if (!fits_texture(w, h)) return NO_TARGET;
    Target tg;
    tg.texture = std::make_unique<sf::RenderTexture>();
    if (!tg.texture->create(static_cast<unsigned>(w), static_cast<unsigned>(h))) return NO_TARGET;
    tg.texture->setSmooth(true);
    // A new render texture's contents are undefined until cleared. Clearing and displaying here
    // lets the target be drawn or read before anything has been drawn into it.
    tg.texture->clear(sf::Color::Transparent);
    tg.texture->display();
    tg.width = w;
    tg.height = h;
    // The id is taken only once creation has succeeded, so a failed attempt uses none up.
    const TargetId id = next_target_++;
    targets_.emplace(id, std::move(tg));
    return id;
}

bool SfmlRenderer::target_exists(TargetId t) {
    return find_target(t) != nullptr;
}

void SfmlRenderer::target_free(TargetId t) {
    targets_.erase(t);
}

int SfmlRenderer::target_width(TargetId t) {
    const Target* tg = find_target(t);
    return tg ? tg->width : 0;
}

int SfmlRenderer::target_height(TargetId t) {
    const Target* tg = find_target(t);
    return tg ? tg->height : 0;
}

void SfmlRenderer::target_begin(TargetId t) {
    // A target that is gone still takes the begin, so its end matches; what is drawn is dropped.
    target_stack_.push_back(t);
    // Coordinates inside a target are its own pixels with (0, 0) at the top left. Earlier contents
    // stay until target_clear.
    if (Target* tg = find_target(t)) tg->texture->setView(tg->texture->getDefaultView());
}

// Targets nest: after begin A, begin B, one end makes A the open target again. An end without a
// begin does nothing.
void SfmlRenderer::target_end() {
    if (target_stack_.empty()) return;
    // display() brings the texture up to date with what was drawn; the target may have been freed
    // since its begin, hence the lookup.
    if (Target* tg = find_target(target_stack_.back())) tg->texture->display();
    target_stack_.pop_back();
}

// Clears whatever drawing goes to now, which is the screen layer or the world when no target is
// open.
void SfmlRenderer::target_clear(Color c, double alpha) {
    if (sf::RenderTarget* out = surface()) out->clear(to_sf(c, alpha));
}

void SfmlRenderer::draw_target(TargetId t, double x, double y, double xscale, double yscale,
                               double angle, Color blend, double alpha) {
    Target* tg = find_target(t);
    // A texture cannot be read while it is being drawn into, so drawing the open target into
    // itself is skipped.
    if (!tg || surface() == tg->texture.get()) return;
    tg->texture->display();
    sf::Transform tr;
    // The calls apply to a point in reverse: scale, then rotate, then translate, all about the
    // target's top-left corner. SFML turns clockwise for positive angles, so the negation makes
    // them counter-clockwise. With x 10, y 300, xscale 2 and angle 90, the corner (100, 0) becomes
    // (200, 0), then (0, -200), and lands at (10, 100).
    tr.translate(static_cast<float>(x), static_cast<float>(y));
    tr.rotate(static_cast<float>(-angle));
    tr.scale(static_cast<float>(xscale), static_cast<float>(yscale));
    const sf::FloatRect r(0, 0, static_cast<float>(tg->width), static_cast<float>(tg->height));
    quad(&tg->texture->getTexture(), r, r, tr, to_sf(blend, alpha));
}

// The stack and next_target_ are left alone: begins already made still match their ends, and
// targets made later do not take over lost ids.
void SfmlRenderer::lose_targets() {
    targets_.clear();
}

// ---- pictures made at run time ----

SpriteId SfmlRenderer::add_picture(const Image& img, double xorig, double yorig) {
    // Texture::update takes no length and reads width * height * 4 bytes, so a buffer of another
    // size must be refused here.
    if (img.empty() || img.rgba.size() != static_cast<std::size_t>(img.width) * img.height * 4 ||
        !fits_texture(img.width, img.height))
        return NO_ASSET;
    auto tex = std::make_unique<sf::Texture>();
    if (!tex->create(static_cast<unsigned>(img.width), static_cast<unsigned>(img.height)))
        return NO_ASSET;
    tex->update(img.rgba.data());
    tex->setSmooth(true);
    SpriteInfo info;
    info.width = img.width;
    info.height = img.height;
    info.xorig = xorig;
    info.yorig = yorig;
    info.mask_kind = SpriteInfo::MaskKind::Box;
    Assets::build_masks(info, img.rgba.data(), img.width, img.height);
    // Registration comes after every step that can return NO_ASSET, so a failure leaves no entry
    // in the assets. The same id then keys the texture and made_, which sprite_free depends on.
    const SpriteId id = assets_.add_dynamic(std::move(info));
    textures_[id] = std::move(tex);
    made_.insert(id);
    return id;
}

SpriteId SfmlRenderer::sprite_from_image(const Image& img, double xorig, double yorig) {
    return add_picture(img, xorig, yorig);
}

SpriteId SfmlRenderer::sprite_from_target(TargetId t, int x, int y, int w, int h, bool remove_back,
                                          bool smooth, double xorig, double yorig) {
    Target* tg = find_target(t);
    if (!tg) return NO_ASSET;
    tg->texture->display();
    Image whole = to_image(tg->texture->getTexture().copyToImage());
    // The background is the colour of the target's own top-left pixel, and edges are softened
    // with the whole target around them.
    if (remove_back) image_ops::remove_back(whole);
    if (smooth) image_ops::smooth(whole);
    // Cropping comes last, and an empty result is refused by add_picture.
    return add_picture(image_ops::crop(whole, x, y, w, h), xorig, yorig);
}

// Copies the world pass back from the graphics card, without the screen layer.
Image SfmlRenderer::world_frame() {
    world_.display();
    return to_image(world_.getTexture().copyToImage());
}

void SfmlRenderer::draw_world_frame(double x, double y, double xscale, double yscale, double angle,
                                    Color blend, double alpha) {
    sf::RenderTarget* out = surface();
    if (!out) return;
    world_.display();
    const sf::Texture* tex = &world_.getTexture();
    if (out == &world_) {
        // Into itself: through a copy.
        if (world_copy_.getSize().x == 0) world_copy_.create(FRAME_W, FRAME_H);
        world_copy_.setView(world_copy_.getDefaultView());
        // BlendNone overwrites colour and alpha outright, so nothing of an earlier copy shows
        // through and no clear is needed.
        world_copy_.draw(sf::Sprite(*tex), sf::RenderStates(sf::BlendNone));
        world_copy_.display();
        tex = &world_copy_.getTexture();
    }
    sf::Transform tr;
    tr.translate(static_cast<float>(x), static_cast<float>(y));
    tr.rotate(static_cast<float>(-angle));
    tr.scale(static_cast<float>(xscale), static_cast<float>(yscale));
    const sf::FloatRect r(0, 0, FRAME_W, FRAME_H);
    quad(tex, r, r, tr, to_sf(blend, alpha));
}

Image SfmlRenderer::frame_image() {
    frame_.display();
    return to_image(frame_.getTexture().copyToImage());
}

SpriteId SfmlRenderer::sprite_from_world_frame(int x, int y, int w, int h, double xorig,
                                               double yorig) {
    return add_picture(image_ops::crop(world_frame(), x, y, w, h), xorig, yorig);
}

SpriteId SfmlRenderer::sprite_load(const std::filesystem::path& file, double xorig, double yorig,
                                   bool remove_back, bool smooth) {
    std::optional<Image> img = image_ops::load_png(file);
    if (!img) return NO_ASSET;
    if (remove_back) image_ops::remove_back(*img);
    if (smooth) image_ops::smooth(*img);
    return add_picture(*img, xorig, yorig);
}

bool SfmlRenderer::sprite_save(SpriteId s, int frame, const std::filesystem::path& file) {
    const SpriteInfo* info = assets_.sprite_info(s);
    const sf::Texture* tex = info ? texture_of(s) : nullptr;
    if (!tex || !file.has_filename()) return false;
    // Out-of-range frames go to the nearest one: with 4 frames, 9 becomes 3 and -1 becomes 0. The
    // inner max keeps the upper bound from falling below the lower one, which clamp does not
    // allow.
    const int f = std::clamp(frame, 0, std::max(0, info->frames - 1));
    // The texture may hold a whole sheet, so it is read back in full and the one frame is cut out.
    return image_ops::save_png(image_ops::crop(to_image(tex->copyToImage()), info->frame_x(f),
                                               info->frame_y(f), info->width, info->height),
                               file);
}

void SfmlRenderer::sprite_free(SpriteId s) {
    // Erasing from made_ is both test and bookkeeping: a second free of the same id finds nothing
    // and returns.
    if (made_.erase(s) == 0) return;  // a catalogue sprite, or not one of ours
    assets_.remove_dynamic(s);
    textures_.erase(s);
    soft_textures_.erase(s);
}

}  // namespace sr
