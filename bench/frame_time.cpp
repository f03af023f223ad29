// Frame time of a busy scene on the window's renderer: 200 sprites, 500 particles, 40 texts and one
// full-frame shader pass, drawn into the 800 x 480 frame and shown in the window.
#include <benchmark/benchmark.h>

#include <SFML/Graphics/RenderWindow.hpp>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/draw.hpp"
#include "engine/particles.hpp"
#include "platform/assets.hpp"
#include "platform/image_ops.hpp"
#include "platform/platform.hpp"
#include "platform/sfml/sfml_renderer.hpp"
#include "platform/sfml/sfml_window.hpp"
#include "support/scratch_dir.hpp"

namespace {

using namespace sr;

// A catalogue of its own: a car-sized picture, the particles' disk, a font, one shader.
struct BenchAssets {
    // Declared before assets, so the folder outlives the catalogue read from it: members are
    // destroyed in reverse order.
    const test::ScratchDir dir{"bench-frame"};
    Assets assets;

    BenchAssets() {
        Image car = image_ops::filled(48, 24, C_RED, 1);
        Image disk = image_ops::filled(32, 32, C_WHITE, 1);
        // Cuts the white square to a disk by clearing the alpha of pixels whose centre is more
        // than 15 from (16, 16). Pixel (1, 16) is 14.5 away and stays; pixel (0, 16) is 15.5 away
        // and goes, which leaves a clear rim one pixel wide.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (std::hypot(x + 0.5 - 16, y + 0.5 - 16) > 15) disk.at(x, y)[3] = 0;
        image_ops::save_png(car, dir / "car.png");
        image_ops::save_png(disk, dir / "disk.png");
        // The stream is a temporary, closed at the end of this statement, so the whole manifest is
        // on disk before the load below reads it.
        std::ofstream(dir / "manifest.txt")
            << "font fnt_bench file=@regular size=20\n"
            << "sprite spr_car file=car.png xorig=24 yorig=12\n"
            << "sprite pt_disk file=disk.png xorig=16 yorig=16 mask=none\n"
            << "shader test_invert file="
            << (data_dir() / "assets" / "shaders" / "test_invert.frag").string() << "\n";
        assets.load(dir.path());
    }
};

void BM_BusyFrame(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    // The catalogue and the window come before the renderer that is given both, so they are also
    // destroyed after it.
    BenchAssets a;
    sf::RenderWindow window;
    open_window(window, false, false);
    SfmlRenderer r(&window, a.assets);
    Draw draw(r, a.assets);
    const SpriteId car = a.assets.sprite("spr_car");
    const ShaderId shader = a.assets.shader("test_invert");
    const TargetId pass = r.target_create(800, 480);

    Particles particles;
    const PartSystemId sys = particles.system_create();
    const PartTypeId type = particles.type_create();
    PartType& t = *particles.type(type);
    t.shape = PartShape::Disk;
    t.size = {0.2, 0.6, 0, 0};
    t.speed = {0.5, 2, 0, 0};
    t.direction = {0, 360, 0, 0};
    // Equal bounds give each particle the same lifetime, long enough that the load stays at 500
    // for the run.
    t.life_min = t.life_max = 1000000;
    t.colors = 2;
    t.color[0] = C_YELLOW;
    t.color[1] = C_ORANGE;
    // One particle per burst, each at its own place: i = 52 lands at x 152, y 60 + 364 % 360 = 64.
    for (int i = 0; i < 500; ++i) particles.burst(sys, type, 100 + i % 600, 60 + (i * 7) % 360, 1);

    const std::vector<ShaderUniform> uniforms = {{"amount", 1, {0.5f, 0}}};
    long frame = 0;
    for (auto _ : state) {
        ++frame;
        r.begin_frame();
        r.begin_world(0, 0, 800, 480, Color{30, 90, 40});
        // Twenty columns by ten rows, all centred inside the frame: the last car, i = 199, stands
        // at x 762, y 436.
        for (int i = 0; i < 200; ++i) {
            SpriteDraw d;
            d.sprite = car;
            d.x = 40 + (i % 20) * 38;
            d.y = 40 + (i / 20) * 44;
            // The angle depends on both the frame and the car, so neighbours differ and each car
            // turns 3 degrees a frame.
            d.angle = static_cast<double>(frame * 3 + i * 17);
            d.alpha = 0.9;
            r.draw_sprite(d);
        }
        particles.draw(sys, draw);
        // The full-frame pass: the world so far through a shader, as the blurs do.
        r.target_begin(pass);
        r.target_clear(C_BLACK, 0);
        r.target_end();
        r.set_shader(shader, uniforms);
        r.draw_target(pass, 0, 0, 1, 1, 0, C_WHITE, 1);
        // The shader is dropped here so that the texts below are drawn without it.
        r.reset_shader();
        r.begin_screen();
        for (int i = 0; i < 40; ++i) {
            TextDraw text;
            text.text = "Lap " + std::to_string(i) + " / 12";
            text.x = 20 + (i % 4) * 190;
            text.y = 20 + (i / 4) * 44;
            r.draw_text(text);
        }
        r.end_frame();
    }
    // One item is one frame, so the items per second in the output are frames per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
