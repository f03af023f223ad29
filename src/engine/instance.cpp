/*
 * Connects an instance to the world, assets and drawing of its runtime, and lets touch and key
 * events pass their consumed state on to the shared Input. Consuming an event there hides that
 * press from later readers in the same step. Timers are stored as absolute step numbers while the
 * instance is active and as remaining steps while it is deactivated, with -1 for off.
 */
#include "engine/instance.hpp"

#include "engine/real.hpp"
#include "engine/runtime.hpp"

namespace sr {

bool TouchEvent::consumed() const { return input && input->touch_press_consumed(touch); }
void TouchEvent::consume() {
    if (input) input->consume_touch_press(touch);
}
bool KeyPress::consumed() const { return input && input->key_consumed(key); }
void KeyPress::consume() {
    if (input) input->consume_key(key);
}

World& Instance::world() const { return rt_->world(); }
Draw& Instance::draw() const { return rt_->draw(); }

// Only aims: it sets direction and speed and leaves the position alone.
void Instance::move_towards_point(double tx, double ty, double sp) {
    direction = point_direction(x, y, tx, ty);
    speed = sp;
}

double Instance::hspeed() const { return lengthdir_x(speed, direction); }
double Instance::vspeed() const { return lengthdir_y(speed, direction); }

int Instance::image_number() const {
    // Gives 0 frames without a runtime or a known sprite.
    const SpriteInfo* info = rt_ ? rt_->assets().sprite_info(sprite_index) : nullptr;
    return info ? info->frames : 0;
}

void Instance::set_timer(int n, int steps) {
    if (n < 0 || n >= TIMERS) return;
    if (steps <= 0) {
        timer_at_[n] = -1;
        return;
    }
    // While deactivated the timer keeps a count of steps, otherwise the step it fires in.
    if (deactivated_) {
        timer_at_[n] = steps;
        return;
    }
    // Set to 30 at step 100, this stores 130, and timer() reads 20 at step 110.
    timer_at_[n] = world().step_number() + steps;
    world().note_timer_set(*this, timer_at_[n]);
}

int Instance::timer(int n) const {
    if (n < 0 || n >= TIMERS || timer_at_[n] < 0) return -1;
    if (deactivated_) return static_cast<int>(timer_at_[n]);
    // A timer whose step has come reads 0, which keeps it apart from the -1 of one that is off.
    return static_cast<int>(std::max<std::int64_t>(timer_at_[n] - world().step_number(), 0));
}

void Instance::add_collision_listener(std::size_t slot, std::function<void(Instance&)> h) {
    // Enrols the instance with its first listener only, so further listeners do not list it twice.
    if (collisions_.empty()) world().colliders_.push_back(this);
    collisions_.push_back({slot, std::move(h)});
}

// Default drawing, used unless a derived class overrides it.
void Instance::on_draw() { draw_self(); }

void Instance::draw_self() const {
    if (sprite_index < 0) return;
    rt_->draw().sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale,
                           image_angle, image_blend, image_alpha);
}

}  // namespace sr
