#pragma once
// obj_forboll: the start marker of a new track. It stays inside the start area (far enough from
// the room's edges for a grid of four lanes in any start heading); a tap elsewhere moves it to
// the 64-px grid point nearest to the tap, a tap on it confirms the start point (obj_ball).
#include "editor/editor_instance.hpp"

namespace sr {

class obj_forboll : public Kind<obj_forboll, EditorInstance> {
  public:
    static constexpr std::string_view kName = "obj_forboll";

    // Keeps the marker inside the start area of the room.
    void hold_in_start_area();

    void on_create() override;
    void on_step() override;
    void on_touch_pressed(TouchEvent& e) override;
};

}  // namespace sr
