#pragma once
// obj_pushtoplace: the hint after the new-track panel that asks for a tap where the track shall
// start. Taps count from five steps after its creation (so the tap on Done places nothing); the
// first one puts the start marker obj_forboll on the 64-px grid point nearest to it, and the hint
// goes.
#include "editor/editor_instance.hpp"
#include "engine/field_list.hpp"

namespace sr {

class obj_pushtoplace : public Kind<obj_pushtoplace, EditorInstance> {
  public:
    static constexpr std::string_view kName = "obj_pushtoplace";

    int enable = 0;        // 1 once taps count
    double path = 0;       // the hand's offset
    double path_step = 0;  // its change per step: up to about 32, back to about 0

    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_touch_pressed(TouchEvent& e) override;
    void on_draw_screen() override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(enable, path)
};

// The point of the start grid nearest to a world point: each axis to the nearest multiple of 64.
double snap_to_start_grid(double v);

}  // namespace sr
