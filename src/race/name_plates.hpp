#pragma once
// Name plates over the cars of humans on other devices: a half-transparent plate above and to
// the right of the car, as wide as the name plus 20 px, with the name on it. Drawn in the world,
// in every result stage and also under the developer's free camera.
namespace sr {

class Race_controller;

inline constexpr double NAME_PLATE_PAD = 20;  // the plate is the text's width plus this
inline constexpr double NAME_PLATE_CAP = 10;  // width of each end of the plate picture
inline constexpr double NAME_PLATE_HEIGHT = 24;
inline constexpr double NAME_PLATE_DX = 14;  // the plate's corner from the car
inline constexpr double NAME_PLATE_DY = -40;

void name_plates_draw(Race_controller& rc);

}  // namespace sr
