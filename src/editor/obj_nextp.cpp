/*
 * Ties the marker and its two side buttons into one group. The marker owns the buttons through
 * their handles, and they hold its handle to follow it.
 */
#include "editor/obj_nextp.hpp"

#include <nlohmann/json.hpp>

#include "editor/editor_art.hpp"
#include "editor/obj_nextside.hpp"
#include "engine/draw.hpp"
#include "engine/real.hpp"
#include "engine/runtime.hpp"

namespace sr {
namespace {

// The cursor stands over the track and the scenery.
constexpr double CURSOR_DEPTH = -50;

}  // namespace

void obj_nextp::on_create() {
    depth = CURSOR_DEPTH;
    sprite_index = rt().assets().sprite(SPR_EDITOR_NEXTP);
    image_speed = 0;
    left = world().create<obj_nextl>(x, y).id();
    right = world().create<obj_nextr>(x, y).id();
    // The link is set only after creation, so a button's own on_create can't rely on its marker.
    for (Handle h : {left, right})
        if (auto* b = world().get<obj_nextside>(h)) b->marker = id();
}

void obj_nextp::on_destroy() {
    world().destroy(left);
    world().destroy(right);
    left = right = NO_HANDLE;
}

// Hiding the buttons also turns them off, since they ignore taps while not visible.
void obj_nextp::show(bool shown) {
    visible = shown;
    for (Handle h : {left, right})
        if (Instance* b = world().find(h)) b->visible = shown;
}

void obj_nextp::on_step() {
    // A new heading shows on the marker from its next step.
    image_angle = heading;
}

void obj_nextp::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
}

}  // namespace sr
