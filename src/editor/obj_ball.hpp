#pragma once
// obj_ball and obj_arrow: the confirmed start point of a new track and the four arrows around it,
// one per start heading. A tap on an arrow hands the point and its heading to the editor
// controller, which lays the start grid one step later; the ball and the arrows then go.
#include <array>

#include "editor/editor_instance.hpp"
#include "engine/field_list.hpp"

namespace sr {

class obj_ball : public Kind<obj_ball, EditorInstance> {
  public:
    static constexpr std::string_view kName = "obj_ball";

    std::array<Handle, 4> arrows{};

    void on_create() override;
    void on_destroy() override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(arrows)
};

class obj_arrow : public Kind<obj_arrow, EditorInstance> {
  public:
    static constexpr std::string_view kName = "obj_arrow";

    double pildir = 0;        // the start heading it offers
    Handle ball = NO_HANDLE;  // the start point

    void on_create() override;
    void on_touch_pressed(TouchEvent& e) override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(pildir, ball)
};

}  // namespace sr
