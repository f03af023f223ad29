#include "track/obj_natur_parent.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/real.hpp"
#include "track/headings.hpp"
#include "track/obj_skugga.hpp"
#include "track/scenery_table.hpp"
#include "track/track_game.hpp"

namespace sr {
namespace {

// What a scenery object takes from the editor when one is open: the editor controller's chosen
// tool `natur` (it picks the tyre-wall variant) and the scenery options.
struct EditorScenery {
    bool open = false;
    int natur = 0;
    int rotate = 0;
    bool build_grid = true;
};

// The editor's scenery options are globals of the editor; `natur` is a field of the controller,
// read by its name.
void read_options(const TrackScope& g, EditorScenery& e) {
    e.rotate = g.rotate;
    e.build_grid = g.build_grid != 0;
}
int next_serial(TrackScope& g) {
    return ++g.natur_nr;
}

EditorScenery editor_scenery(const TrackInstance& self) {
    EditorScenery e;
    Instance* tm = self.world().first_named("Track_maker");
    if (!tm) return e;
    e.open = true;
    nlohmann::json fields = nlohmann::json::object();
    tm->dump_fields(fields);
    const auto it = fields.find("natur");
    if (it != fields.end() && it->is_number()) e.natur = it->get<int>();
    read_options(self.g(), e);
    return e;
}

// An angle in [0, 360); anything not finite counts as 0.
double normal_angle(double a) {
    return std::isfinite(a) ? fmod_floor(a, 360) : 0;
}

// Eighths of a turn of the editor's rotation, 0 to 7.
int eighths(int rotate) {
    return static_cast<int>(normal_angle(rotate) / 45);
}

}  // namespace

void obj_natur_parent::on_create() {
    info_ = scenery_info(kind_name());
    if (info_) {
        sprite_index = rt().assets().sprite(info_->sprite);
        depth = info_->depth;
    }
    const EditorScenery ed = editor_scenery(*this);
    if (ed.open && ed.build_grid) {
        x = std::round(x / SCENERY_GRID) * SCENERY_GRID;
        y = std::round(y / SCENERY_GRID) * SCENERY_GRID;
    }
    image_speed = 0;  // the frame is held
    height = 0;
    krockbar = 0;
    if (ed.open) {
        nr = next_serial(g());
        image_angle = ed.rotate;
        if (info_) {
            switch (info_->frame_rule) {
                case PlacedFrame::Fixed:
                    image_index = info_->frame;
                    break;
                case PlacedFrame::TreeRandom:
                    image_index = rt().random().choose({0, 6});
                    break;
                case PlacedFrame::TyreWall:
                    // Tools 1 to 4 pick the variant; eight frames of rotation per variant.
                    image_index = eighths(ed.rotate) + 8 * (std::clamp(ed.natur, 1, 4) - 1);
                    break;
                case PlacedFrame::Fence:
                    image_index = eighths(ed.rotate);
                    break;
            }
            if (!info_->turns) image_angle = 0;
        }
    }
    if (info_) {
        height = info_->height;
        krockbar = info_->solid ? 1 : 0;
    }
    set_timer(0, 1);
}

void obj_natur_parent::on_timer(int n) {
    if (n != 0) return;
    image_angle = normal_angle(image_angle);  // 360 becomes 0
    const int level = g().graphic_level;
    if (height > 0 && level == GRAPHICS_HIGH) make_shadow();
    if (level == GRAPHICS_MED || level == GRAPHICS_LOW) {
        if (!world().first_named("Track_maker")) turn_into_tiles();
    }
}

void obj_natur_parent::on_destroy() {
    if (skugga != NO_HANDLE) world().destroy(skugga);
    skugga = NO_HANDLE;
}

void obj_natur_parent::make_shadow() {
    if (world().alive(skugga)) return;
    obj_skugga& s = world().create<obj_skugga>(x + height, y + height);
    s.sprite_index = sprite_index;
    s.image_index = image_index;
    s.image_speed = 0;
    s.image_angle = image_angle;
    s.image_xscale = image_xscale;
    s.image_yscale = image_yscale;
    s.image_blend = C_BLACK;
    s.image_alpha = 0.5;
    s.depth = depth + 1;
    skugga = s.id();
}

int obj_natur_parent::tile_column(int cells) const {
    if (cells <= 0 || !info_) return -1;
    double c = 0;
    switch (info_->column) {
        case TileColumn::ByFrame:
            c = std::isfinite(image_index) ? std::floor(image_index) : 0;
            break;
        case TileColumn::ByDiagonal:
            c = scr_diagonal(normal_angle(image_angle));
            break;
        case TileColumn::ByAngle:
            c = std::floor(normal_angle(image_angle) / 45);
            break;
    }
    // A frame or rotation from a file may lie beyond the strip: it wraps into it.
    return static_cast<int>(fmod_floor(c, cells));
}

void obj_natur_parent::turn_into_tiles() {
    const int level = g().graphic_level;
    const Assets& assets = rt().assets();
    const SpriteInfo* strip = assets.sprite_info(assets.sprite(scenery_background(kind_name())));
    const SpriteInfo* pic = assets.sprite_info(sprite_index);
    const int s = info_ && info_->cell > 0 ? info_->cell : (pic ? pic->height : 0);
    if (strip && s > 0) {
        const int c = tile_column(strip->width / s);
        if (c >= 0) {
            Tile t;
            t.background = assets.sprite(strip->name);
            t.left = static_cast<double>(s) * c;
            t.top = 0;
            t.width = t.height = s;
            t.x = x - s / 2.0;
            t.y = y - s / 2.0;
            t.depth = depth;
            world().add_tile(t);
            if (krockbar == 1 && level == GRAPHICS_MED) {
                t.x += height;
                t.y += height;
                t.depth = depth + 1;
                t.blend = C_BLACK;
                t.alpha = 0.5;
                world().add_tile(t);
            }
        }
    }
    if (krockbar == 1) {
        // Solid scenery is remembered by its position, for the crash test of a race.
        auto& tg = g();
        const auto k = static_cast<std::size_t>(std::max(tg.OBJ_NR, 0));
        if (tg.OBJ_POSX.size() <= k) tg.OBJ_POSX.resize(k + 1, 0);
        if (tg.OBJ_POSY.size() <= k) tg.OBJ_POSY.resize(k + 1, 0);
        tg.OBJ_POSX[k] = x;
        tg.OBJ_POSY[k] = y;
        tg.OBJ_NR = static_cast<int>(k) + 1;
    }
    world().destroy(*this);
}

void obj_natur_parent::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
}

}  // namespace sr
