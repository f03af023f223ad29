#pragma once
// World: the instances of the running game, their kinds and families, rooms, tiles and the order in
// which the phases of a step reach them.
#include <array>
#include <deque>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/color.hpp"

namespace sr {

class Instance;
class Runtime;
using Handle = std::uint64_t;
using SpriteId = int;

// The phases (and input events) an instance can take part in. Which ones a kind handles is read
// off its class at compile time, so a kind without a step handler costs nothing in the step phase.
enum class Phase : std::uint8_t {
    BeginStep,
    Timer,
    TouchPressed,
    TouchHeld,
    TouchReleased,
    KeyPressed,
    KeyReleased,
    Wheel,
    RightPressed,
    Step,
    Draw,
    DrawScreen,
    RoomStart,
    RoomEnd,
    GameStart,
    GameEnd,
    Network,
    Count
};
inline constexpr std::size_t PHASES = static_cast<std::size_t>(Phase::Count);
constexpr std::uint32_t phase_bit(Phase p) { return 1u << static_cast<unsigned>(p); }
// Beside the phases: the kind draws with the default draw (its sprite and nothing else), so the
// world's drawing may leave it out while its sprite lies outside the view.
inline constexpr std::uint32_t SPRITE_ONLY_DRAW = 1u << 31;
static_assert(PHASES < 31);

// A room: its size, its ground and what it holds when it is entered.
struct RoomDef {
    std::string name;
    double width = 800, height = 480;
    Color background_color = C_BLACK;
    std::string ground;  // background picture tiled over the room ("" for none)
    struct Content {
        std::string kind;
        double x = 0, y = 0;
    };
    std::vector<Content> contents;
};

// A tile: a part of a background strip drawn in the world at a depth.
struct Tile {
    std::uint64_t id = 0;
    SpriteId background = -1;
    double left = 0, top = 0, width = 0, height = 0;  // source rectangle in the strip
    double x = 0, y = 0;                              // top-left corner in the world
    double depth = 0;
    double xscale = 1, yscale = 1;
    Color blend = C_WHITE;
    double alpha = 1;
};

// Factories of kinds by name, so the track file and "bak"+name lookups can make instances of a
// kind named in text.
class KindRegistry {
public:
    using Factory = std::function<Instance&(class World&, double, double)>;
    template <class T>
    void add();
    bool has(std::string_view name) const { return factories_.count(std::string(name)) > 0; }
    const Factory* find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::unordered_map<std::string, Factory> factories_;
};

class World {
public:
    explicit World(Runtime& rt);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Runtime& rt() const { return rt_; }
    KindRegistry& kinds() { return kinds_; }
    // The step being run (1 for the first; 0 before the first step, at game start).
    std::int64_t step_number() const { return step_; }

    // ---- creation and destruction ----
    // Creates an instance of T at (x, y); its create handler has run when this returns.
    template <class T>
    T& create(double x, double y);
    // Creates an instance of the kind named in text; nullptr when no such kind is registered.
    Instance* create_by_name(std::string_view kind, double x, double y);
    // Runs the destroy handler at once; from then on the instance takes part in nothing and is
    // freed after the step. Destroying a destroyed instance does nothing.
    void destroy(Instance& inst);
    void destroy(Handle h);
    // Destroys every instance, persistent ones too (their destroy handlers run).
    void destroy_all();

    // ---- lookup ----
    // An existing, active instance with this handle, or nullptr.
    Instance* find(Handle h) const;
    template <class T>
    T* get(Handle h) const;
    bool exists(Handle h) const { return find(h) != nullptr; }
    // True while an instance with this handle is alive, deactivated or not.
    bool alive(Handle h) const;

    template <class T>
    class Range;
    // Active instances of kind or family T in creation order. Instances created while iterating
    // are not visited; destroyed ones are skipped.
    template <class T>
    Range<T> each() const;
    template <class T>
    T* first() const;
    template <class T>
    std::size_t count() const;
    // The first active instance whose kind is named so (for kinds this code cannot name as a
    // type, e.g. a controller of a part of the game built elsewhere); nullptr when none.
    Instance* first_named(std::string_view kind) const;
    // Every alive instance, active or not, in creation order.
    std::vector<Instance*> all_instances() const;

