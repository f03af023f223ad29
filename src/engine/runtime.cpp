/*
 * Runs a game one step at a time: network events, input, the world's phases and particles change
 * the state, then the view follows and the result is drawn. Instances live in World, which hands
 * them phase by phase to the callbacks given here. Drawing merges instances, tiles and particle
 * systems, each already sorted by depth. step does nothing before start or after end, and
 * instances destroyed during a step stay allocated until World::end_step.
 */
#include "engine/runtime.hpp"

#include <algorithm>
#include <cmath>

#include "engine/instance.hpp"

namespace sr {

// world_ receives a runtime whose later members, such as input_ and view_, are not built yet;
// World's constructor stores the reference without using it.
Runtime::Runtime(Platform& platform, Assets& assets)
    : platform_(platform),
      assets_(assets),
      world_(*this),
      draw_(*platform.renderer, assets_) {}

Runtime::~Runtime() = default;

void Runtime::start(std::string_view first_room) {
    if (started_) return;
    started_ = true;
    world_.start(first_room);
}

// Particles own a separate generator, so emitting them does not shift the sequence random_ gives
// the game. With a fixed seed, the xor keeps the two seeds different.
void Runtime::seed_random() {
    if (fixed_seed) {
        random_.seed(*fixed_seed);
        particles_.reseed(*fixed_seed ^ 0x5bd1e995u);
    } else {
        random_.seed_from_clock();
        particles_.reseed(random_.bits());
    }
}

void Runtime::deliver_network(const NetEvent& ev) {
    world_.for_phase(Phase::Network, [&](Instance& i) { i.on_network(ev); });
}

void Runtime::step() {
    if (!started_ || ended_) return;

    // Between steps: one network event per message.
    net_events_.clear();
    platform_.net->poll(net_events_);
    for (const NetEvent& ev : net_events_) deliver_network(ev);

    world_.begin_step();
    const RawInput raw = platform_.input->poll(world_.step_number());
    input_.begin_step(raw, view_.x, view_.y, view_.w, view_.h);

    world_.note_previous_positions();
    world_.for_phase(Phase::BeginStep, [](Instance& i) { i.on_begin_step(); });
    world_.run_timers();
    dispatch_input();
    world_.for_phase(Phase::Step, [](Instance& i) { i.on_step(); });
    world_.run_motion();
    particles_.update();
    world_.run_collisions();

    // Comes after motion and collisions, so the view uses the position about to be drawn. find
    // gives null for an instance that is gone or not active, and the view then stays where it is.
    if (view_.follow != NO_HANDLE) {
        if (Instance* f = world_.find(view_.follow))
            view_.follow_point(f->x, f->y, world_.room().width, world_.room().height);
    }

    if (draw_enabled) {
        draw_.reset_pen();
        renderer().begin_frame();
        draw_world();
        draw_screen();
        renderer().end_frame();
    }
    audio().update();
    world_.end_step();
}

void Runtime::end() {
    if (!started_ || ended_) return;
    world_.end_game();
    world_.destroy_all();
    ended_ = true;
}

void Runtime::dispatch_input() {
    // Creation order, then the handlers that ask to come last (the message box).
    auto dispatch = [this](Phase p, auto&& fn) {
        // Pointers can be held here because an instance destroyed by an earlier handler is not
        // freed before end_step; the active() test below skips it.
        std::vector<Instance*> last;
        world_.for_phase(p, [&](Instance& i) {
            if (i.input_last())
                last.push_back(&i);
            else
                fn(i);
        });
        for (Instance* i : last)
            if (i->active()) fn(*i);
    };

    for (const KeyEvent& e : input_.key_events()) {
        if (e.pressed) {
            dispatch(Phase::KeyPressed, [&](Instance& i) {
                KeyPress kp{e.key, &input_};
                i.on_key_pressed(kp);
            });
        } else {
            dispatch(Phase::KeyReleased, [&](Instance& i) { i.on_key_released(e.key); });
        }
    }
    for (int t = 0; t < TOUCH_POINTS; ++t) {
        const TouchPoint& tp = input_.touch(t);
        TouchEvent ev{t, tp.x, tp.y, tp.wx, tp.wy, &input_};
        // The flags are tested separately: a touch with both pressed and released set in one step
        // gets both events, pressed first.
        if (tp.pressed) dispatch(Phase::TouchPressed, [&](Instance& i) { i.on_touch_pressed(ev); });
        if (tp.held) dispatch(Phase::TouchHeld, [&](Instance& i) { i.on_touch_held(ev); });
        if (tp.released)
            dispatch(Phase::TouchReleased, [&](Instance& i) { i.on_touch_released(ev); });
    }
    if (input_.wheel() != 0) {
        const int w = input_.wheel();
        dispatch(Phase::Wheel, [&](Instance& i) { i.on_wheel(w); });
    }
    if (input_.right_pressed()) {
        // At the point under the mouse, which need not be where the last touch was lifted.
        const TouchPoint& tp = input_.pointer();
        dispatch(Phase::RightPressed, [&](Instance& i) { i.on_right_pressed(tp.wx, tp.wy); });
    }
}

namespace {

// Could the instance's sprite, at any rotation, show in the view? Its frame's farthest corner from
// the origin, scaled, bounds it; true when that cannot be told (no sprite, values not finite).
bool sprite_in_view(const Assets& assets, const Instance& inst, const View& view) {
    const SpriteInfo* info = assets.sprite_info(inst.sprite_index);
    if (!info) return true;
    // With the view at x 0 and the instance at x -50, a reach of 61 gives 11 >= 0 and passes; a
    // reach of 40 gives -10 and fails.
    const double reach = info->reach(inst.image_xscale, inst.image_yscale) + 1;
    if (!std::isfinite(reach) || !std::isfinite(inst.x) || !std::isfinite(inst.y)) return true;
    return inst.x + reach >= view.x && inst.x - reach <= view.x + view.w &&
           inst.y + reach >= view.y && inst.y - reach <= view.y + view.h;
}

// Does any of the tile lie in the view? (Its scales may be negative: mirrored tiles.)
bool tile_in_view(const Tile& t, const View& view) {
    // A mirrored tile at x 100, 32 wide with xscale -1, has x2 = 68, so the ends are sorted into l
    // = 68 and r = 100.
    const double x2 = t.x + t.width * t.xscale, y2 = t.y + t.height * t.yscale;
    const double l = std::min(t.x, x2), r = std::max(t.x, x2);
    const double top = std::min(t.y, y2), bottom = std::max(t.y, y2);
    if (!std::isfinite(l + r + top + bottom)) return true;
    return r >= view.x && l <= view.x + view.w && bottom >= view.y && top <= view.y + view.h;
}

}  // namespace

void Runtime::draw_world() {
    const RoomDef& room = world_.room();
    renderer().begin_world(view_.x, view_.y, view_.w, view_.h, room.background_color);
    if (!world_.ground().empty()) {
        const SpriteId g = assets_.sprite(world_.ground());
        if (g >= 0) renderer().draw_tiled(g, 0, 0, room.width, room.height, C_WHITE, 1);
    }

    // Instances, tiles and particle systems, deepest first.
    const auto& insts = world_.draw_order();
    const std::vector<Tile>& tiles = world_.tiles();  // deepest first
    const std::vector<PartSystemId> systems = particles_.systems_by_depth();

    std::size_t i = 0, t = 0, s = 0;
    while (i < insts.size() || t < tiles.size() || s < systems.size()) {
        // An exhausted list stands at -1e300, below any usable depth, so the others win. On equal
        // depths a tile goes first, then a system, then an instance: with all three at 10, the
        // instance ends up on top.
        const double di = i < insts.size() ? insts[i]->depth : -1e300;
        const double dt = t < tiles.size() ? tiles[t].depth : -1e300;
        const double ds = s < systems.size() ? particles_.system_depth_of(systems[s]) : -1e300;
        if (t < tiles.size() && dt >= di && dt >= ds) {
            const Tile& tile = tiles[t++];
            if (!tile_in_view(tile, view_)) continue;
            draw_.sprite_part(tile.background, 0, tile.left, tile.top, tile.width, tile.height,
                              tile.x, tile.y, tile.xscale, tile.yscale, tile.blend, tile.alpha);
        } else if (s < systems.size() && ds >= di) {
            particles_.draw(systems[s++], draw_);
        } else {
            Instance* inst = insts[i++];
            if (!inst->active() || !inst->visible) continue;
            if ((inst->phases_ & SPRITE_ONLY_DRAW) && !sprite_in_view(assets_, *inst, view_))
                continue;
            inst->on_draw();
        }
    }
}

void Runtime::draw_screen() {
    renderer().begin_screen();
    // draw_order holds members of the Draw phase, so an instance needs that phase too for
    // on_draw_screen to run.
    for (Instance* inst : world_.draw_order()) {
        if (!inst->active() || !inst->visible) continue;
        if (inst->phases_ & phase_bit(Phase::DrawScreen)) inst->on_draw_screen();
    }
}

}  // namespace sr
