#pragma once
// The start-up object of the menu room. At game start (once per process) it gives every shared
// global its starting value, reads and rewrites the settings with the launch counter raised,
// builds the car tables, copies the example track into tracks and, on the first launch on
// Android, shows the back-button hint. Each time the menu room is entered, one step after its
// creation it creates the menu controller and reads the profile.
#include <array>
#include <string_view>

#include "game/game_constants.hpp"
#include "top/game.hpp"

namespace sr {

class Gamestart : public Kind<Gamestart, TopInstance> {
  public:
    static constexpr std::string_view kName = "Gamestart";

    void on_create() override;
    void on_game_start() override;
    void on_timer(int n) override;
};

// The first names of the computer drivers.
extern const std::array<std::string_view, C_NAME_COUNT> DRIVER_FIRST_NAMES;
// The three files of the example track, copied from copy\ into tracks\ where missing.
extern const std::array<std::string_view, 3> EXAMPLE_TRACK_FILES;
// The first-launch hint on Android, four lines joined by CR LF.
extern const std::string_view BACK_BUTTON_HINT;

}  // namespace sr
