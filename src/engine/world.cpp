/*
 * Keeps the game's instances, rooms and tiles, and runs the phases over them. owned_ holds the
 * instances in creation order, while the handle map, slots, phase lists, colliders and draw list
 * hold bare pointers to them. Destroying therefore has two stages: destroy marks an instance and
 * runs its handler, and collect later purges those lists and frees it. Timers wait in buckets
 * keyed by step. A room change asked for by goto_room waits for end_step.
 */
#include "engine/world.hpp"

#include <algorithm>

#include "engine/collision.hpp"
#include "engine/real.hpp"
#include "engine/runtime.hpp"

namespace sr {

// ---------------------------------------------------------------- KindRegistry

const KindRegistry::Factory* KindRegistry::find(std::string_view name) const {
    auto it = factories_.find(std::string(name));
    return it == factories_.end() ? nullptr : &it->second;
}

std::vector<std::string> KindRegistry::names() const {
    std::vector<std::string> out;
    out.reserve(factories_.size());
    for (const auto& [name, f] : factories_) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

// ---------------------------------------------------------------- World

World::World(Runtime& rt) : rt_(rt) {}

World::~World() {
    // Instances go without their destroy handlers: the game is over and the services they would
    // talk to may already be gone.
    owned_.clear();
}

Instance& World::adopt_and_create(std::unique_ptr<Instance> owned, std::uint32_t phases, double x,
                                  double y) {
    // Handle, position and phase lists are set before on_create, so that handler can already look
    // the instance up or destroy it. The low bits of phases pick the lists: 0b101 adds it to lists
    // 0 and 2.
    Instance* p = owned.get();
    p->rt_ = &rt_;
    p->id_ = next_handle_++;
    p->phases_ = phases;
    p->x = p->xprevious = p->xstart = x;
    p->y = p->yprevious = p->ystart = y;
    by_handle_[p->id_] = p;
    ++named_count_[p->kind_name()];
    owned_.push_back(std::move(owned));
    for (std::size_t i = 0; i < PHASES; ++i)
        if (phases & (1u << i)) phase_lists_[i].push_back(p);
    draw_dirty_ = true;
    p->on_create();
    return *p;
}

Instance* World::create_by_name(std::string_view kind, double x, double y) {
    const KindRegistry::Factory* f = kinds_.find(kind);
    if (!f) return nullptr;
    return &(*f)(*this, x, y);
}

void World::destroy(Instance& inst) {
    // dead_ is set before on_destroy, so a handler that destroys its own instance again returns at
    // once. The memory stays until collect, so pointers held by a running phase remain valid.
    if (inst.dead_) return;
    inst.dead_ = true;
    any_dead_ = true;
    draw_dirty_ = true;
    inst.on_destroy();
}

void World::destroy(Handle h) {
    auto it = by_handle_.find(h);
    if (it != by_handle_.end()) destroy(*it->second);
}

void World::destroy_all() {
    // Walk by index: destroy handlers may create instances, which are destroyed in turn.
    for (std::size_t i = 0; i < owned_.size(); ++i) destroy(*owned_[i]);
}

Instance* World::find(Handle h) const {
    if (h == 0) return nullptr;
    auto it = by_handle_.find(h);
    if (it == by_handle_.end() || !it->second->active()) return nullptr;
    return it->second;
}

// Looks at dead_ alone, so a deactivated instance counts as alive, while find goes by active().
bool World::alive(Handle h) const {
    auto it = by_handle_.find(h);
    return it != by_handle_.end() && !it->second->dead_;
}

Instance* World::first_named(std::string_view kind) const {
    // The count spares a scan when no such kind exists. It includes destroyed instances until
    // collect, so the scan can still find nothing.
    auto it = named_count_.find(kind);
    if (it == named_count_.end() || it->second == 0) return nullptr;
    for (const auto& p : owned_)
        if (p->active() && p->kind_name() == kind) return p.get();
    return nullptr;
}

std::vector<Instance*> World::all_instances() const {
    std::vector<Instance*> out;
    out.reserve(owned_.size());
    for (const auto& p : owned_)
        if (!p->dead_) out.push_back(p.get());
    return out;
}

// ---------------------------------------------------------------- deactivation

void World::deactivate(Instance& inst) {
    if (inst.dead_ || inst.deactivated_) return;
    // timer_at_ switches from an absolute step to steps left: at step 100, a timer due at 130
    // becomes 30. One due this very step would give 0 and is raised to 1.
    inst.deactivated_ = true;
    // Timers keep their remaining steps while the instance sleeps.
    for (auto& t : inst.timer_at_)
        if (t >= 0) t = std::max<std::int64_t>(t - step_, 1);
    draw_dirty_ = true;
}

void World::activate(Instance& inst) {
    if (inst.dead_ || !inst.deactivated_) return;
    inst.deactivated_ = false;
    for (auto& t : inst.timer_at_)
        if (t >= 0) {
            // Back to an absolute step: 30 left, woken at step 500, gives 530. It needs a new
            // bucket entry, as the old one is filed under the former step.
            t += step_;
            note_timer_set(inst, t);
        }
    draw_dirty_ = true;
}

void World::deactivate_slot(std::size_t slot) {
    for (Instance* p : slots_[slot]) deactivate(*p);
}

void World::activate_slot(std::size_t slot) {
    for (Instance* p : slots_[slot]) activate(*p);
}

void World::deactivate_all(const Instance* except) {
    for (const auto& p : owned_)
        if (p.get() != except) deactivate(*p);
}

void World::activate_region(double left, double top, double width, double height) {
    const Box region{left, top, left + width, top + height};
    for (const auto& p : owned_) {
        if (p->dead_ || !p->deactivated_) continue;
        if (instance_box(rt_.assets(), *p).overlaps(region)) activate(*p);
    }
}

// ---------------------------------------------------------------- rooms and tiles

void World::add_room(RoomDef def) {
    for (auto& r : rooms_)
        if (r.name == def.name) {
            r = std::move(def);
            return;
        }
    rooms_.push_back(std::move(def));
}

const RoomDef* World::find_room(std::string_view name) const {
    for (const auto& r : rooms_)
        if (r.name == name) return &r;
    return nullptr;
}

void World::goto_room(std::string_view name) { pending_room_ = std::string(name); }

std::uint64_t World::add_tile(Tile t) {
    t.id = next_tile_++;
    // Kept deepest first, in the order they were added within a depth: the order they are drawn.
    const auto at = std::upper_bound(tiles_.begin(), tiles_.end(), t.depth,
                                     [](double depth, const Tile& o) { return depth > o.depth; });
    // With depths 20, 10, 10, 5, a new tile of depth 10 goes before the 5.
    tiles_.insert(at, t);
    return t.id;
}

void World::remove_tile(std::uint64_t id) {
    tiles_.erase(std::remove_if(tiles_.begin(), tiles_.end(),
                                [id](const Tile& t) { return t.id == id; }),
                 tiles_.end());
}

void World::enter_room(const RoomDef& def) {
    room_ = def;
    ground_ = def.ground;
    // Tiles and view are reset before the contents are created, so what create handlers add or set
    // survives. Contents of an unregistered kind are skipped.
    tiles_.clear();
    View& v = rt_.view();
    v = View{};
    for (const auto& c : def.contents) create_by_name(c.kind, c.x, c.y);
}

void World::start(std::string_view first_room) {
    const RoomDef* def = find_room(first_room);
    if (def) enter_room(*def);
    for_phase(Phase::GameStart, [](Instance& i) { i.on_game_start(); });
    for_phase(Phase::RoomStart, [](Instance& i) { i.on_room_start(); });
}

void World::change_room() {
    const RoomDef* def = find_room(pending_room_);
    // Cleared before any handler runs, so a goto_room made from a room-end, create or room-start
    // handler is kept for the next end_step. An unknown name drops the request and the game stays
    // in its room.
    pending_room_.clear();
    if (!def) return;
    for_phase(Phase::RoomEnd, [](Instance& i) { i.on_room_end(); });
    // Non-persistent instances leave with the room; deactivated ones too.
    for (const auto& p : owned_)
        if (!p->persistent && !p->dead_) {
            // Set directly rather than through destroy, so on_destroy does not run for instances
            // that leave this way.
            p->dead_ = true;
            any_dead_ = true;
        }
    collect();
    enter_room(*def);
    for_phase(Phase::RoomStart, [](Instance& i) { i.on_room_start(); });
}

void World::end_game() {
    for_phase(Phase::GameEnd, [](Instance& i) { i.on_game_end(); });
}

// ---------------------------------------------------------------- phases

void World::note_previous_positions() {
    for (const auto& p : owned_) {
        p->xprevious = p->x;
        p->yprevious = p->y;
    }
}

void World::note_timer_set(Instance& inst, std::int64_t at) {
    // Files a handle rather than a pointer, as the instance may be freed before that step comes.
    // Setting the timer again leaves the old entry, which run_timers ignores because timer_at_ no
    // longer matches.
    timer_buckets_[at].push_back(inst.id_);
}

void World::run_timers() {
    auto bucket = timer_buckets_.find(step_);
    if (bucket == timer_buckets_.end()) return;
    std::vector<Handle> handles = std::move(bucket->second);
    timer_buckets_.erase(bucket);
    // Creation order; a timer set twice for the same step is one entry.
    std::sort(handles.begin(), handles.end());
    handles.erase(std::unique(handles.begin(), handles.end()), handles.end());
    // Nothing set during this phase can fire in it (a timer set to n fires n steps later), so the
    // instances due now are known before the first timer runs.
    due_.clear();
    for (Handle h : handles) {
        auto it = by_handle_.find(h);
        if (it != by_handle_.end() && it->second->active()) due_.push_back(it->second);
    }
    // The timer number is the outer loop: if A has timers 0 and 1 due and B has timer 0, with A
    // created first, the order is A0, B0, A1.
    for (int t = 0; t < TIMERS; ++t) {
        for (Instance* inst : due_) {
            if (!inst->active()) continue;
            auto& at = inst->timer_at_[t];
            if (at == step_) {
                // Cleared before the handler, which may set the same timer again; clearing
                // afterwards would wipe the new value.
                at = -1;
                inst->on_timer(t);
            }
        }
    }
}

void World::run_motion() {
    for (const auto& up : owned_) {
        Instance& p = *up;
        if (!p.active()) continue;
        if (p.speed != 0) {
            p.x += lengthdir_x(p.speed, p.direction);
            p.y += lengthdir_y(p.speed, p.direction);
        }
        if (p.image_speed != 0) {
            p.image_index += p.image_speed;
            const int n = p.image_number();
            // With 4 frames, 4.25 wraps to 0.25 and -0.25 to 3.75. A count of 0 leaves the index
            // alone, avoiding a modulo by zero.
            if (n > 0 && (p.image_index >= n || p.image_index < 0))
                p.image_index = fmod_floor(p.image_index, n);
        }
    }
}

void World::run_collisions() {
    // Fixed up front: colliders added by handlers wait for the next step to act as self. Indexing
    // still works if such an addition reallocates the vector.
    const std::size_t n = colliders_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Instance* self = colliders_[i];
        if (!self->active()) continue;
        for (std::size_t k = 0; k < self->collisions_.size(); ++k) {
            const std::size_t slot = self->collisions_[k].slot;
            const auto members = slots_[slot];  // copy: handlers may create instances
            for (Instance* other : members) {
                if (other == self || !other->active()) continue;
                if (!self->active()) break;
                if (instances_meet(rt_.assets(), *self, *other))
                    self->collisions_[k].handler(*other);
            }
        }
    }
}

const std::vector<Instance*>& World::draw_order() {
    auto& list = phase_lists_[static_cast<std::size_t>(Phase::Draw)];
    // The scan below catches depths changed without draw_dirty_ being set: 10, 5, 5 turned into
    // 10, 20, 5 forces a rebuild. The stable sort then keeps creation order within a depth.
    bool order_ok = !draw_dirty_ && draw_list_.size() <= list.size();
    if (order_ok) {
        for (std::size_t i = 1; i < draw_list_.size(); ++i)
            if (draw_list_[i - 1]->depth < draw_list_[i]->depth) {
                order_ok = false;
                break;
            }
    }
    if (!order_ok) {
        draw_list_.clear();
        for (Instance* p : list)
            if (p->active()) draw_list_.push_back(p);
        std::stable_sort(draw_list_.begin(), draw_list_.end(),
                         [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
        draw_dirty_ = false;
    }
    return draw_list_;
}

void World::collect() {
    if (!any_dead_) return;
    any_dead_ = false;
    auto dead = [](const Instance* p) { return p->dead_; };
    // The pointer lists are purged before owned_, because the test reads dead_ through the pointer
    // and would otherwise touch freed memory. remove_if keeps the survivors in creation order.
    for (auto& s : slots_) s.erase(std::remove_if(s.begin(), s.end(), dead), s.end());
    for (auto& l : phase_lists_) l.erase(std::remove_if(l.begin(), l.end(), dead), l.end());
    colliders_.erase(std::remove_if(colliders_.begin(), colliders_.end(), dead), colliders_.end());
    draw_list_.clear();
    draw_dirty_ = true;
    for (const auto& p : owned_)
        if (p->dead_) {
            by_handle_.erase(p->id_);
            --named_count_[p->kind_name()];
        }
    owned_.erase(std::remove_if(owned_.begin(), owned_.end(),
                                [](const std::unique_ptr<Instance>& p) { return p->dead_; }),
                 owned_.end());
}

void World::end_step() {
    // Runs after the step's phases, when none of their loops still holds pointers to the instances
    // freed here.
    collect();
    if (!pending_room_.empty()) change_room();
}

}  // namespace sr
