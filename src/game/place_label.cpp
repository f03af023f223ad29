/*
 * Turns a place number into its short English ordinal.
 */
#include "game/place_label.hpp"

namespace sr {

std::string place_label(int place) {
    switch (place) {
        case 1:
            return "1st";
        case 2:
            return "2nd";
        case 3:
            return "3rd";
        default:
            // Every number other than 1, 2 and 3 ends up here, so 4 gives "4th".
            return std::to_string(place) + "th";
    }
}

}  // namespace sr
