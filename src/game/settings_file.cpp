/*
 * Carries seven option globals to and from one section of the settings file. Loading hands each
 * key to IniValues with its lowest and highest accepted value and the global to fill; saving
 * writes the same globals as reals. The two functions share nothing but the key names, so a key
 * changed in one must be changed in the other.
 */
#include "game/game_base.hpp"
#include "game/ini_values.hpp"
#include "game/save_files.hpp"

namespace sr {

namespace {
constexpr std::string_view kSection = "Settings";
}

void scr_ini_options_load(GameBase& game) {
    GameGlobals& g = game.g;
    IniFile file(game.storage(), SETTINGS_FILE);
    IniValues v(file, game.log(), "settings");
    v.whole(kSection, "Graphics", GRAPHICS_HIGH, GRAPHICS_LOW, g.graphic_level);
    v.whole(kSection, "Sound", 0, 1, g.sound_on);
    v.whole(kSection, "Controls", 0, 1, g.show_controls);
    v.whole(kSection, "Blur", 0, 1, g.blur_enabled);
    v.whole(kSection, "InvControls", 0, 1, g.invert_controls);
    // The counter is raised once per launch; the upper bound keeps that from overflowing.
    v.whole(kSection, "RateMe", SHOW_RATE_NEVER, 1000000000, g.Show_Rate);
    v.whole(kSection, "AccelSize", 0, 1, g.accel_size);
}

void scr_ini_options_save(GameBase& game) {
    const GameGlobals& g = game.g;
    IniFile file(game.storage(), SETTINGS_FILE);
    file.write_real(kSection, "Graphics", g.graphic_level);
    file.write_real(kSection, "Sound", g.sound_on);
    file.write_real(kSection, "Controls", g.show_controls);
    file.write_real(kSection, "Blur", g.blur_enabled);
    file.write_real(kSection, "InvControls", g.invert_controls);
    file.write_real(kSection, "RateMe", g.Show_Rate);
    file.write_real(kSection, "AccelSize", g.accel_size);
    // A failed write shows up in the result of close; it is logged and the globals keep their
    // values.
    if (!file.close()) game.log().line("settings: writing data\\settings.ini failed");
}

}  // namespace sr
