#pragma once
// obj_blur: the gaussian blur behind the results and standings screens. It keeps the view's size
// at its creation; each frame, in screen space before the race controller's panels, it draws the
// world as drawn into an image of that size through shd_gaussian_horizontal and that image onto
// the screen through shd_gaussian_vertical.
//
// The race controller makes it when the results appear (its `blur_obj`) and removes it before
// the cup result; otherwise it ends with the play room.
#include <string_view>

#include "engine/field_list.hpp"
#include "race/blur_image.hpp"
#include "race/race_instance.hpp"

namespace sr {

inline constexpr std::string_view SHD_GAUSSIAN_HORIZONTAL = "shd_gaussian_horizontal";
inline constexpr std::string_view SHD_GAUSSIAN_VERTICAL = "shd_gaussian_vertical";
// Deepest of all, so that in screen space it comes before everything else of the layer.
inline constexpr double BLUR_DEPTH = 100000;

class obj_blur : public Kind<obj_blur, RaceInstance> {
  public:
    static constexpr std::string_view kName = "obj_blur";

    // The view's width and height at creation: the image's size and the shaders' "resolution".
    double resolution_w = BLUR_FRAME_W, resolution_h = BLUR_FRAME_H;
    BlurImage image;

    void on_create() override;
    void on_destroy() override;
    void on_draw_screen() override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(resolution_w, resolution_h, image)

  private:
    ShaderId horizontal_ = -1, vertical_ = -1;
};

}  // namespace sr
