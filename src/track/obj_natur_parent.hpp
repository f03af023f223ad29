#pragma once
// obj_natur_parent: the family of the scenery objects (trees, advertising boards, the tyre wall,
// the fence, distance boards and ground covers), holding their whole behaviour. On creation an
// object takes its picture, height and solidity; in the editor it also snaps to the 32-px grid,
// takes the next serial number and the editor's rotation and frame for its kind. One step later it
// casts its shadow at the high graphics level or, in a race at the medium and low levels, turns
// into background tiles (recording where the solid ones stand) and goes.
#include "engine/field_list.hpp"
#include "track/track_instance.hpp"

namespace sr {

struct SceneryInfo;

class obj_natur_parent : public Kind<obj_natur_parent, TrackInstance> {
  public:
    static constexpr std::string_view kName = "obj_natur_parent";

    int nr = 0;                 // serial number within the track
    int height = 0;             // shadow offset; above 0 the object casts a shadow
    int krockbar = 0;           // 1: solid
    Handle skugga = NO_HANDLE;  // its shadow

    // The figures of this object's kind (nullptr only for a kind missing from the table).
    const SceneryInfo* info() const { return info_; }
    // The cell of its background strip a race tile shows, for a strip of `cells` cells; -1 when
    // the strip has none.
    int tile_column(int cells) const;

    void on_create() override;
    void on_timer(int n) override;
    void on_destroy() override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(nr, height, krockbar, skugga)

  private:
    void make_shadow();
    void turn_into_tiles();
    const SceneryInfo* info_ = nullptr;
};

}  // namespace sr
