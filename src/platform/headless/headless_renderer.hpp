#pragma once
// The renderer without a window: every draw call of a frame is kept as a DrawRecord, so tests and
// the runner can read what a screen shows. Render targets are pictures in memory that know their
// clear colour; what is drawn into them is recorded but not rasterised. Run-time sprites (from
// targets, from PNG files, from pictures in memory) keep their pixels here, so they can be saved
// again, and are registered in the asset catalogue with a box mask over the picture.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/font_metrics.hpp"
#include "platform/renderer.hpp"

namespace sr {

enum class DrawKind { Sprite, Tiled, Text, Rect, Line, Point, Circle, Target, WorldFrame };
// Where a call was drawn: the world through the view, the screen layer, into a render target, or
// outside any frame (drawing in a step handler without a target).
enum class DrawPass { None, World, Screen, Target };

struct DrawRecord {
    DrawKind kind = DrawKind::Sprite;
    DrawPass pass = DrawPass::None;
    TargetId pass_target = NO_TARGET;  // the target drawn into, when pass is Target

    // Sprites and tiles (sprite is the background strip); kind Target: the target drawn.
    SpriteId sprite = -1;
    std::string sprite_name;
    TargetId target = NO_TARGET;
    int frame = 0;
    // Sprites, texts, targets, points, circles: the position. Rectangles and lines: the first
    // corner or end; (x2, y2) the second.
    double x = 0, y = 0;
    double x2 = 0, y2 = 0;
    double xscale = 1, yscale = 1;
    double angle = 0;
    Color blend = C_WHITE;
    double alpha = 1;
    // Sprite parts: the source rectangle; tiles: the world rectangle covered.
    bool part = false;
    double left = 0, top = 0, width = 0, height = 0;
    double stretch_w = 0, stretch_h = 0;
    bool soft_edges = false;

    // Texts.
    std::string text;
    FontId font = 0;
    std::string font_name;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;

    // Texts, lines, points and circles: the colour; rectangles: corners top-left, top-right,
    // bottom-right, bottom-left (color is the top-left one).
    Color color = C_WHITE;
    Color corners[4] = {C_WHITE, C_WHITE, C_WHITE, C_WHITE};
    double line_width = 1;
    double radius = 0;
    bool outline = false;

    // The state the call was drawn in.
    BlendMode blend_mode = BlendMode::Normal;
    ShaderId shader = -1;  // -1: no shader
};

class HeadlessRenderer final : public Renderer {
  public:
    static constexpr int FRAME_W = 800, FRAME_H = 480;

    explicit HeadlessRenderer(Assets& assets);
    ~HeadlessRenderer() override;  // frees the run-time sprites it made

    // ---- what was drawn ----
    // The records of the last complete frame (and of target drawing since the frame before it).
    const std::vector<DrawRecord>& last_frame() const { return last_; }
    // Texts of the last frame drawn in screen space, in drawing order.
    std::vector<DrawRecord> screen_texts() const;
    // The first text of the last frame (any pass) holding the substring.
    std::optional<DrawRecord> find_text(std::string_view substring) const;
    // Sprite draws of the last frame whose sprite has this name.
    std::vector<DrawRecord> sprites_named(std::string_view name) const;
    std::int64_t frames_completed() const { return frames_; }
    // The last world pass: its background colour and view rectangle.
    Color world_background() const { return background_; }
    struct ViewRect {
        double x = 0, y = 0, w = FRAME_W, h = FRAME_H;
    };
    ViewRect world_view() const { return view_; }
    ShaderId shader() const { return shader_; }
    BlendMode blend() const { return blend_; }

    // Recording of the world pass can be switched off (benchmarks); the screen layer and targets
    // are always recorded.
    bool record_world = true;

