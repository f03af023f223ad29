/*
 * Draws a name plate beside each car that carries a non-empty spelar_namn, going through the race
 * rows and skipping those without a car. Each plate is built from two fixed ends and a stretched
 * middle sized to the text.
 */
#include "race/name_plates.hpp"

#include "race/Race_controller.hpp"
#include "race/obj_car.hpp"
#include "race/race_game.hpp"

namespace sr {

namespace {

constexpr std::string_view PLATE_SPRITE = "spr_race_nameplate";
constexpr std::string_view PLATE_FONT = "fnt_small";
// Frames of the plate picture.
constexpr int PLATE_LEFT = 0, PLATE_MIDDLE = 1, PLATE_RIGHT = 2;

}  // namespace

void name_plates_draw(Race_controller& rc) {
    Draw& d = rc.draw();
    const SpriteId plate = d.sprite_id(PLATE_SPRITE);
    // Set before the loop because text_width below measures with the current font.
    d.set_font(PLATE_FONT);
    for (int row = 0; row < MAX_RACERS; ++row) {
        const obj_car* car = rc.car_of(row);
        if (!car || car->spelar_namn.empty()) continue;
        const double w = d.text_width(car->spelar_namn) + NAME_PLATE_PAD;
        const double px = car->x + NAME_PLATE_DX, py = car->y + NAME_PLATE_DY;
        d.sprite_ext(plate, PLATE_LEFT, px, py, 1, 1, 0, C_WHITE, 1);
        // The middle frame is scaled from the cap width: a text 80 wide makes w 100 and the scale
        // (100 - 20) / 10 = 8, so the middle is exactly as wide as the name.
        d.sprite_ext(plate, PLATE_MIDDLE, px + NAME_PLATE_CAP, py,
                     (w - 2 * NAME_PLATE_CAP) / NAME_PLATE_CAP, 1, 0, C_WHITE, 1);
        d.sprite_ext(plate, PLATE_RIGHT, px + w - NAME_PLATE_CAP, py, 1, 1, 0, C_WHITE, 1);
        d.halign = HAlign::Left;
        d.valign = VAlign::Middle;
        d.color = C_WHITE;
        d.alpha = 1;
        d.text(px + NAME_PLATE_CAP, py + NAME_PLATE_HEIGHT / 2, car->spelar_namn);
    }
    d.reset_pen();
}

}  // namespace sr
