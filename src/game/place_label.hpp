#pragma once
#include <string>

namespace sr {

// "1st", "2nd", "3rd", then the number followed by "th", for a place counted from 1: the results,
// the standings and the cup screens all name places this way.
std::string place_label(int place);

}  // namespace sr