    // ---- deactivation: a deactivated instance takes part in nothing until activated again and
    // keeps its timers' remaining steps ----
    template <class T>
    void deactivate_kind() {
        deactivate_slot(slot_index<T>());
    }
    template <class T>
    void activate_kind() {
        activate_slot(slot_index<T>());
    }
    void deactivate_all(const Instance* except = nullptr);
    // Activates deactivated instances whose bounding box meets the rectangle.
    void activate_region(double left, double top, double width, double height);
    void deactivate(Instance& inst);
    void activate(Instance& inst);

    // ---- rooms ----
    void add_room(RoomDef def);
    const RoomDef* find_room(std::string_view name) const;
    const RoomDef& room() const { return room_; }
    // Asks for a change of room at the end of the step.
    void goto_room(std::string_view name);
    bool room_change_pending() const { return !pending_room_.empty(); }
    // The ground picture of the room being shown; may be switched at run time.
    std::string& ground() { return ground_; }
    const std::string& ground() const { return ground_; }

    // ---- tiles ----
    std::uint64_t add_tile(Tile t);
    void remove_tile(std::uint64_t id);
    void clear_tiles() { tiles_.clear(); }
    // Deepest first; tiles of one depth in the order they were added.
    const std::vector<Tile>& tiles() const { return tiles_; }

    // ---- kinds and families: one slot per class, holding instances of it and its subclasses ----
    template <class T>
    std::size_t slot_index();
    template <class T>
    std::size_t slot_index() const;

    // ---- the runtime's side ----
    // Enters the first room and runs game start (create, game start, room start).
    void start(std::string_view first_room);
    void begin_step() { ++step_; }
    // Calls fn for each active instance that handles the phase, in creation order; instances
    // created during the pass are left out.
    template <class F>
    void for_phase(Phase p, F&& fn);
    // Sets every active instance's previous position to where it stands (the start of a step).
    void note_previous_positions();
    void run_timers();
    void run_motion();
    void run_collisions();
    // Instances to draw in the world, back to front (deepest first), ties in creation order.
    const std::vector<Instance*>& draw_order();
    void end_step();  // frees destroyed instances, then changes room if asked
    void end_game();  // game end for every instance

    void note_timer_set(Instance& inst, std::int64_t at);

private:
    friend class Instance;
    template <class T>
    void index_into(Instance* p);
    Instance& adopt_and_create(std::unique_ptr<Instance> inst, std::uint32_t phases, double x,
                               double y);
    void deactivate_slot(std::size_t slot);
    void activate_slot(std::size_t slot);
    void collect();
    void change_room();
    void enter_room(const RoomDef& def);

    Runtime& rt_;
    KindRegistry kinds_;
    std::int64_t step_ = 0;
    Handle next_handle_ = 100001;
    std::vector<std::unique_ptr<Instance>> owned_;  // creation order
    std::unordered_map<Handle, Instance*> by_handle_;
    // How many instances of each kind name are held (dead ones until they are freed), so a
    // lookup by name of a kind with none is quick.
    std::unordered_map<std::string_view, int> named_count_;
    mutable std::unordered_map<std::type_index, std::size_t> slot_of_;
    mutable std::deque<std::vector<Instance*>> slots_;  // deque: slots never move
    std::array<std::vector<Instance*>, PHASES> phase_lists_;
    // Handles of instances with a timer due, by the step it is due in (entries go stale when a
    // timer is reset or its instance goes; the timer phase checks).
    std::unordered_map<std::int64_t, std::vector<Handle>> timer_buckets_;
    std::vector<Instance*> due_;
    std::vector<Instance*> colliders_;
    std::vector<Instance*> draw_list_;
    bool draw_dirty_ = true;
    bool any_dead_ = false;
    std::vector<RoomDef> rooms_;
    RoomDef room_;
    std::string ground_;
    std::string pending_room_;
    std::vector<Tile> tiles_;
    std::uint64_t next_tile_ = 1;
};

}  // namespace sr

#include "engine/world_impl.hpp"
