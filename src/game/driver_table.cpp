/*
 * Column codes are turned into pointers to a driver row's number fields, and both accessors go
 * through that one mapping.
 */
#include "game/driver_table.hpp"

namespace sr {

namespace {

// The pointer is const for a const row, so `get` can't write through it. The name has no case
// because it is not an int.
template <class Row>
auto* column(Row& r, int col) {
    switch (col) {
        case CAR_COL_CAR:
            return &r.car;
        case CAR_COL_GRID:
            return &r.grid;
        case CAR_COL_AI:
            return &r.ai;
        case CAR_COL_NR:
            return &r.nr;
        case CAR_COL_TYPE:
            return &r.type;
        case CAR_COL_READY:
            return &r.ready;
        case CAR_COL_HAVETRACK:
            return &r.havetrack;
        case CAR_COL_AINAME:
            return &r.ainame;
        case CAR_COL_AICAR:
            return &r.aicar;
        case CAR_COL_SOCKET:
            return &r.socket;
        case CAR_COL_LOADED:
            return &r.loaded;
        default:
            // A bare `nullptr` would not fit the type deduced from the other returns.
            return static_cast<decltype(&r.car)>(nullptr);
    }
}

}  // namespace

int CarRow::get(int col) const {
    const int* p = column(*this, col);
    return p ? *p : 0;
}

void CarRow::set(int col, int value) {
    if (int* p = column(*this, col)) *p = value;
}

}  // namespace sr
