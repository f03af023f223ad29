#include "race/obj_blur.hpp"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/runtime.hpp"

namespace sr {

namespace {

bool usable_size(double s) {
    return std::isfinite(s) && s >= 1;
}

}  // namespace

void obj_blur::on_create() {
    depth = BLUR_DEPTH;
    const View& v = rt().view();
    // A view without a usable size blurs the frame at its own size.
    if (usable_size(v.w) && usable_size(v.h)) {
        resolution_w = v.w;
        resolution_h = v.h;
    }
    horizontal_ = rt().assets().shader(SHD_GAUSSIAN_HORIZONTAL);
    vertical_ = rt().assets().shader(SHD_GAUSSIAN_VERTICAL);
    image.ensure(rt().renderer(), resolution_w, resolution_h);
}

void obj_blur::on_destroy() {
    image.release();
}

void obj_blur::on_draw_screen() {
    Renderer& r = rt().renderer();
    if (!image.ensure(r, resolution_w, resolution_h)) return;
    const std::vector<ShaderUniform> uniforms{ShaderUniform{
        "resolution", 2, {static_cast<float>(resolution_w), static_cast<float>(resolution_h)}}};
    // The image holds the frame stretched over its whole size, and covers the screen again
    // when drawn back.
    const double w = r.target_width(image.id()), h = r.target_height(image.id());
    r.set_blend(BlendMode::Normal);

    r.target_begin(image.id());
    r.target_clear(C_BLACK, 0);
    r.set_shader(horizontal_, uniforms);
    r.draw_world_frame(0, 0, w / BLUR_FRAME_W, h / BLUR_FRAME_H, 0, C_WHITE, 1);
    r.reset_shader();
    r.target_end();

    r.set_shader(vertical_, uniforms);
    r.draw_target(image.id(), 0, 0, BLUR_FRAME_W / w, BLUR_FRAME_H / h, 0, C_WHITE, 1);
    r.reset_shader();
}

void obj_blur::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
}

}  // namespace sr
