#pragma once
// A headless game in the play room for the tests of the piece kinds: pieces are created as their
// creators make them (fields set in the step of creation) and their rows read one step later. A
// stand-in editor controller makes pieces count as laid by hand. No test depends on the pieces'
// pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "editor/placement.hpp"
#include "game/rooms.hpp"
#include "support/headless_game.hpp"
#include "track/obj_bitar.hpp"

namespace sr::test::pieces {

// Stands in for the editor controller, which pieces only look for by name.
class EditorStandIn : public Kind<EditorStandIn> {
  public:
    static constexpr std::string_view kName = "Track_maker";
};

struct Pt {
    double x = 0, y = 0;
};
inline Pt point(const obj_bitar& p, int row, int i) {
    return {p.ptx[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)],
            p.pty[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)]};
}
inline Pt first_point(const obj_bitar& p, int row) {
    return point(p, row, 0);
}
inline Pt last_point(const obj_bitar& p, int row) {
    return point(p, row, p.row_count(row) - 1);
}
inline double distance(Pt a, Pt b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The point is (x, y) within tol on each axis.
inline ::testing::AssertionResult near_pt(Pt p, double x, double y, double tol = 1e-9) {
    if (std::fabs(p.x - x) <= tol && std::fabs(p.y - y) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << p.x << ", " << p.y << ") is not (" << x << ", " << y << ") +- " << tol;
}

class PieceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(hg.start_in_play_room());
    }
    World& world() { return hg.world(); }
    Globals& g() { return hg.g(); }
    void run(int steps = 1) { hg.run(steps); }
    EditorStandIn& open_editor() { return world().create<EditorStandIn>(0, 0); }

    // A piece created at its origin with its entry heading (and, as its picture's rotation, the
    // same angle) and side, as a track reader makes it.
    template <class T>
    T& make(double x, double y, double grad, const std::string& way = "r") {
        T& p = world().create<T>(x, y);
        p.grad = grad;
        p.image_angle = grad;
        p.way = way;
        return p;
    }

    // A piece laid at the open end (px, py) with heading dir and side lr, where and as the editor
    // lays it.
    template <class T>
    T& lay(int code, const std::string& lr, double dir, double px, double py, double xrest = 0,
           double yrest = 0) {
        const PiecePlacement at = piece_placement(code, lr, dir, px, py, xrest, yrest);
        EXPECT_TRUE(at.placed);
        T& p = world().create<T>(at.x, at.y);
        p.way = lr;
        p.grad = dir;
        p.t_dir = at.t_dir;
        p.temp_x = at.temp_x;
        p.temp_y = at.temp_y;
        p.image_angle = at.image_angle;
        p.image_xscale = at.image_xscale;
        p.image_yscale = at.image_yscale;
        p.image_index = at.image_index;
        return p;
    }

    // How many instances whose kind name starts so exist.
    int count_named(std::string_view prefix) {
        int n = 0;
        for (Instance* i : world().all_instances())
            if (i->alive() && i->kind_name().substr(0, prefix.size()) == prefix) ++n;
        return n;
    }

    HeadlessGame hg;
};

}  // namespace sr::test::pieces
