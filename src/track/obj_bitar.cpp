#include "track/obj_bitar.hpp"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/runtime.hpp"
#include "engine/world.hpp"
#include "track/track_game.hpp"
#include "track/trackside.hpp"

namespace sr {
namespace {

constexpr int TIMER_SET_UP = 0;
constexpr int TIMER_VERDICT = 1;

// The picture of a piece kind: "spr_" + its name without "obj_" (obj_turn2 shows spr_turn2).
std::string sprite_name_of(std::string_view kind) {
    constexpr std::string_view prefix = "obj_";
    if (kind.substr(0, prefix.size()) != prefix) return {};
    return "spr_" + std::string(kind.substr(prefix.size()));
}

}  // namespace

void obj_bitar::on_create() {
    index = piece_code();
    way = "r";
    grad = 0;
    ril = 0;
    antal_kerbs = KERBS_NONE;
    draw_ready = 0;
    depth = PIECE_DEPTH;
    image_speed = 0;  // a piece's picture never animates
    const std::string sprite = sprite_name_of(kind_name());
    if (!sprite.empty()) {
        sprite_index = rt().assets().sprite(sprite);
        if (has_mask_picture()) mask_index = rt().assets().sprite(sprite + "_mask");
    }

    // Laid by hand: the editor is there and no file is being read.
    const bool by_hand = world().first_named("Track_maker") != nullptr && g().Loading == 0;
    doit = by_hand && makes_probe() ? 1 : 0;
    if (by_hand && takes_editor_kerbs()) antal_kerbs = g().kerbs;
    create_defaults();

    set_timer(TIMER_SET_UP, 1);
    set_timer(TIMER_VERDICT, 2);
}

void obj_bitar::on_timer(int n) {
    if (n == TIMER_SET_UP)
        set_up();
    else if (n == TIMER_VERDICT)
        verdict();
}

void obj_bitar::note_made(Handle h) {
    if (h == NO_HANDLE) return;
    for (Handle& slot : made_)
        if (slot == NO_HANDLE) {
            slot = h;
            return;
        }
}

void obj_bitar::set_up() {
    build_rows();
    draw_ready = 1;
    // The handles are this set-up's own results: whatever they held before was not made here.
    par = temp = ost = ost2 = NO_HANDLE;
    if (doit == 1) {
        probe_ = make_probe(*this);
        par = probe_;
    }
    if (has_rail() && (g().rail == 1 || ril == 1)) {
        ril = 1;
        make_rail(*this);
        note_made(temp);
    }
    if (has_kerbs() && antal_kerbs > KERBS_NONE) {
        make_kerbs(*this);
        note_made(ost);
        note_made(ost2);
    }
}

void obj_bitar::verdict() {
    if (doit == 1 && probe_ != NO_HANDLE && probe_rejects(world(), probe_)) {
        // The editor takes back this piece (it names itself, so the command acts on the lane it
        // was laid in even if the editor has moved on to another lane).
        g().next_piece = NEXT_PIECE_REMOVE;
        g().next_piece_target = id();
    }
    // Either way the probe goes; one that is already gone is simply not there.
    if (probe_ != NO_HANDLE) world().destroy(probe_);
    probe_ = NO_HANDLE;
    par = NO_HANDLE;
}

void obj_bitar::on_destroy() {
    if (probe_ != NO_HANDLE) world().destroy(probe_);
    probe_ = NO_HANDLE;
    for (Handle& h : made_) {
        if (h != NO_HANDLE) world().destroy(h);
        h = NO_HANDLE;
    }
}

void obj_bitar::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
    out["draw"] = draw_ready;
}

}  // namespace sr
