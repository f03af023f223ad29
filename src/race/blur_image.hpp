#pragma once
// The off-screen image a blur draws through: made once, made again only when the platform has
// lost it (as when the application was in the background), and freed with its holder.
#include "platform/renderer.hpp"

namespace sr {

// The frame the blurs start from: the world as drawn, 800 x 480 pixels showing the view.
inline constexpr double BLUR_FRAME_W = 800, BLUR_FRAME_H = 480;

class BlurImage {
  public:
    BlurImage() = default;
    BlurImage(const BlurImage&) = delete;
    BlurImage& operator=(const BlurImage&) = delete;
    ~BlurImage() { release(); }

    // Makes the image at width x height unless it still stands; false when the platform cannot
    // make one (the blur is then left out for this frame).
    bool ensure(Renderer& r, double width, double height) {
        if (r_ == &r && id_ != NO_TARGET && r.target_exists(id_)) return true;
        release();
        id_ = r.target_create(width, height);
        if (id_ == NO_TARGET) return false;
        r_ = &r;
        return true;
    }
    void release() {
        if (r_ && id_ != NO_TARGET) r_->target_free(id_);
        r_ = nullptr;
        id_ = NO_TARGET;
    }
    TargetId id() const { return id_; }

  private:
    Renderer* r_ = nullptr;
    TargetId id_ = NO_TARGET;
};

// As JSON (the runner's dump): the image's render target.
template <class Json>
void to_json(Json& j, const BlurImage& image) {
    j = image.id();
}

}  // namespace sr
