#pragma once
// Holds a picture made or loaded at run time (a track preview, a minimap, a screenshot). Giving
// it a new picture frees the old one; catalogue sprites (placeholders) are held but never freed.
#include "platform/assets.hpp"
#include "platform/renderer.hpp"

namespace sr {

class SpriteHolder {
public:
    SpriteHolder() = default;
    SpriteHolder(Renderer& r, Assets& a) : r_(&r), a_(&a) {}
    SpriteHolder(const SpriteHolder&) = delete;
    SpriteHolder& operator=(const SpriteHolder&) = delete;
    ~SpriteHolder() { release(); }

    void bind(Renderer& r, Assets& a) {
        r_ = &r;
        a_ = &a;
    }
    void set(SpriteId s) {
        if (s == id_) return;
        release();
        id_ = s;
    }
    SpriteId get() const { return id_; }
    operator SpriteId() const { return id_; }
    void release() {
        if (id_ >= 0 && r_ && a_) {
            const SpriteInfo* info = a_->sprite_info(id_);
            if (info && info->dynamic) r_->sprite_free(id_);
        }
        id_ = -1;
    }

private:
    Renderer* r_ = nullptr;
    Assets* a_ = nullptr;
    SpriteId id_ = -1;
};

// As JSON (the runner's dump): the sprite held.
template <class Json>
void to_json(Json& j, const SpriteHolder& s) {
    j = s.get();
}

}  // namespace sr
