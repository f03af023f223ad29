#pragma once
// A headless game in the play room for the tests of the track-side objects (probe, rails, kerbs,
// scenery), with a stand-in editor controller and solid test pictures, so the tests need neither
// the editor nor finished art for their shapes.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/rooms.hpp"
#include "support/headless_game.hpp"

namespace sr::test::trackside {

// Stands in for the editor controller: scenery and pieces only ask whether it exists and what
// scenery tool it has chosen (`natur`).
class FakeTrackMaker : public Kind<FakeTrackMaker> {
  public:
    static constexpr std::string_view kName = "Track_maker";
    int natur = 0;
    void dump_fields(nlohmann::json& out) const override { out["natur"] = natur; }
};

// A fully solid picture of w x h px with its origin at (xorig, yorig) and `frames` frames.
inline SpriteId solid_sprite(Assets& assets, const std::string& name, int w, int h, double xorig,
                             double yorig, int frames = 1) {
    SpriteInfo info;
    info.name = name;
    info.width = w;
    info.height = h;
    info.frames = frames;
    info.cols = frames;
    info.xorig = xorig;
    info.yorig = yorig;
    const int pw = w * frames;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(pw) * h * 4, 255);
    Assets::build_masks(info, rgba.data(), pw, h);
    return assets.add_dynamic(std::move(info));
}

class TracksideTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(hg.start_in_play_room());
    }
    World& world() { return hg.world(); }
    Globals& g() { return hg.g(); }
    Assets& assets() { return hg.session().assets(); }
    void run(int steps = 1) { hg.run(steps); }
    FakeTrackMaker& open_editor() { return world().create<FakeTrackMaker>(0, 0); }
    std::string sprite_name(SpriteId id) {
        const SpriteInfo* s = assets().sprite_info(id);
        return s ? s->name : std::string("(none)");
    }

    HeadlessGame hg;
};

}  // namespace sr::test::trackside
