#include "race/obj_speedblur.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>
#include <vector>

#include "engine/draw.hpp"
#include "engine/runtime.hpp"
#include "race/obj_car.hpp"
#include "race/race_game.hpp"

namespace sr {

namespace {

struct Offset {
    double x = 0, y = 0;
};

// The vector (x, y) turned counter-clockwise on screen (y down) by `angle` degrees, as the
// renderer turns a picture about its top-left corner.
Offset turned(double x, double y, double angle) {
    const double a = angle * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    return {x * c + y * s, -x * s + y * c};
}

}  // namespace

void obj_speedblur::on_create() {
    depth = SPEEDBLUR_DEPTH;
    g().BlurSpeed = 0;
    shader_ = rt().assets().shader(SHD_BLUR);
    for (std::size_t i = 0; i < looks_.size(); ++i) {
        looks_[i].car = draw().sprite_id(CAR_CLASS_LOOKS[i].car);
        if (!CAR_CLASS_LOOKS[i].brake_light.empty())
            looks_[i].light = draw().sprite_id(CAR_CLASS_LOOKS[i].brake_light);
    }
    image.ensure(rt().renderer(), SPEEDBLUR_SIZE, SPEEDBLUR_SIZE);
}

void obj_speedblur::on_destroy() {
    image.release();
}

void obj_speedblur::on_draw() {
    // Without an image there is no pass, but the cars still get their sharp copies.
    if (image.ensure(rt().renderer(), SPEEDBLUR_SIZE, SPEEDBLUR_SIZE)) pass();
    for (const obj_car& car : world().each<obj_car>())
        if (car.visible) draw_sharp(car);
}

void obj_speedblur::pass() {
    Renderer& r = rt().renderer();
    const View& v = rt().view();
    const RaceScope& gl = g();
    const double mid = SPEEDBLUR_SIZE / 2;
    r.set_blend(BlendMode::Normal);

    // The frame at its world size, turned by -BlurDir about its centre, centred in the image:
    // the view's motion now runs along the image's x axis.
    const Offset half = turned(v.w / 2, v.h / 2, -gl.BlurDir);
    r.target_begin(image.id());
    r.target_clear(C_BLACK, 0);
    r.draw_world_frame(mid - half.x, mid - half.y, v.w / BLUR_FRAME_W, v.h / BLUR_FRAME_H,
                       -gl.BlurDir, C_WHITE, 1);
    r.target_end();

    // Back over the view through the smear, turned by +BlurDir about the image's centre.
    const Offset back = turned(mid, mid, gl.BlurDir);
    const auto size = static_cast<float>(SPEEDBLUR_SIZE);
    r.set_shader(shader_, {ShaderUniform{"resolution", 2, {size, size}},
                           ShaderUniform{"alpha", 1, {static_cast<float>(gl.BlurSpeed), 0}}});
    r.draw_target(image.id(), v.x + v.w / 2 - back.x, v.y + v.h / 2 - back.y, 1, 1, gl.BlurDir,
                  C_WHITE, 1);
    r.reset_shader();
}

void obj_speedblur::draw_sharp(const obj_car& car) {
    if (car.sprite_index == NO_SPRITE) return;
    const double alpha = car.is_player()
                             ? (g().BlurSpeed + SPEEDBLUR_PLAYER_BASE) * SPEEDBLUR_PLAYER_GAIN
                             : car.image_alpha - car.blurlevel;
    const double a = std::clamp(alpha, 0.0, 1.0);
    Draw& d = draw();
    d.sprite_ext(car.sprite_index, car.image_index, car.x, car.y, car.image_xscale,
                 car.image_yscale, car.image_angle, car.image_blend, a);
    if (car.gasar != 0) return;
    for (const Looks& l : looks_)
        if (l.car == car.sprite_index && l.light != NO_SPRITE)
            d.sprite_ext(l.light, car.image_index, car.x, car.y, car.image_xscale, car.image_yscale,
                         car.image_angle, car.image_blend, a);
}

void obj_speedblur::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
    out["image_size"] = SPEEDBLUR_SIZE;
}

}  // namespace sr
