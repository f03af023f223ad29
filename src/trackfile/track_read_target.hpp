#pragma once
// What the track file reader hands to the editor controller. `Track_maker` inherits this; the
// reader finds it among the instances by its kind name and, when it is there, gives it the lines
// of the file that only the editor keeps (header lines 8, 9 and 11 and the piece count of every
// lane) and has it place its next-piece cursor at the open end of the current lane. A read for a
// race finds no editor and skips all of this.
namespace sr {

class TrackReadTarget {
  public:
    virtual ~TrackReadTarget() = default;

    // Header lines 8, 9 and 11: the offset from the origin of the current lane's newest piece to
    // its open end (`temp_x`, `temp_y`) and the complete flag (`course_done`).
    virtual void track_header(double temp_x, double temp_y, int course_done) = 0;
    // The piece count of lane `lane` (`nr[lane]`), given before the lane's pieces are created.
    virtual void lane_count(int lane, int n) = 0;
    // After the whole track is built (and `Loading` is 0 again): the next-piece cursor `obj_nextp`
    // goes to (x, y) with heading `dir`; the editor creates it when it has none yet.
    virtual void place_cursor(double x, double y, double dir) = 0;
};

}  // namespace sr
