#pragma once
// persistents: the developer's free camera, for looking round a room without playing. Nothing in
// the game makes it; a developer puts it into a room by hand. It stays from room to room; at the
// start of each room it stands still at the room's centre. Enter switches its arrow-key motion on
// and off and has the view follow it; the arrow keys then move it 5 room units a step, each key by
// itself. F toggles full screen (in a race the race's own F key does that, so the camera leaves
// it alone there). While it exists the race leaves the view to it, draws no head-up display and
// has no motion blur (those parts look for it by its name).
#include <string_view>

#include "engine/field_list.hpp"
#include "game/game_instance.hpp"

namespace sr {

inline constexpr double FREE_CAMERA_STEP = 5;  // room units per step of a held arrow key
// The race's controller, which has the full-screen key while a race runs.
inline constexpr std::string_view FREE_CAMERA_RACE_KIND = "Race_controller";

class persistents : public Kind<persistents, GameInstance> {
  public:
    static constexpr std::string_view kName = "persistents";

    int move = 0;  // 1: the arrow keys move the camera

    void on_create() override;
    void on_room_start() override;
    void on_key_pressed(KeyPress& k) override;
    void on_step() override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(move)
};

}  // namespace sr
