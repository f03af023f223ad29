// The frame and its passes, sprites, backgrounds, shapes, blending and shaders.
#include "platform/sfml/sfml_renderer.hpp"

#include <SFML/Graphics/Font.hpp>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sfml/letterbox.hpp"
#include "platform/sfml/sfml_color.hpp"
#include "platform/sfml/sfml_window.hpp"

namespace sr {
namespace {

// The game's blend modes as the GPU's blend equations. Subtract darkens by the drawn colour
// (destination times one minus source) and Max brightens towards it without going past white;
// both keep the destination's alpha.
sf::BlendMode to_sfml(BlendMode m) {
    using B = sf::BlendMode;
    // Subtract turns a destination of 0.8 under a source of 0.25 into 0.8 * 0.75 = 0.6. Max turns
    // a destination of 0.6 under an opaque source of 0.5 into 0.5 + 0.6 * 0.5 = 0.8.
    switch (m) {
        case BlendMode::Normal:
            return sf::BlendAlpha;
        case BlendMode::Add:
            return sf::BlendAdd;
        case BlendMode::Subtract:
            return B(B::Zero, B::OneMinusSrcColor, B::Add, B::Zero, B::One, B::Add);
        case BlendMode::Max:
            return B(B::SrcAlpha, B::OneMinusSrcColor, B::Add, B::Zero, B::One, B::Add);
    }
    return sf::BlendAlpha;
}

sf::Vertex vert(float x, float y, sf::Color c) {
    return sf::Vertex(sf::Vector2f(x, y), c);
}

// Segments of a circle of radius r: smooth at every size without wasting vertices on dots.
int circle_segments(double r) {
    // Three segments per four pixels of radius, within limits: radius 10 asks for 8 and gets 24,
    // radius 100 gets 75, and from about 171 on it stays at 128.
    return std::clamp(static_cast<int>(std::ceil(std::abs(r) * 0.75)), 24, 128);
}

}  // namespace

// The window is borrowed here and may be null; frames are then still composed, but end_frame
// presents nothing.
SfmlRenderer::SfmlRenderer(sf::RenderWindow* window_or_null, Assets& assets)
    : window_(window_or_null), assets_(assets), metrics_(assets) {
    init();
}

// window_ is taken from owned_window_ because the move has emptied the parameter. Members are
// initialised in the order of their declaration, so owned_window_ has to be declared before
// window_.
SfmlRenderer::SfmlRenderer(std::unique_ptr<sf::RenderWindow> window, Assets& assets)
    : owned_window_(std::move(window)),
      window_(owned_window_.get()),
      assets_(assets),
      metrics_(assets) {
    init();
}

// The catalogue must still be alive here, since assets_ is only a reference to it.
SfmlRenderer::~SfmlRenderer() {
    // Run-time pictures leave the catalogue with the renderer that made them.
    for (SpriteId id : made_) assets_.remove_dynamic(id);
}

void SfmlRenderer::init() {
    world_.create(FRAME_W, FRAME_H);
    frame_.create(FRAME_W, FRAME_H);
    frame_.setSmooth(true);  // scaled into the window
    // Both surfaces start out black, so reading one before the first frame gives a defined
    // picture.
    world_.clear(sf::Color::Black);
    world_.display();
    frame_.clear(sf::Color::Black);
    frame_.display();
    pin_gl_driver();
    if (window_) window_handle_ = window_->getSystemHandle();
}

// A changed system handle means the window was made anew. The off-screen surfaces then set their
// GL states afresh instead of relying on what SFML remembers having set. The check has to come
// before drawing, which is why surface() and the pass changes start with it.
void SfmlRenderer::follow_window() {
    if (!window_ || window_->getSystemHandle() == window_handle_) return;
    window_handle_ = window_->getSystemHandle();
    world_.resetGLStates();
    frame_.resetGLStates();
    // Size 0 means that world_copy_ has not been created, so it has no states to reset.
    if (world_copy_.getSize().x > 0) world_copy_.resetGLStates();
    for (auto& [id, tg] : targets_) tg.texture->resetGLStates();
}

bool SfmlRenderer::shaders_available() {
    return sf::Shader::isAvailable();
}

// ---- the frame ----

void SfmlRenderer::begin_frame() {
    pass_ = Pass::World;
    world_in_frame_ = false;
    // surface() prefers the top of this stack to the pass, so an entry left over from the last
    // frame would swallow the new frame's world draws.
    target_stack_.clear();
    blend_ = sf::BlendAlpha;
    shader_ = nullptr;
}

void SfmlRenderer::begin_world(double vx, double vy, double vw, double vh, Color background) {
    follow_window();
    pass_ = Pass::World;
    world_in_frame_ = false;
    // A view without a size shows the world at its own scale.
    if (!(vw > 0) || !(vh > 0) || !std::isfinite(vw) || !std::isfinite(vh)) {
        // The test is written as !(vw > 0) so that it also catches NaN, which fails every
        // comparison. One bad size replaces both, which keeps the 800 x 480 proportions.
        vw = FRAME_W;
        vh = FRAME_H;
    }
    if (!std::isfinite(vx) || !std::isfinite(vy)) vx = vy = 0;
    // The view fills the whole texture whatever its size: one of 1600 x 960 world pixels shows
    // everything at half scale.
    world_.setView(sf::View(sf::FloatRect(static_cast<float>(vx), static_cast<float>(vy),
                                          static_cast<float>(vw), static_cast<float>(vh))));
    world_.clear(to_sf(background, 1));
}

void SfmlRenderer::copy_world_into_frame() {
    follow_window();
    // display() finishes the pending world drawing and brings the texture up to date; the texture
    // must not be used as a source before that.
    world_.display();
    // The default view makes one unit one pixel, which this copy needs and the screen pass then
    // goes on using.
    frame_.setView(frame_.getDefaultView());
    const sf::Texture& t = world_.getTexture();
    const sf::Vertex v[4] = {sf::Vertex({0, 0}, {0, 0}), sf::Vertex({FRAME_W, 0}, {FRAME_W, 0}),
                             sf::Vertex({0, FRAME_H}, {0, FRAME_H}),
                             sf::Vertex({FRAME_W, FRAME_H}, {FRAME_W, FRAME_H})};
    // Without blending the copy replaces each pixel, alpha included, so frame_ needs no clearing
    // and nothing of the previous frame shows through.
    frame_.draw(v, 4, sf::TriangleStrip,
                sf::RenderStates(sf::BlendNone, sf::Transform(), &t, nullptr));
    world_in_frame_ = true;
}

void SfmlRenderer::begin_screen() {
    // The copy has to come first, because the screen layer is drawn straight into frame_ on top of
    // it.
    copy_world_into_frame();
    pass_ = Pass::Screen;
}

void SfmlRenderer::end_frame() {
    // A frame without a screen pass still gets its world here. When the pass did run, a second
    // copy would wipe out the screen layer.
    if (!world_in_frame_) copy_world_into_frame();
    frame_.display();
    if (!window_ || !window_->isOpen()) return;
    const sf::Vector2u size = window_->getSize();
    const Letterbox box = Letterbox::fit(size.x, size.y);
    // The view is set from the current size each time; after a resize the old one would stretch
    // the picture and put the bars in the wrong place.
    window_->setView(
        sf::View(sf::FloatRect(0, 0, static_cast<float>(size.x), static_cast<float>(size.y))));
    window_->clear(sf::Color::Black);
    const float l = static_cast<float>(box.left), t = static_cast<float>(box.top);
    // In a window of 1000 x 480 the scale is 1 and left is 100, so the frame spans 100 to 900 and
    // the cleared black shows as a bar on either side.
    const float r = static_cast<float>(box.to_window_x(FRAME_W));
    const float b = static_cast<float>(box.to_window_y(FRAME_H));
    const sf::Vertex v[4] = {sf::Vertex({l, t}, {0, 0}), sf::Vertex({r, t}, {FRAME_W, 0}),
                             sf::Vertex({l, b}, {0, FRAME_H}),
                             sf::Vertex({r, b}, {FRAME_W, FRAME_H})};
    window_->draw(v, 4, sf::TriangleStrip,
                  sf::RenderStates(sf::BlendNone, sf::Transform(), &frame_.getTexture(), nullptr));
    window_->display();
}

// Chooses where a draw lands: the innermost open target first, then the frame in the screen pass,
// else the world. If the open target no longer exists the result is null and callers drop the
// draw, so it does not spill onto the world.
sf::RenderTarget* SfmlRenderer::surface() {
    follow_window();
    if (!target_stack_.empty()) {
        Target* t = find_target(target_stack_.back());
        return t ? t->texture.get() : nullptr;
    }
    if (pass_ == Pass::Screen) return &frame_;
    return &world_;
}

// The transform stays the identity, because callers hand over vertices that are already placed. A
// null texture gives plain coloured shapes.
sf::RenderStates SfmlRenderer::states(const sf::Texture* texture) const {
    sf::RenderStates st;
    st.blendMode = blend_;
    st.texture = texture;
    st.shader = shader_;
    return st;
}

// ---- sprites ----

const sf::Texture* SfmlRenderer::texture_of(SpriteId s) {
    auto it = textures_.find(s);
    if (it != textures_.end()) return it->second.get();
    const SpriteInfo* info = assets_.sprite_info(s);
    // This null is not stored, unlike the one for a failed load below, so the catalogue is asked
    // again next time.
    if (!info || info->file.empty()) return nullptr;  // gone, or another renderer's picture
    auto tex = std::make_unique<sf::Texture>();
    if (!tex->loadFromFile(info->file.string())) {
        // The stored null keeps an unreadable file from being opened again at every draw.
        textures_[s] = nullptr;
        return nullptr;
    }
    tex->setSmooth(true);
    // A background that is one picture repeats on the GPU when tiled.
    if (info->frames == 1 && tex->getSize().x == static_cast<unsigned>(info->width) &&
        tex->getSize().y == static_cast<unsigned>(info->height) && info->background)
        tex->setRepeated(true);
    // Fetched before the move, which leaves tex empty.
    const sf::Texture* raw = tex.get();
    textures_[s] = std::move(tex);
    return raw;
}

// Lays the sprite's sheet out again with a clear border around each frame. Smooth filtering at a
// frame's edge then blends into transparency and not into a neighbouring frame or a hard cut.
const sf::Texture* SfmlRenderer::soft_texture_of(SpriteId s) {
    auto it = soft_textures_.find(s);
    if (it != soft_textures_.end()) return it->second.get();
    // The empty entry is made first, so every early return below leaves a remembered failure, and
    // draw_sprite falls back to the ordinary texture without another attempt.
    std::unique_ptr<sf::Texture>& slot = soft_textures_[s];
    const SpriteInfo* info = assets_.sprite_info(s);
    sf::Image sheet;
    if (!info || info->file.empty() || info->width <= 0 || info->height <= 0 ||
        !sheet.loadFromFile(info->file.string()))
        return nullptr;
    const int w = info->width, h = info->height, g = SOFT_GUTTER;
    const int cols = std::max(1, info->cols), frames = std::max(1, info->frames);
    // Rounded up, so a partly filled last row counts: 10 frames in 4 columns give (10 + 3) / 4 = 3
    // rows.
    const int rows = (frames + cols - 1) / cols;
    // A sheet with fewer frames than columns needs only the width of its frames. One that is too
    // small is refused, as the copies below would reach outside it.
    if (static_cast<int>(sheet.getSize().x) < std::min(cols, frames) * w ||
        static_cast<int>(sheet.getSize().y) < rows * h)
        return nullptr;
    sf::Image laid;
    laid.create(static_cast<unsigned>(cols * (w + 2 * g)),
                static_cast<unsigned>(rows * (h + 2 * g)), sf::Color::Transparent);
    for (int f = 0; f < frames; ++f) {
        const sf::FloatRect at = soft_frame(*info, f);
        laid.copy(sheet, static_cast<unsigned>(at.left) + g, static_cast<unsigned>(at.top) + g,
                  sf::IntRect(info->frame_x(f), info->frame_y(f), w, h));
    }
    auto tex = std::make_unique<sf::Texture>();
    if (!tex->loadFromImage(laid)) return nullptr;
    tex->setSmooth(true);
    slot = std::move(tex);
    return slot.get();
}

// The cell of frame f, border included. With 32 x 32 frames, 4 columns and a border of 1, frame 5
// is in column 1, row 1, at (34, 34) with size 34 x 34. The sheet is built and drawn through this
// one function, so the two cannot disagree.
sf::FloatRect SfmlRenderer::soft_frame(const SpriteInfo& info, int f) {
    const int g = SOFT_GUTTER, cols = std::max(1, info.cols);
    return sf::FloatRect(static_cast<float>((f % cols) * (info.width + 2 * g)),
                         static_cast<float>((f / cols) * (info.height + 2 * g)),
                         static_cast<float>(info.width + 2 * g),
                         static_cast<float>(info.height + 2 * g));
}

// Draws one textured rectangle: local is in the picture's own coordinates, tr places it on the
// surface, and src is in texels. The corners go left, right, left, right, as a triangle strip
// needs.
void SfmlRenderer::quad(const sf::Texture* texture, const sf::FloatRect& local,
                        const sf::FloatRect& src, const sf::Transform& tr, sf::Color color) {
    sf::RenderTarget* out = surface();
    if (!out) return;
    const float l = local.left, t = local.top, r = local.left + local.width,
                b = local.top + local.height;
    const float sl = src.left, st = src.top, sr_ = src.left + src.width, sb = src.top + src.height;
    const sf::Vertex v[4] = {
        sf::Vertex(tr.transformPoint(l, t), color, {sl, st}),
        sf::Vertex(tr.transformPoint(r, t), color, {sr_, st}),
        sf::Vertex(tr.transformPoint(l, b), color, {sl, sb}),
        sf::Vertex(tr.transformPoint(r, b), color, {sr_, sb}),
    };
    out->draw(v, 4, sf::TriangleStrip, states(texture));
}

void SfmlRenderer::draw_sprite(const SpriteDraw& d) {
    const SpriteInfo* info = assets_.sprite_info(d.sprite);
    if (!info) return;
    // An index outside the sprite is held to its ends: frame 9 of 4 frames draws frame 3, and a
    // sprite that lists no frames uses 0.
    const int f = std::clamp(d.frame, 0, std::max(0, info->frames - 1));
    if (d.soft_edges && !d.part && d.stretch_w == 0 && d.stretch_h == 0) {
        if (const sf::Texture* soft = soft_texture_of(d.sprite)) {
            // The frame with its clear gutter, one texel further out on every side.
            const float g = SOFT_GUTTER;
            // The step added last acts on a point first: the picture is scaled, then turned about
            // its origin, then moved to (x, y). The angle is negated because SFML turns clockwise
            // on a y-down surface.
            sf::Transform tr;
            tr.translate(static_cast<float>(d.x), static_cast<float>(d.y));
            tr.rotate(static_cast<float>(-d.angle));
            tr.scale(static_cast<float>(d.xscale), static_cast<float>(d.yscale));
            const sf::FloatRect src = soft_frame(*info, f);
            // Starting one border further out keeps the picture itself in place: with origin 16,
            // frame width 32 and border 1, the quad spans -17 to 17 and the picture -16 to 16.
            const sf::FloatRect local(static_cast<float>(-info->xorig) - g,
                                      static_cast<float>(-info->yorig) - g, src.width, src.height);
            quad(soft, local, src, tr, to_sf(d.blend, d.alpha));
            return;
        }
    }
    const sf::Texture* tex = texture_of(d.sprite);
    if (!tex) return;
    const float fx = static_cast<float>(info->frame_x(f)),
                fy = static_cast<float>(info->frame_y(f));
    const float fw = static_cast<float>(info->width), fh = static_cast<float>(info->height);

    sf::Transform tr;
    tr.translate(static_cast<float>(d.x), static_cast<float>(d.y));
    tr.rotate(static_cast<float>(-d.angle));
    sf::FloatRect local, src;
    if (d.part) {
        // Only the part that lies inside the frame, placed where it would be in the whole part.
        const double l = std::max(0.0, d.left), t = std::max(0.0, d.top);
        // For a frame 32 wide, left = -8 and width = 20 give l = 0 and r = 12: 12 texels are
        // drawn, starting 8 pixels right of x, or 16 at an xscale of 2.
        const double r = std::min<double>(fw, d.left + d.width);
        const double b = std::min<double>(fh, d.top + d.height);
        if (r <= l || b <= t) return;
        tr.scale(static_cast<float>(d.xscale), static_cast<float>(d.yscale));
        local = sf::FloatRect(static_cast<float>(l - d.left), static_cast<float>(t - d.top),
                              static_cast<float>(r - l), static_cast<float>(b - t));
        src = sf::FloatRect(fx + static_cast<float>(l), fy + static_cast<float>(t),
                            static_cast<float>(r - l), static_cast<float>(b - t));
    } else if (d.stretch_w != 0 || d.stretch_h != 0) {
        // Stretched pictures cover their rectangle from its top-left corner.
        local =
            sf::FloatRect(0, 0, static_cast<float>(d.stretch_w), static_cast<float>(d.stretch_h));
        // Scale and origin take no part here, as the rectangle sets the size; the angle still
        // turns the picture about that corner.
        src = sf::FloatRect(fx, fy, fw, fh);
    } else {
        tr.scale(static_cast<float>(d.xscale), static_cast<float>(d.yscale));
        local = sf::FloatRect(static_cast<float>(-info->xorig), static_cast<float>(-info->yorig),
                              fw, fh);
        src = sf::FloatRect(fx, fy, fw, fh);
    }
    quad(tex, local, src, tr, to_sf(d.blend, d.alpha));
}

void SfmlRenderer::draw_tiled(SpriteId background, double left, double top, double width,
                              double height, Color blend, double alpha) {
    const SpriteInfo* info = assets_.sprite_info(background);
    if (!info || width <= 0 || height <= 0) return;
    const sf::Texture* tex = texture_of(background);
    sf::RenderTarget* out = surface();
    if (!tex || !out) return;
    // Only what the view shows.
    const sf::View& view = out->getView();
    const double vl = view.getCenter().x - view.getSize().x / 2.0;
    const double vt = view.getCenter().y - view.getSize().y / 2.0;
    const double l = std::max(left, vl), t = std::max(top, vt);
    const double r = std::min(left + width, vl + view.getSize().x);
    const double b = std::min(top + height, vt + view.getSize().y);
    // The tiled area lies wholly outside the view, so there is nothing to draw.
    if (r <= l || b <= t) return;
    const sf::Color c = to_sf(blend, alpha);
    const double tw = info->width, th = info->height;
    const float fx = static_cast<float>(info->frame_x(0)),
                fy = static_cast<float>(info->frame_y(0));

    // Wrapping repeats the whole texture, so texture_of allows it only for a single frame that
    // fills its texture exactly. Source coordinates may run past the edge: with tiles 64 wide, an
    // offset of 100 starts at texel 36 of the second tile.
    if (tex->isRepeated()) {
        // One quad; the texture wraps.
        const float sl = static_cast<float>(l - left), st = static_cast<float>(t - top);
        quad(tex,
             sf::FloatRect(static_cast<float>(l), static_cast<float>(t), static_cast<float>(r - l),
                           static_cast<float>(b - t)),
             sf::FloatRect(sl, st, static_cast<float>(r - l), static_cast<float>(b - t)),
             sf::Transform(), c);
        return;
    }
    // scratch_ is shared with draw_circle and keeps its memory between calls; its contents count
    // only within one call.
    scratch_.clear();
    // The ranges are half-open. With tiles 64 wide and a visible stretch from 100 to 300, i0 is 1
    // and i1 is 5, so tiles 1 to 4 cover 64 to 320; what sticks out of the view is clipped by the
    // surface.
    const int i0 = static_cast<int>(std::floor((l - left) / tw));
    const int i1 = static_cast<int>(std::ceil((r - left) / tw));
    const int j0 = static_cast<int>(std::floor((t - top) / th));
    const int j1 = static_cast<int>(std::ceil((b - top) / th));
    for (int j = j0; j < j1; ++j) {
        for (int i = i0; i < i1; ++i) {
            // The tile, cut at the edges of the tiled rectangle.
            const double x0 = left + i * tw, y0 = top + j * th;
            const double x1 = std::min(x0 + tw, left + width), y1 = std::min(y0 + th, top + height);
            const float px0 = static_cast<float>(x0), py0 = static_cast<float>(y0);
            const float px1 = static_cast<float>(x1), py1 = static_cast<float>(y1);
            // A shortened tile takes equally fewer texels, so it is cut and not squeezed: if the
            // area ends 44 pixels into a tile, u1 is fx + 44.
            const float u1 = fx + static_cast<float>(x1 - x0),
                        v1 = fy + static_cast<float>(y1 - y0);
            const sf::Vertex a({px0, py0}, c, {fx, fy}), bb({px1, py0}, c, {u1, fy}),
                cc({px0, py1}, c, {fx, v1}), dd({px1, py1}, c, {u1, v1});
            // Two triangles per tile, which lets the whole area go out in a single draw call.
            scratch_.insert(scratch_.end(), {a, bb, cc, bb, dd, cc});
        }
    }
    out->draw(scratch_.data(), scratch_.size(), sf::Triangles, states(tex));
}

// ---- shapes ----

void SfmlRenderer::solid(const sf::Vertex* v, std::size_t n, sf::PrimitiveType type) {
    // Shapes have no texture but still go through the current blend and shader.
    if (sf::RenderTarget* out = surface()) out->draw(v, n, type, states(nullptr));
}

void SfmlRenderer::draw_rect(double x1, double y1, double x2, double y2, const Color corners[4],
                             double alpha, bool outline) {
    // Bounds included: the rectangle covers the pixels from x1 to x2 and y1 to y2.
    if (x2 < x1) std::swap(x1, x2);
    // Only the coordinates are swapped. The colours belong to positions, so corners[0] is the
    // top-left one however the caller ordered the points.
    if (y2 < y1) std::swap(y1, y2);
    const float l = static_cast<float>(x1), t = static_cast<float>(y1);
    // The added 1 takes in the last pixel: x1 = x2 = 10 gives a column one pixel wide.
    const float r = static_cast<float>(x2 + 1), b = static_cast<float>(y2 + 1);
    const sf::Color tl = to_sf(corners[0], alpha), tr = to_sf(corners[1], alpha),
                    br = to_sf(corners[2], alpha), bl = to_sf(corners[3], alpha);
    // At two pixels or less the opposite edges would meet or overlap, so the outline is the same
    // as the filled shape.
    if (!outline || r - l <= 2 || b - t <= 2) {
        const sf::Vertex v[4] = {vert(l, t, tl), vert(r, t, tr), vert(l, b, bl), vert(r, b, br)};
        solid(v, 4, sf::TriangleStrip);
        return;
    }
    // One pixel wide edges, each coloured by its two corners.
    auto edge = [](float ax, float ay, float bx, float by, sf::Color ca, sf::Color cb,
                   bool horizontal, sf::Vertex* out) {
        // The colour runs from ca to cb along the edge's length: across x for a horizontal edge,
        // down y for a vertical one.
        if (horizontal) {
            out[0] = vert(ax, ay, ca), out[1] = vert(bx, ay, cb), out[2] = vert(ax, by, ca);
            out[3] = vert(bx, ay, cb), out[4] = vert(bx, by, cb), out[5] = vert(ax, by, ca);
        } else {
            out[0] = vert(ax, ay, ca), out[1] = vert(bx, ay, ca), out[2] = vert(ax, by, cb);
            out[3] = vert(bx, ay, ca), out[4] = vert(bx, by, cb), out[5] = vert(ax, by, cb);
        }
    };
    sf::Vertex v[24];
    // The top and bottom edges take the corner pixels and the sides stop one short of them. No
    // pixel is drawn twice, which would show as darker corners at partial alpha.
    edge(l, t, r, t + 1, tl, tr, true, v);
    edge(l, b - 1, r, b, bl, br, true, v + 6);
    edge(l, t + 1, l + 1, b - 1, tl, bl, false, v + 12);
    edge(r - 1, t + 1, r, b - 1, tr, br, false, v + 18);
    solid(v, 24, sf::Triangles);
}

void SfmlRenderer::draw_line(double x1, double y1, double x2, double y2, double width, Color c,
                             double alpha) {
    // Through the pixel centres, as wide as asked (at least one pixel).
    const double dx = x2 - x1, dy = y2 - y1;
    const double len = std::hypot(dx, dy);
    const double hw = std::max(1.0, width) / 2;
    // This normal stands when both ends coincide, so nothing is divided by a length of zero.
    double nx = 0, ny = hw;
    if (len > 0) {
        // The direction turned by a right angle and scaled to half the width. A line from (0, 0)
        // to (10, 0) of width 4 gets (0, 2), and with the half-pixel shift covers y from -1.5 to
        // 2.5.
        nx = -dy / len * hw;
        ny = dx / len * hw;
    }
    const sf::Color col = to_sf(c, alpha);
    auto p = [&](double x, double y) {
        return vert(static_cast<float>(x + 0.5), static_cast<float>(y + 0.5), col);
    };
    const sf::Vertex v[4] = {p(x1 + nx, y1 + ny), p(x1 - nx, y1 - ny), p(x2 + nx, y2 + ny),
                             p(x2 - nx, y2 - ny)};
    solid(v, 4, sf::TriangleStrip);
}

void SfmlRenderer::draw_point(double x, double y, Color c, double alpha) {
    const sf::Color col = to_sf(c, alpha);
    // Floor and not a plain cast, which would round towards zero: -0.5 belongs to pixel -1, not 0.
    const float l = static_cast<float>(std::floor(x)), t = static_cast<float>(std::floor(y));
    const sf::Vertex v[4] = {vert(l, t, col), vert(l + 1, t, col), vert(l, t + 1, col),
                             vert(l + 1, t + 1, col)};
    solid(v, 4, sf::TriangleStrip);
}

void SfmlRenderer::draw_circle(double x, double y, double r, Color c, double alpha, bool outline) {
    r = std::abs(r);
    const sf::Color col = to_sf(c, alpha);
    const int n = circle_segments(r);
    scratch_.clear();
    const double step = 2 * std::numbers::pi / n;
    if (!outline) {
        scratch_.push_back(vert(static_cast<float>(x), static_cast<float>(y), col));
        // Runs up to n inclusive, repeating the first rim point to close the last slice of the
        // fan.
        for (int i = 0; i <= n; ++i)
            scratch_.push_back(vert(static_cast<float>(x + std::cos(i * step) * r),
                                    static_cast<float>(y + std::sin(i * step) * r), col));
        solid(scratch_.data(), scratch_.size(), sf::TriangleFan);
        return;
    }
    // The ring is one pixel wide around the radius: 9.5 to 10.5 for a radius of 10. Below 0.5 the
    // inner radius stays at 0, so it cannot turn negative and cross over.
    const double ri = std::max(0.0, r - 0.5), ro = r + 0.5;
    for (int i = 0; i <= n; ++i) {
        const double cs = std::cos(i * step), sn = std::sin(i * step);
        // Outer and inner points alternate to form a strip, and the last pair repeats the first to
        // close the ring.
        scratch_.push_back(
            vert(static_cast<float>(x + cs * ro), static_cast<float>(y + sn * ro), col));
        scratch_.push_back(
            vert(static_cast<float>(x + cs * ri), static_cast<float>(y + sn * ri), col));
    }
    solid(scratch_.data(), scratch_.size(), sf::TriangleStrip);
}

// ---- blending and shaders ----

void SfmlRenderer::set_blend(BlendMode mode) {
    // Holds for the draws that follow, on whichever surface, until the next change or begin_frame.
    blend_ = to_sfml(mode);
}

sf::Shader* SfmlRenderer::shader_of(ShaderId s) {
    auto it = shaders_.find(s);
    if (it != shaders_.end()) return it->second.get();
    const ShaderInfo* info = assets_.shader_info(s);
    std::unique_ptr<sf::Shader> sh;
    // Without shader support, or when the file does not compile, sh stays null. That null is
    // stored too, so the load is not tried again.
    if (info && sf::Shader::isAvailable()) {
        sh = std::make_unique<sf::Shader>();
        if (!sh->loadFromFile(info->file.string(), sf::Shader::Fragment)) sh.reset();
    }
    sf::Shader* raw = sh.get();
    shaders_[s] = std::move(sh);
    return raw;
}

void SfmlRenderer::set_shader(ShaderId shader, const std::vector<ShaderUniform>& uniforms) {
    shader_ = shader_of(shader);
    // Without a usable shader the following draws go out plain, as after reset_shader.
    if (!shader_) return;
    // CurrentTexture stands for whatever texture each draw brings, so this need not be set again
    // for every sprite.
    shader_->setUniform("texture", sf::Shader::CurrentTexture);
    // The shader object is kept between uses, so a uniform missing from this list keeps its value
    // from an earlier call.
    for (const ShaderUniform& u : uniforms) {
        if (u.size == 2)
            shader_->setUniform(u.name, sf::Glsl::Vec2(u.value[0], u.value[1]));
        else
            shader_->setUniform(u.name, u.value[0]);
    }
}

void SfmlRenderer::reset_shader() {
    // Only the selection is dropped; the loaded shader stays in shaders_ for the next set_shader.
    shader_ = nullptr;
}

}  // namespace sr