    // ---- render targets, for tests ----
    const Image* target_image(TargetId t) const;
    Color target_clear_color(TargetId t) const;
    double target_clear_alpha(TargetId t) const;
    // Drops every target, as a lost graphics context does: target_exists is false afterwards.
    void lose_targets();
    std::size_t target_count() const { return targets_.size(); }
    // The pixels of a sprite made at run time (nullptr for catalogue sprites and freed ones).
    const Image* sprite_pixels(SpriteId s) const;

    // ---- Renderer ----
    void begin_frame() override;
    void begin_world(double vx, double vy, double vw, double vh, Color background) override;
    void begin_screen() override;
    void end_frame() override;

    void draw_sprite(const SpriteDraw& d) override;
    void draw_tiled(SpriteId background, double left, double top, double width, double height,
                    Color blend, double alpha) override;
    void draw_text(const TextDraw& t) override;
    void draw_rect(double x1, double y1, double x2, double y2, const Color corners[4], double alpha,
                   bool outline) override;
    void draw_line(double x1, double y1, double x2, double y2, double width, Color c,
                   double alpha) override;
    void draw_point(double x, double y, Color c, double alpha) override;
    void draw_circle(double x, double y, double r, Color c, double alpha, bool outline) override;
    void set_blend(BlendMode mode) override { blend_ = mode; }
    void set_shader(ShaderId shader, const std::vector<ShaderUniform>& uniforms) override;
    void reset_shader() override;

    double text_width(FontId font, std::string_view text) override;
    double text_height(FontId font, std::string_view text) override;

    TargetId target_create(double width, double height) override;
    bool target_exists(TargetId t) override { return targets_.count(t) > 0; }
    void target_free(TargetId t) override;
    int target_width(TargetId t) override;
    int target_height(TargetId t) override;
    void target_begin(TargetId t) override;
    void target_end() override;
    void target_clear(Color c, double alpha) override;
    void draw_target(TargetId t, double x, double y, double xscale, double yscale, double angle,
                     Color blend, double alpha) override;
    void draw_world_frame(double x, double y, double xscale, double yscale, double angle,
                          Color blend, double alpha) override;
    SpriteId sprite_from_target(TargetId t, int x, int y, int w, int h, bool remove_back,
                                bool smooth, double xorig, double yorig) override;
    SpriteId sprite_from_world_frame(int x, int y, int w, int h, double xorig,
                                     double yorig) override;
    Image world_frame() override;
    SpriteId sprite_load(const std::filesystem::path& file, double xorig, double yorig,
                         bool remove_back = false, bool smooth = false) override;
    bool sprite_save(SpriteId s, int frame, const std::filesystem::path& file) override;
    SpriteId sprite_from_image(const Image& img, double xorig, double yorig) override;
    void sprite_free(SpriteId s) override;

  private:
    struct Target {
        // Filled with the clear colour only when someone reads the pixels: a target cleared
        // every frame (the blurs') costs nothing here.
        mutable Image image;
        mutable bool fill_pending = false;
        Color clear = C_BLACK;
        double clear_alpha = 0;
        const Image& pixels() const;
    };
    DrawRecord& record(DrawKind kind);
    bool recording() const;
    std::string sprite_name(SpriteId s) const;
    SpriteId add_sprite(Image img, std::string name, double xorig, double yorig);
    // The pixels of one frame of any sprite: run-time ones from memory, catalogue ones from
    // their PNG.
    std::optional<Image> frame_pixels(SpriteId s, int frame) const;

    Assets& assets_;
    FontMetrics metrics_;
    std::vector<DrawRecord> pending_, last_;
    DrawPass pass_ = DrawPass::None;
    std::vector<TargetId> target_stack_;
    std::unordered_map<TargetId, Target> targets_;
    TargetId next_target_ = 1;
    std::unordered_map<SpriteId, Image> pixels_;
    BlendMode blend_ = BlendMode::Normal;
    ShaderId shader_ = -1;
    Color background_ = C_BLACK;
    ViewRect view_;
    std::int64_t frames_ = 0;
};

}  // namespace sr
