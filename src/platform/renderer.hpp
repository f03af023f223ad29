#pragma once
// Renderer: what the game draws with. The SFML backend draws into an 800 x 480 frame and scales
// it into the window; the headless backend records every call so tests can read what a screen
// shows. Sprite, font and shader ids come from the Assets catalogue.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.hpp"
#include "platform/image.hpp"

namespace sr {

class Assets;
using SpriteId = int;
using FontId = int;
using ShaderId = int;
using TargetId = int;
inline constexpr TargetId NO_TARGET = -1;

enum class BlendMode { Normal, Add, Subtract, Max };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct SpriteDraw {
    SpriteId sprite = -1;
    int frame = 0;  // already wrapped into the sprite's frames
    double x = 0, y = 0;
    double xscale = 1, yscale = 1;
    double angle = 0;  // degrees, counter-clockwise
    Color blend = C_WHITE;
    double alpha = 1;
    // A part of the frame (for tiles and partial sprites): source rectangle in frame pixels,
    // drawn with its top-left corner at (x, y), without the sprite's origin.
    bool part = false;
    double left = 0, top = 0, width = 0, height = 0;
    // Stretched over a rectangle of this size instead of scaled (0: not stretched).
    double stretch_w = 0, stretch_h = 0;
    // The frame's outline fades out smoothly where the picture ends, also where it reaches the
    // frame's edge, instead of being cut off there: for a picture shown on its own, turned and
    // enlarged. (Pictures that meet edge to edge, like track pieces, keep hard edges.) Whole
    // frames only.
    bool soft_edges = false;
};

struct TextDraw {
    FontId font = 0;
    std::string text;  // lines split at CR LF (or LF)
    double x = 0, y = 0;
    double xscale = 1, yscale = 1;
    double angle = 0;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    Color color = C_WHITE;
    double alpha = 1;
};

struct ShaderUniform {
    std::string name;
    int size = 1;  // 1: float, 2: vec2
    float value[2] = {0, 0};
};

class Renderer {
  public:
    virtual ~Renderer() = default;

    // ---- the frame: world through the view, then screen space, then presented ----
    virtual void begin_frame() = 0;
    // The world pass: the frame is cleared to `background` and coordinates are world pixels of
    // the rectangle (vx, vy, vw, vh), which fills the 800 x 480 frame.
    virtual void begin_world(double vx, double vy, double vw, double vh, Color background) = 0;
    // The screen-space pass: coordinates are the 800 x 480 layer, drawn over the world.
    virtual void begin_screen() = 0;
    virtual void end_frame() = 0;

    // ---- drawing, in the current pass or target ----
    virtual void draw_sprite(const SpriteDraw& d) = 0;
    // A background picture repeated over the world rectangle (left, top, width, height).
    virtual void draw_tiled(SpriteId background, double left, double top, double width,
                            double height, Color blend, double alpha) = 0;
    virtual void draw_text(const TextDraw& t) = 0;
    // Corners top-left, top-right, bottom-right, bottom-left; bounds included.
    virtual void draw_rect(double x1, double y1, double x2, double y2, const Color corners[4],
                           double alpha, bool outline) = 0;
    virtual void draw_line(double x1, double y1, double x2, double y2, double width, Color c,
                           double alpha) = 0;
    virtual void draw_point(double x, double y, Color c, double alpha) = 0;
    virtual void draw_circle(double x, double y, double r, Color c, double alpha, bool outline) = 0;
    virtual void set_blend(BlendMode mode) = 0;
    // Following draws go through the shader until reset_shader.
    virtual void set_shader(ShaderId shader, const std::vector<ShaderUniform>& uniforms) = 0;
    virtual void reset_shader() = 0;

    // ---- text metrics (the same in both backends) ----
    virtual double text_width(FontId font, std::string_view text) = 0;
    virtual double text_height(FontId font, std::string_view text) = 0;

    // ---- render targets ----
    virtual TargetId target_create(double width, double height) = 0;  // sizes rounded
    // False once the target is gone (never made, freed, or lost with the graphics context).
    virtual bool target_exists(TargetId t) = 0;
    virtual void target_free(TargetId t) = 0;
    virtual int target_width(TargetId t) = 0;
    virtual int target_height(TargetId t) = 0;
    // Draw into the target (coordinates are its pixels) until target_end.
    virtual void target_begin(TargetId t) = 0;
    virtual void target_end() = 0;
    virtual void target_clear(Color c, double alpha) = 0;
    virtual void draw_target(TargetId t, double x, double y, double xscale, double yscale,
                             double angle, Color blend, double alpha) = 0;
    // A new sprite from a rectangle of the target. remove_back makes pixels of the colour of the
    // target's top-left pixel transparent; smooth softens the edges that leaves.
    virtual SpriteId sprite_from_target(TargetId t, int x, int y, int w, int h, bool remove_back,
                                        bool smooth, double xorig, double yorig) = 0;
    // Draws the world as drawn so far in this frame (all of it once the screen pass has begun)
    // like a picture with its top-left corner at (x, y), through the current shader and blend:
    // what the blurs start from. No picture is made.
    virtual void draw_world_frame(double x, double y, double xscale, double yscale, double angle,
                                  Color blend, double alpha) = 0;
    // A new sprite from a rectangle of the last world frame (drawn without the screen layer).
    virtual SpriteId sprite_from_world_frame(int x, int y, int w, int h, double xorig,
                                             double yorig) = 0;
    virtual Image world_frame() = 0;
    // Loads a PNG as a one-frame sprite; -1 when the file is missing or cannot be decoded.
    // remove_back and smooth as for sprite_from_target.
    virtual SpriteId sprite_load(const std::filesystem::path& file, double xorig, double yorig,
                                 bool remove_back = false, bool smooth = false) = 0;
    // Writes a frame of a sprite as PNG through a temporary file and a rename; false on failure
    // (the previous file then stands).
    virtual bool sprite_save(SpriteId s, int frame, const std::filesystem::path& file) = 0;
    // A new one-frame sprite from pixels in memory.
    virtual SpriteId sprite_from_image(const Image& img, double xorig, double yorig) = 0;
    // Frees a sprite made at run time; sprites of the asset catalogue are never freed.
    virtual void sprite_free(SpriteId s) = 0;
};

}  // namespace sr
