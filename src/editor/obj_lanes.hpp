#pragma once
// obj_lanes: the new-track panel. It asks for the number of lanes, the ground, the kerb colour and
// the rail colour, four buttons a row, with a preview of the choice above it. Done makes the
// editor controller and the tap hint obj_pushtoplace, shows the editor's ground and closes the
// panel.
#include "editor/editor_instance.hpp"

namespace sr {

class obj_lanes : public Kind<obj_lanes, EditorInstance> {
  public:
    static constexpr std::string_view kName = "obj_lanes";

    // The row and choice of a tap at (dx, dy) from the screen's centre, or false when it hits no
    // button; true for Done.
    struct Hit {
        int row = -1;     // 0 lanes, 1 ground, 2 kerbs, 3 rails
        int choice = -1;  // 0 to 3
        bool done = false;
    };
    static Hit hit(double dx, double dy);

    void on_touch_pressed(TouchEvent& e) override;
    void on_draw_screen() override;

  private:
    void done();
    void draw_preview(double cx, double cy);
};

}  // namespace sr
