#pragma once
// obj_nextp: the next-piece marker at the open end of the lane being built, turned to the heading
// there. It makes its two turn-side buttons (obj_nextl, obj_nextr) when it is created and takes
// them with it when it goes. The controller moves it, turns it and shows or hides all three.
#include "editor/editor_instance.hpp"
#include "engine/field_list.hpp"

namespace sr {

class obj_nextp : public Kind<obj_nextp, EditorInstance> {
  public:
    static constexpr std::string_view kName = "obj_nextp";

    double heading = 0;  // the heading at the open end
    Handle left = NO_HANDLE, right = NO_HANDLE;

    // Shows or hides the marker and its buttons.
    void show(bool shown);

    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(heading, left, right)
};

}  // namespace sr
