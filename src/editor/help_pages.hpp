/*
 * Keeps the help texts as compile-time data of a fixed shape: a title and a fixed number of line
 * slots per page. Code that shows a page indexes the table and needs no loading or allocation.
 */
#pragma once
// The editor's seven help pages: what each says under its picture (frame `page` of
// spr_help_images), three to five short lines for the small font.
#include <array>
#include <string_view>

#include "editor/editor_constants.hpp"

namespace sr {

// A page with more lines than this does not compile; slots left out of an initialiser become
// empty.
inline constexpr int HELP_LINES_MAX = 5;

// The views own nothing. They may point at string literals, which live as long as the program, but
// not at a temporary string.
struct HelpPage {
    std::string_view title;
    std::array<std::string_view, HELP_LINES_MAX> lines;  // "" after the last
};

// "Closing the circuit" fills all five slots and so has no empty one at its end: a loop over the
// lines must stop at HELP_LINES_MAX as well as at "".
inline constexpr std::array<HelpPage, HELP_PAGES> HELP_PAGE_TEXTS{{
    {"Moving the view",
     {"Drag with two fingers (or the middle mouse button)",
      "to move the view while you place scenery", "or look for the start point.",
      "Let go while moving and the view glides on.", ""}},
    {"Closing the circuit",
     {"The last piece must meet the start piece.", "When the open end is off the grid, tap the",
      "align-to-grid piece: it fills the gap exactly.",
      "Usually once across and once down is enough;", "the example track shows how."}},
    {"More than 4 cars",
     {"A one-lane track has four start spots.", "For up to eight cars, make an extra grid piece",
      "the last piece of the lane, just before the start.", "", ""}},
    {"Junctions",
     {"A junction lets the cars change lanes.", "It needs a junction at the same place on the",
      "lane beside it, or the circuit is not done.", "", ""}},
    {"Snap to grid",
     {"With snap to grid on, new scenery sits on a", "32 px grid, so tyre walls, fences and ground",
      "covers line up neatly.", "", ""}},
    {"Place on top",
     {"Off: tap an object to select it, then delete it", "with the delete button.",
      "On: every tap places a new object,", "even on top of others.", ""}},
    {"Delete",
     {"In track mode the delete button takes back the", "newest piece of the lane.",
      "In scenery mode it picks the delete tool: every",
      "object you tap goes, until you tap clear.", ""}},
}};

}  // namespace sr
