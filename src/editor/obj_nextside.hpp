#pragma once
// obj_nextl and obj_nextr: the turn-side buttons beside the next-piece marker. Each step they take
// the marker's position and heading; each shows whether its side is the one in `lr`, and a tap on
// its picture chooses its side for the next turn, hairpin or one-sided junction. They test neither
// the mode nor the message box; hidden, they take no taps.
#include <string_view>

#include "editor/editor_instance.hpp"
#include "engine/field_list.hpp"

namespace sr {

class obj_nextside : public Kind<obj_nextside, EditorInstance> {
  public:
    static constexpr std::string_view kName = "obj_nextside";

    Handle marker = NO_HANDLE;  // the obj_nextp it stands beside

    // "l" or "r".
    virtual std::string_view side() const = 0;
    // The centre of its picture, to the side of the marker.
    double centre_x() const;
    double centre_y() const;

    void on_create() override;
    void on_step() override;
    void on_touch_pressed(TouchEvent& e) override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(marker)

  private:
    void follow_marker();
};

class obj_nextl : public Kind<obj_nextl, obj_nextside> {
  public:
    static constexpr std::string_view kName = "obj_nextl";
    std::string_view side() const override { return "l"; }
};

class obj_nextr : public Kind<obj_nextr, obj_nextside> {
  public:
    static constexpr std::string_view kName = "obj_nextr";
    std::string_view side() const override { return "r"; }
};

}  // namespace sr
