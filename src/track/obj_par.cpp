#include "track/obj_par.hpp"

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/collision.hpp"
#include "engine/real.hpp"
#include "engine/runtime.hpp"
#include "track/obj_bitar.hpp"
#include "track/track_constants.hpp"

namespace sr {
namespace {

// Which piece kinds lend their frame to the probe. Every probe takes its piece's collision shape
// (the picture's mask, or the separate mask the piece carries, as the turns do), rotation and
// scales; the one-unit straight and the turns also hand over the frame they show.
struct ProbeFrameRule {
    std::string_view kind;
    bool takes_frame;
};
constexpr std::array<ProbeFrameRule, 16> kProbeFrames{{
    {"obj_rak1", true},
    {"obj_rak2", false},
    {"obj_rak3", false},
    {"obj_rak4", false},
    {"obj_rak5", false},
    {"obj_grid1", false},
    {"obj_grid2", false},
    {"obj_switch1", false},
    {"obj_switch2", false},
    {"obj_switch3", false},
    {"obj_turn1", true},
    {"obj_turn2", true},
    {"obj_turn3", true},
    {"obj_turn4", true},
    {"obj_turn5", true},
    {"obj_turn6", true},
}};

bool takes_frame(std::string_view kind) {
    for (const ProbeFrameRule& r : kProbeFrames)
        if (r.kind == kind) return r.takes_frame;
    return true;  // a kind not in the list: a full copy of its shape
}

}  // namespace

void obj_par::on_create() {
    tabort = 0;
    image_speed = 0;  // the frame is held
    visible = false;  // it shows nothing the piece does not show
    set_timer(0, 1);
    on_collision_with<obj_bitar>([this](obj_bitar& other) { touches_piece(other); });
}

void obj_par::copy_shape(const obj_bitar& p) {
    piece = p.id();
    sprite_index = p.sprite_index;
    mask_index = p.mask_index;
    image_angle = p.image_angle;
    image_xscale = p.image_xscale;
    image_yscale = p.image_yscale;
    image_index = takes_frame(p.kind_name()) ? p.image_index : 0;
}

void obj_par::touches_piece(const obj_bitar& other) {
    // The probe's own piece lies under it by construction and never counts against it; any other
    // piece does, the one it attaches to included.
    if (other.id() == piece) return;
    tabort = 1;
}

bool obj_par::outside_build_area() const {
    const Box b = instance_box(rt().assets(), *this);
    const RoomDef& room = world().room();
    return real_lt(b.left, BUILD_MARGIN_X) || real_gt(b.right, room.width - BUILD_MARGIN_X) ||
           real_lt(b.top, BUILD_MARGIN_Y) || real_gt(b.bottom, room.height - BUILD_MARGIN_Y);
}

void obj_par::on_timer(int n) {
    if (n == 0) {
        // A probe whose piece has gone (taken back or cleared before its verdict) ends quietly.
        if (piece != NO_HANDLE && !world().alive(piece)) {
            world().destroy(*this);
            return;
        }
        if (outside_build_area()) tabort = 1;
        // The piece's verdict in this step destroys the probe; should it never come, the probe
        // goes by itself one step later.
        set_timer(1, 1);
    } else if (n == 1) {
        world().destroy(*this);
    }
}

void obj_par::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
}

}  // namespace sr
