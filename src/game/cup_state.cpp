/*
 * Slot codes are turned into pointers to the cup's number fields, so `get` and `set` share one
 * mapping and can't disagree.
 */
#include "game/cup_state.hpp"

namespace sr {

namespace {

// The pointer is const when the cup is. Slot `RUNCUP_LAPS + 2` leads to `laps[2]`.
template <class Cup>
auto* slot_of(Cup& c, int slot) {
    using P = decltype(&c.nr);
    switch (slot) {
        case RUNCUP_NR:
            return &c.nr;
        case RUNCUP_TRACKNR:
            return &c.tracknr;
        case RUNCUP_CLASS:
            return &c.car_class;
        case RUNCUP_RACERS:
            return &c.racers;
        default:
            if (slot >= RUNCUP_LAPS && slot < RUNCUP_LAPS + CUP_RACES)
                return static_cast<P>(&c.laps[static_cast<std::size_t>(slot - RUNCUP_LAPS)]);
            // The cast gives this return the same type as the others, which `auto*` requires.
            return static_cast<P>(nullptr);
    }
}

}  // namespace

int RunningCup::get(int slot) const {
    const int* p = slot_of(*this, slot);
    return p ? *p : 0;
}

void RunningCup::set(int slot, int value) {
    if (int* p = slot_of(*this, slot)) *p = value;
}

}  // namespace sr
