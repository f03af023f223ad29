#pragma once
// obj_speedblur: the motion blur of a race. Each frame, once the ground, the track, the scenery
// and the cars are drawn, it copies the frame at its world size into a square image, turned so
// that the view's motion (BlurDir) runs along the image's x axis, draws that image back over the
// view through shd_blur (a smear along x, as strong as BlurSpeed) turned back again, and then
// draws every car sharp on top at the opacity the car left out of its own drawing. The race
// controller makes it when "Motion blur" is on; the player's car removes it at the finish.
#include <array>
#include <iterator>
#include <string_view>

#include "engine/field_list.hpp"
#include "race/blur_image.hpp"
#include "race/car_visuals_constants.hpp"
#include "race/race_instance.hpp"

namespace sr {

inline constexpr std::string_view SHD_BLUR = "shd_blur";
// The square image: wide enough for the largest view (920 x 552) turned by any angle.
inline constexpr double SPEEDBLUR_SIZE = 1100;
// In front of the cars, the scenery and the particles, behind the name plates (-10000).
inline constexpr double SPEEDBLUR_DEPTH = -1000;
// The sharp copy of the player's car: opacity (BlurSpeed + 0.2) x 2.
inline constexpr double SPEEDBLUR_PLAYER_BASE = 0.2;
inline constexpr double SPEEDBLUR_PLAYER_GAIN = 2;

class obj_car;

class obj_speedblur : public Kind<obj_speedblur, RaceInstance> {
  public:
    static constexpr std::string_view kName = "obj_speedblur";

    BlurImage image;  // SPEEDBLUR_SIZE x SPEEDBLUR_SIZE

    void on_create() override;
    void on_destroy() override;
    void on_draw() override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(image)

  private:
    // A car class picture and its brake-light overlay (NO_SPRITE for none), looked up once.
    struct Looks {
        SpriteId car = NO_SPRITE, light = NO_SPRITE;
    };
    ShaderId shader_ = -1;
    std::array<Looks, std::size(CAR_CLASS_LOOKS)> looks_{};

    void pass();
    void draw_sharp(const obj_car& car);
};

}  // namespace sr
