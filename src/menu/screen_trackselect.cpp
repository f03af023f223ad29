// The track choice of a single race (MENU_TRACKSELECT), reached from the car choice's "Next":
// the race list (complete user tracks, then the shipped tracks) in its five-row window with the
// selected track's picture, the laps and the number of opponents, and "Race", which starts the
// fade and the hand-over to the loading screen. Nothing here acts while the list is empty.
#include <string>
#include <string_view>

#include "menu/Meny_controller.hpp"
#include "menu/menu_draw.hpp"
#include "menu/menu_game.hpp"
#include "menu/menu_screen_rows.hpp"
#include "menu/menu_single.hpp"
#include "menu/race_start.hpp"
#include "menu/track_lists.hpp"
#include "menu/track_window_draw.hpp"

namespace sr {

namespace {

// ---- layout ----
constexpr MenuRect TS_LIST_UP{170, 42, 230, 82};
constexpr MenuRect TS_LIST_DOWN{170, 286, 230, 326};
constexpr MenuRect TS_LAPS_MINUS{413, 310, 453, 370};
constexpr MenuRect TS_LAPS_PLUS{553, 310, 593, 370};
constexpr MenuRect TS_OPPONENTS_MINUS{613, 310, 653, 370};
constexpr MenuRect TS_OPPONENTS_PLUS{753, 310, 793, 370};
constexpr MenuRect TS_RACE{405, 400, 714, 460};

constexpr double kListX = 170;      // the rows' centre; the selected row sits banmove further
constexpr double kFirstRowY = 110;  // the first row's centre, then 37 px apart
constexpr double kListPanelX = 16, kListPanelY = 86;
constexpr double kPictureX = 445, kPictureY = 44;
constexpr double kBezel = 6;     // the picture frame's border
constexpr double kLabelY = 292;  // "Laps" and "Opponents" above their numbers
constexpr double kValueW = 100;  // the number boxes between the arrows

constexpr std::string_view SPR_SINGLE_LISTPANEL = "spr_single_listpanel";
constexpr std::string_view SPR_SINGLE_PICFRAME = "spr_single_picframe";
constexpr std::string_view SPR_SINGLE_STEPPER = "spr_single_stepper";  // left, right, up, down
constexpr std::string_view SPR_SINGLE_VALUEBOX = "spr_single_valuebox";
enum StepperFrame : int { STEP_LEFT = 0, STEP_RIGHT = 1, STEP_UP = 2, STEP_DOWN = 3 };
constexpr int kStepperOff = 4;  // frames 4 to 7: the same, disabled (it would change nothing)

constexpr int kFewestRacers = 2;  // the player and one opponent

// Which controls would change something now; none while the list is empty.
struct TrackControls {
    bool up = false, down = false;
    bool laps_minus = false, laps_plus = false;
    bool opponents_minus = false, opponents_plus = false;
    bool race = false;
};

TrackControls track_controls(const Meny_controller& m) {
    const GameGlobals& g = m.g();
    TrackControls c;
    if (m.antal_maps < 1) return c;
    c.up = g.list > 1;
    c.down = g.list < m.antal_maps;
    c.laps_minus = g.antal_varv > LAPS_MIN;
    c.laps_plus = g.antal_varv < LAPS_MAX;
    c.opponents_minus = g.antal_racers > kFewestRacers;
    c.opponents_plus = g.antal_racers < g.grids;
    c.race = true;
    return c;
}

void draw_stepper(Draw& d, const MenuRect& r, double dx, StepperFrame frame, bool on) {
    d.sprite(d.sprite_id(SPR_SINGLE_STEPPER), on ? frame : frame + kStepperOff, r.cx() + dx,
             r.cy());
}

// A number between its two arrows, with its label above.
void draw_counter(Draw& d, double dx, const MenuRect& minus, const MenuRect& plus, bool minus_on,
                  bool plus_on, std::string_view label, const std::string& value) {
    const double cx = (minus.x2 + plus.x1) / 2;
    d.sprite(d.sprite_id(SPR_SINGLE_VALUEBOX), 0, cx - kValueW / 2 + dx, minus.y1);
    draw_stepper(d, minus, dx, STEP_LEFT, minus_on);
    draw_stepper(d, plus, dx, STEP_RIGHT, plus_on);
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    d.set_font("fnt_sans");
    d.text_color(cx + dx, kLabelY, label, MENU_TEXT_MUTED, 1);
    d.set_font("fnt_sansbig");
    draw_text_fit(d, cx + dx, minus.cy(), value, kValueW - 14, MENU_TEXT);
    menu_pen_reset(d);
}

void draw_trackselect(Meny_controller& m, double dx) {
    Draw& d = m.draw();
    const MenuScope& g = m.g();
    const TrackControls c = track_controls(m);

    d.sprite(d.sprite_id(SPR_SINGLE_LISTPANEL), 0, kListPanelX + dx, kListPanelY);
    draw_track_window(m, dx, kListX, kFirstRowY, true);
    draw_stepper(d, TS_LIST_UP, dx, STEP_UP, c.up);
    draw_stepper(d, TS_LIST_DOWN, dx, STEP_DOWN, c.down);

    d.sprite(d.sprite_id(SPR_SINGLE_PICFRAME), 0, kPictureX - kBezel + dx, kPictureY - kBezel);
    draw_track_picture(m, dx, kPictureX, kPictureY);

    draw_counter(d, dx, TS_LAPS_MINUS, TS_LAPS_PLUS, c.laps_minus, c.laps_plus, "Laps",
                 std::to_string(g.antal_varv));
    // Opponents and the most the track's grid allows, both without the player.
    draw_counter(d, dx, TS_OPPONENTS_MINUS, TS_OPPONENTS_PLUS, c.opponents_minus, c.opponents_plus,
                 "Opponents",
                 std::to_string(g.antal_racers - 1) + " / " + std::to_string(g.grids - 1));

    draw_big_button(d, TS_RACE, dx, "Race", c.race ? BIG_GO : BIG_DISABLED);
}

void tap_trackselect(Meny_controller& m, double x, double y) {
    if (m.antal_maps < 1) return;
    MenuScope& g = m.g();
    if (TS_LIST_UP.contains(x, y)) track_list_up(m);
    if (TS_LIST_DOWN.contains(x, y)) track_list_down(m);
    if (TS_LAPS_MINUS.contains(x, y)) g.antal_varv = laps_minus(g.antal_varv);
    if (TS_LAPS_PLUS.contains(x, y)) g.antal_varv = laps_plus(g.antal_varv);
    if (TS_OPPONENTS_MINUS.contains(x, y))
        g.antal_racers = g.antal_racers - 1 < kFewestRacers ? kFewestRacers : g.antal_racers - 1;
    if (TS_OPPONENTS_PLUS.contains(x, y))
        g.antal_racers = g.antal_racers + 1 > g.grids ? g.grids : g.antal_racers + 1;
    if (TS_RACE.contains(x, y)) start_race(m, MENU_START_SINGLE);
}

}  // namespace

int laps_plus(int laps) {
    laps += 1;
    if (laps > 30) laps += 9;
    if (laps > 150) laps += 40;
    if (laps > LAPS_MAX) laps = LAPS_MAX;
    return laps;
}

int laps_minus(int laps) {
    laps -= 1;
    if (laps >= 39) laps -= 9;
    if (laps > 199) laps -= 40;
    if (laps < LAPS_MIN) laps = LAPS_MIN;
    return laps;
}

MenuScreenDef screen_trackselect_row() {
    MenuScreenDef s;
    s.id = MENU_TRACKSELECT;
    s.name = "track choice";
    s.back_to = MENU_CARSELECT;
    s.draw = draw_trackselect;
    s.tap = tap_trackselect;
    return s;
}

}  // namespace sr
