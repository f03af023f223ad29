#pragma once
// Instance: the base of every game object. A kind of object is a C++ class derived (through
// Kind<Self, Base>) from Instance or from a family base class; its state is its member fields and
// it reacts to the runtime's events through the virtual handlers below.
#include <array>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "engine/input.hpp"
#include "platform/color.hpp"

namespace sr {

class World;
class Runtime;
class Draw;
struct NetEvent;

using Handle = std::uint64_t;
inline constexpr Handle NO_HANDLE = 0;

using SpriteId = int;
inline constexpr SpriteId NO_SPRITE = -1;

inline constexpr int TIMERS = 12;

// A touch event as the handlers see it. Marking it consumed makes the press (or release) read as
// not happening for every later handler and update of this step.
struct TouchEvent {
    int touch = 0;          // touch point 0 (the mouse) or 1
    double x = 0, y = 0;    // screen space
    double wx = 0, wy = 0;  // world
    Input* input = nullptr;
    bool consumed() const;
    void consume();
};

struct KeyPress {
    Key key = Key::None;
    Input* input = nullptr;
    bool consumed() const;
    void consume();
};

class Instance {
public:
    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;

    // ---- identity ----
    Handle id() const { return id_; }
    virtual std::string_view kind_name() const = 0;
    Runtime& rt() const { return *rt_; }
    World& world() const;
    Draw& draw() const;
    bool alive() const { return !dead_; }
    bool active() const { return !dead_ && !deactivated_; }

    // ---- placement, motion and picture ----
    double x = 0, y = 0;
    double xprevious = 0, yprevious = 0;  // position at the start of this step
    double xstart = 0, ystart = 0;        // position at creation
    double speed = 0;                     // built-in motion, px per step
    double direction = 0;                 // degrees, counter-clockwise, y down
    SpriteId sprite_index = NO_SPRITE;
    SpriteId mask_index = NO_SPRITE;  // collision shape; NO_SPRITE uses sprite_index
    double image_index = 0;           // frame
    double image_speed = 0;           // frames per step
    double image_angle = 0;           // degrees, counter-clockwise
    double image_xscale = 1, image_yscale = 1;
    Color image_blend = C_WHITE;
    double image_alpha = 1;
    double depth = 0;  // larger is drawn first (further back)
    bool visible = true;
    bool persistent = false;  // survives a change of room

    // Sets speed and direction so the instance moves toward (tx, ty) at sp px per step.
    void move_towards_point(double tx, double ty, double sp);
    double hspeed() const;
    double vspeed() const;
    // Number of frames of the current sprite (0 without one).
    int image_number() const;

    // ---- timers: twelve, counted in steps; set to n in step t, a timer fires in step t + n ----
    void set_timer(int n, int steps);  // steps <= 0 switches the timer off
    int timer(int n) const;            // steps left, -1 when off
    void clear_timer(int n) { set_timer(n, -1); }

    // ---- collision events: call in the create handler ----
    // Registers a handler for touching any instance of kind or family T in the collision phase.
    template <class T>
    void on_collision_with(std::function<void(T&)> handler);

    // ---- event handlers ----
    virtual void on_create() {}
    virtual void on_destroy() {}
    virtual void on_begin_step() {}
    virtual void on_timer(int /*n*/) {}
    virtual void on_step() {}
    virtual void on_draw();  // default: the sprite with the picture fields
    virtual void on_draw_screen() {}
    virtual void on_room_start() {}
    virtual void on_room_end() {}
    virtual void on_game_start() {}
    virtual void on_game_end() {}
    virtual void on_touch_pressed(TouchEvent&) {}
    virtual void on_touch_held(TouchEvent&) {}
    virtual void on_touch_released(TouchEvent&) {}
    virtual void on_key_pressed(KeyPress&) {}
    virtual void on_key_released(Key) {}
    virtual void on_wheel(int /*notches*/) {}
    virtual void on_right_pressed(double /*wx*/, double /*wy*/) {}
    virtual void on_network(const NetEvent&) {}
    // Input handlers of an instance that answers true run after every other instance's.
    virtual bool input_last() const { return false; }

    // The named fields of the kind, for the runner's dump.
    virtual void dump_fields(nlohmann::json& /*out*/) const {}

    // Draws the instance's sprite with its picture fields (what on_draw does by default).
    void draw_self() const;

private:
    friend class World;
    friend class Runtime;
    struct CollisionListener {
        std::size_t slot;
        std::function<void(Instance&)> handler;
    };
    void add_collision_listener(std::size_t slot, std::function<void(Instance&)> h);

    Runtime* rt_ = nullptr;
    Handle id_ = NO_HANDLE;
    bool dead_ = false;
    bool deactivated_ = false;
    std::uint32_t phases_ = 0;  // phases the kind handles
    // Absolute step at which each timer fires (-1 off); while deactivated, the steps left.
    std::array<std::int64_t, TIMERS> timer_at_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::vector<CollisionListener> collisions_;
};

// Base for a kind of object: class obj_car : public Kind<obj_car> { static constexpr
// std::string_view kName = "obj_car"; ... }. A family is a kind that others derive from:
// class obj_rak1 : public Kind<obj_rak1, obj_bitar>. Between Instance and the kinds there may be
// a base that is no kind or family (no instance is looked up by it); it declares
// `using KindsBase = itself; using Parent = its base;`.
template <class Self_, class Base = Instance>
class Kind : public Base {
public:
    using Parent = Base;
    using Self = Self_;
    std::string_view kind_name() const override { return Self_::kName; }
};

}  // namespace sr

#include "engine/world.hpp"

namespace sr {

template <class T>
void Instance::on_collision_with(std::function<void(T&)> handler) {
    add_collision_listener(world().template slot_index<T>(),
                           [h = std::move(handler)](Instance& o) { h(static_cast<T&>(o)); });
}

}  // namespace sr
