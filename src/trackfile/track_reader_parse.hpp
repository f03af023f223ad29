#pragma once
// The check of a whole track file, which the reader makes before it changes anything: the text is
// taken apart line by line into what the file holds, and every rule a file must keep is tested on
// the way. Only a file that keeps them all comes out.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "track/track_constants.hpp"

namespace sr {

class Assets;

struct TrackPieceRecord {
    std::string kind;  // one of the 17 piece names
    int code = 0;      // its kind code
    double x = 0, y = 0;
    double image_angle = 0;  // a hairpin's is brought into 0..359
    double image_xscale = 1, image_yscale = 1;
    double image_index = 0;
    std::string way = "r";
    double grad = 0;
    int ril = 0;
    double t_dir = 0;
    double temp_x = 0, temp_y = 0;
    int antal_kerbs = 0;
    double xlength = 0, ylength = 0;  // obj_rakN only
    int nbr = 0;                      // obj_switch2 and obj_switch3 only
};

struct TrackSceneryRecord {
    std::string kind;  // one of the 27 scenery names
    double x = 0, y = 0;
    double image_angle = 0;
    double image_index = 0;
};

struct TrackFileContent {
    int nr_of_lanes = 1;
    int rail_colour = 0;
    int kerb_colour = 0;
    int ground = 0;
    double this_x = 0, this_y = 0;
    double dir = 0;
    double temp_x = 0, temp_y = 0;
    int lane = 0;
    int course_done = 0;
    int gridspots = 4;
    std::array<std::vector<TrackPieceRecord>, MAX_LANES> lanes{};  // lanes past nr_of_lanes empty
    std::vector<TrackSceneryRecord> scenery;
};

struct TrackParseResult {
    std::optional<TrackFileContent> content;  // nothing when a rule is broken
    int line = 0;                             // the line (from 1) at which the check stopped
    std::string error;                        // what was wrong there
};

// Checks a whole file. The frames a piece or scenery object may show and the cells of a scenery
// kind's tile strip come from the pictures in the catalogue.
TrackParseResult parse_track_file(std::string_view text, const Assets& assets);

}  // namespace sr
