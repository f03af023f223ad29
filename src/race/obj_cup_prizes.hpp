#pragma once
// obj_cup_prizes: what the cards of a cup result show beyond the heading and the prize: one card
// per car the cup end unlocked, per cup it opened, and the new class level of cups when it
// raised one, in that order from slot 2 on. The race controller's cup end makes it (or fills
// the one already there) and it ends with the play room; the controller's `prices` holds the
// number of cards P.
#include <string_view>
#include <vector>

#include "engine/field_list.hpp"
#include "race/race_instance.hpp"

namespace sr {

class obj_cup_prizes : public Kind<obj_cup_prizes, RaceInstance> {
  public:
    static constexpr std::string_view kName = "obj_cup_prizes";

    std::vector<int> cars;  // car unlock indices (CAR_UNLOCK_INDEX), in the prize list's order
    std::vector<int> cups;  // cup unlock indices (cup number - 1)
    int class_level = 0;    // the class level of cups opened; 0 when none was

    void on_create() override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(cars, cups, class_level)
};

}  // namespace sr
