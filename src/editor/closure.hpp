#pragma once
// The circuit closure check: a track is a finished circuit when every lane ends where it began and
// every lane-to-lane junction has a junction beside it in the lane it leads to. The editor runs it
// after every placement and removal (once the new piece has built its rows) and keeps the verdict
// in `course_done`; the track-laying tool runs it before it writes a shipped track.
#include <array>
#include <string>

#include "track/partner.hpp"
#include "track/track_constants.hpp"

namespace sr {

class EditorGame;
class obj_bitar;

// A lane is closed when the last point of its newest piece's row SPAR_LEFT lies less than this
// far from the first point of its start piece's row SPAR_LEFT on the x axis and, separately, on
// the y axis.
inline constexpr double CLOSE_TOLERANCE = 12;

// The lane test on two points: strictly less than CLOSE_TOLERANCE apart on each axis.
bool lane_ends_meet(double first_x, double first_y, double last_x, double last_y);

// Lane `lane` of `count` pieces (its start piece 0 and newest piece count - 1 in `bi`) is closed.
// False when a piece is missing or has no row SPAR_LEFT yet.
bool lane_closed(const EditorGame& game, int lane, int count);

// A junction's pairing: its collision shape moved one LANE_SPACING to `side` (the partner point of
// the passage rules) overlaps a junction of either kind (obj_switch2, obj_switch3) other than
// itself. Overlap of shapes, not a match of positions: a partner shifted along the lane still
// counts while the shapes meet.
bool junction_has_partner(const EditorGame& game, const obj_bitar& junction, JunctionSide side);
// Every side the junction serves is paired: an obj_switch2 its `way` ("l" left, anything else
// right), an obj_switch3 both. True for a piece that is no junction.
bool junction_paired(const EditorGame& game, const obj_bitar& junction);

// The verdict `course_done` for a track of `nr_of_lanes` lanes whose lanes hold `nr` pieces: 1
// when lane 0 and then each further lane is closed and every junction in the room is paired, 0
// otherwise.
int circuit_closed(const EditorGame& game, int nr_of_lanes, const std::array<int, MAX_LANES>& nr);

// The message shown when the verdict is 1: "Circuit is done!", and on a one-lane track whose
// newest piece is not an extra grid piece three more lines (CR LF between the lines) saying that
// only 4 cars can race on it.
std::string closure_message(int nr_of_lanes, int lane0_newest_code);

}  // namespace sr
