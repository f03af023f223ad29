#pragma once
// The window's renderer. The world pass draws into an 800 x 480 texture through a view of the world
// rectangle; the screen pass copies that into the frame and draws the 800 x 480 layer over it; the
// end of the frame scales the frame into the window with bars where the aspect differs. Without a
// window everything is drawn the same and only the presenting is left out.
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Shader.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/assets.hpp"
#include "platform/font_metrics.hpp"
#include "platform/renderer.hpp"

namespace sf {
class Font;
}

namespace sr {

class SfmlRenderer : public Renderer {
  public:
    // Draws into the window when one is given (it must outlive the renderer).
    SfmlRenderer(sf::RenderWindow* window_or_null, Assets& assets);
    // The renderer owns the window: it goes last, after everything that refers to it.
    SfmlRenderer(std::unique_ptr<sf::RenderWindow> window, Assets& assets);
    ~SfmlRenderer() override;

    sf::RenderWindow* window() { return window_; }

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
    void set_blend(BlendMode mode) override;
    void set_shader(ShaderId shader, const std::vector<ShaderUniform>& uniforms) override;
    void reset_shader() override;

    double text_width(FontId font, std::string_view text) override;
    double text_height(FontId font, std::string_view text) override;

    TargetId target_create(double width, double height) override;
    bool target_exists(TargetId t) override;
    void target_free(TargetId t) override;
    int target_width(TargetId t) override;
    int target_height(TargetId t) override;
    void target_begin(TargetId t) override;
    void target_end() override;
    void target_clear(Color c, double alpha) override;
    void draw_target(TargetId t, double x, double y, double xscale, double yscale, double angle,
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

    // Draws the world as drawn so far in this frame (all of it once the screen pass has begun)
    // like a picture with its top-left corner at (x, y), through the current shader and blend:
    // what the blurs start from.
    void draw_world_frame(double x, double y, double xscale, double yscale, double angle,
                          Color blend, double alpha) override;
    // The whole last frame, world and screen layer, as shown in the window.
    Image frame_image();
    // Drops every render target, as a lost graphics context would, so the game's paths that
    // make them again can be tried.
    void lose_targets();
    // Whether GLSL programs can run here (else drawing goes on without them).
    static bool shaders_available();

  private:
    struct Target {
        std::unique_ptr<sf::RenderTexture> texture;
        int width = 0, height = 0;
    };

    void init();
    // A window made anew (full screen on or off) comes with a new OpenGL context, after which the
    // textures' remembered GL state is stale; it is reset once.
    void follow_window();
    // Where drawing goes now: the open target, the screen layer or the world; null while drawing
    // into a target that is gone.
    sf::RenderTarget* surface();
    Target* find_target(TargetId t);
    const sf::Texture* texture_of(SpriteId s);
    // A catalogue sprite's sheet laid out again with a clear gutter of SOFT_GUTTER px around
    // every frame, for drawing with soft edges: a frame's quad then takes in the gutter, so its
    // outline fades out inside the quad (smoothed like the rest of the picture) instead of being
    // cut by the quad's edge. Null for pictures made at run time and sheets without the frames'
    // grid.
    const sf::Texture* soft_texture_of(SpriteId s);
    // The texel rectangle of frame f with its gutter in the soft texture.
    static sf::FloatRect soft_frame(const SpriteInfo& info, int f);
    const sf::Font* font_of(FontId f);
    sf::Shader* shader_of(ShaderId s);
    sf::RenderStates states(const sf::Texture* texture) const;
    void copy_world_into_frame();
    // Draws a textured quad: the local rectangle (x, y, w, h) through the transform, showing the
    // texture's pixel rectangle src.
    void quad(const sf::Texture* texture, const sf::FloatRect& local, const sf::FloatRect& src,
              const sf::Transform& transform, sf::Color color);
    void solid(const sf::Vertex* v, std::size_t n, sf::PrimitiveType type);
    SpriteId add_picture(const Image& img, double xorig, double yorig);
    static Image to_image(const sf::Image& img);

    std::unique_ptr<sf::RenderWindow> owned_window_;
    sf::RenderWindow* window_ = nullptr;
    sf::WindowHandle window_handle_{};
    Assets& assets_;
    FontMetrics metrics_;

    sf::RenderTexture world_;       // the world pass
    sf::RenderTexture frame_;       // world plus screen layer
    sf::RenderTexture world_copy_;  // the world, when it is drawn into itself
    enum class Pass { World, Screen } pass_ = Pass::World;
    bool world_in_frame_ = false;

    sf::BlendMode blend_ = sf::BlendAlpha;
    sf::Shader* shader_ = nullptr;

    std::unordered_map<SpriteId, std::unique_ptr<sf::Texture>> textures_;  // null: unreadable
    static constexpr int SOFT_GUTTER = 1;
    std::unordered_map<SpriteId, std::unique_ptr<sf::Texture>> soft_textures_;  // null: none
    std::unordered_set<SpriteId> made_;  // the run-time pictures this renderer made
    std::unordered_map<FontId, std::unique_ptr<sf::Font>> fonts_;        // null: unreadable
    std::unordered_map<ShaderId, std::unique_ptr<sf::Shader>> shaders_;  // null: unusable

    std::unordered_map<TargetId, Target> targets_;
    TargetId next_target_ = 0;
    std::vector<TargetId> target_stack_;

    std::vector<sf::Vertex> scratch_;
};

}  // namespace sr
