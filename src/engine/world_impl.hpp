/*
 * Ties each class known at compile time to the run-time lists of World. Creating an instance files
 * it in the list of its own class and of each kind or family above it, and passes on a bit mask of
 * the phases the class handles. Queries then walk just the list of the class asked for, and a
 * phase pass walks the list of that phase. Destroyed or deactivated instances can still be in
 * those lists, so both kinds of walk test active() before handing one out.
 */
#pragma once
// Template members of World and KindRegistry (included at the end of world.hpp).
#include <type_traits>

#include "engine/instance.hpp"

namespace sr {
namespace detail {

// The phases a kind takes part in, read off which handlers the class (or a family between it and
// Instance) overrides. A kind that does not override a handler never sees that phase.
template <class T>
constexpr std::uint32_t handled_phases() {
    std::uint32_t m = phase_bit(Phase::Draw);  // the default draw shows the sprite
    if constexpr (std::is_same_v<decltype(&T::on_draw), decltype(&Instance::on_draw)>)
        m |= SPRITE_ONLY_DRAW;
// The type of &T::fn names the class that declares fn, so an inherited handler compares equal to
// Instance's and an overridden one does not. A handler added to Instance needs its own line below,
// or its bit is never set.
#define SR_PHASE_IF(fn, ph) \
    if constexpr (!std::is_same_v<decltype(&T::fn), decltype(&Instance::fn)>) m |= phase_bit(ph);
    SR_PHASE_IF(on_begin_step, Phase::BeginStep)
    SR_PHASE_IF(on_timer, Phase::Timer)
    SR_PHASE_IF(on_touch_pressed, Phase::TouchPressed)
    SR_PHASE_IF(on_touch_held, Phase::TouchHeld)
    SR_PHASE_IF(on_touch_released, Phase::TouchReleased)
    SR_PHASE_IF(on_key_pressed, Phase::KeyPressed)
    SR_PHASE_IF(on_key_released, Phase::KeyReleased)
    SR_PHASE_IF(on_wheel, Phase::Wheel)
    SR_PHASE_IF(on_right_pressed, Phase::RightPressed)
    SR_PHASE_IF(on_step, Phase::Step)
    SR_PHASE_IF(on_draw_screen, Phase::DrawScreen)
    SR_PHASE_IF(on_room_start, Phase::RoomStart)
    SR_PHASE_IF(on_room_end, Phase::RoomEnd)
    SR_PHASE_IF(on_game_start, Phase::GameStart)
    SR_PHASE_IF(on_game_end, Phase::GameEnd)
    SR_PHASE_IF(on_network, Phase::Network)
#undef SR_PHASE_IF
    return m;
}

}  // namespace detail

template <class T>
void KindRegistry::add() {
    // Registering a second class under the same name replaces the first factory.
    factories_[std::string(T::kName)] = [](World& w, double x, double y) -> Instance& {
        return w.create<T>(x, y);
    };
}

template <class F>
void World::for_phase(Phase p, F&& fn) {
    auto& list = phase_lists_[static_cast<std::size_t>(p)];
    // The count is taken once and entries are read by index, because fn may create instances,
    // which can append to this list and move its storage.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Instance* inst = list[i];
        if (inst->active()) fn(*inst);
    }
}

template <class T>
std::size_t World::slot_index() const {
    // The size before the append is the new slot's index: with two slots held, a new class gets 2
    // and emplace_back makes slots_[2]. A query for a class never created also lands here and gets
    // an empty list.
    auto [it, fresh] = slot_of_.try_emplace(std::type_index(typeid(T)), slots_.size());
    if (fresh) slots_.emplace_back();
    return it->second;
}

template <class T>
std::size_t World::slot_index() {
    return static_cast<const World*>(this)->slot_index<T>();
}

namespace detail {
template <class T>
constexpr bool is_kind() {
    // Self can be inherited, so finding it is not enough: it must name T itself, or a plain
    // subclass would pass for the kind it derives from.
    if constexpr (requires { typename T::Self; })
        return std::is_same_v<typename T::Self, T>;
    else
        return false;
}
}  // namespace detail

// Climbs through Parent until Instance ends the recursion, appending the same pointer to the list
// of each kind on the way.
template <class T>
void World::index_into(Instance* p) {
    if constexpr (std::is_same_v<T, Instance>) {
        slots_[slot_index<T>()].push_back(p);
    } else if constexpr (detail::is_kind<T>()) {
        slots_[slot_index<T>()].push_back(p);
        index_into<typename T::Parent>(p);
    } else {
        // A base of kinds that is no kind or family of its own has no list of its own.
        static_assert(std::is_same_v<typename T::KindsBase, T>,
                      "every kind derives from Kind<itself, Base>");
        index_into<typename T::Parent>(p);
    }
}

template <class T>
T& World::create(double x, double y) {
    static_assert(std::is_base_of_v<Instance, T>);
    auto owned = std::make_unique<T>();
    T* p = owned.get();
    // The lists are filled first, so they already hold the instance while adopt_and_create runs.
    index_into<T>(p);
    adopt_and_create(std::move(owned), detail::handled_phases<T>(), x, y);
    return *p;
}

template <class T>
T* World::get(Handle h) const {
    Instance* p = find(h);
    if constexpr (std::is_same_v<T, Instance>)
        return p;
    else
        return p ? dynamic_cast<T*>(p) : nullptr;
}

template <class T>
class World::Range {
public:
    class iterator {
    public:
        iterator(const std::vector<Instance*>* v, std::size_t i, std::size_t n) : v_(v), i_(i), n_(n) {
            skip();
        }
        // The cast needs no run-time check, since index_into puts only a T or a subclass of T in
        // this list.
        T& operator*() const { return static_cast<T&>(*(*v_)[i_]); }
        T* operator->() const { return &**this; }
        iterator& operator++() {
            ++i_;
            skip();
            return *this;
        }
        bool operator==(const iterator& o) const { return i_ == o.i_; }
        bool operator!=(const iterator& o) const { return i_ != o.i_; }

    private:
        // With three entries and the second inactive, the index goes 0, 2, 3, and 3 is the end.
        void skip() {
            while (i_ < n_ && !(*v_)[i_]->active()) ++i_;
        }
        const std::vector<Instance*>* v_;
        std::size_t i_, n_;
    };
    Range(const std::vector<Instance*>* v) : v_(v), n_(v->size()) {}
    iterator begin() const { return iterator(v_, 0, n_); }
    iterator end() const { return iterator(v_, n_, n_); }
    bool empty() const { return begin() == end(); }
    std::size_t size() const {
        std::size_t c = 0;
        for (auto it = begin(); it != end(); ++it) ++c;
        return c;
    }
    // The instances as a list, for callers that change the world while walking it.
    std::vector<T*> list() const {
        // Holds the instances active now; one may be destroyed before the caller reaches it, so
        // test active() during the walk.
        std::vector<T*> out;
        for (auto& t : *this) out.push_back(&t);
        return out;
    }

private:
    const std::vector<Instance*>* v_;
    std::size_t n_;
};

template <class T>
World::Range<T> World::each() const {
    return Range<T>(&slots_[slot_index<T>()]);
}

template <class T>
T* World::first() const {
    auto r = each<T>();
    auto it = r.begin();
    return it == r.end() ? nullptr : &*it;
}

template <class T>
std::size_t World::count() const {
    return each<T>().size();
}

}  // namespace sr
