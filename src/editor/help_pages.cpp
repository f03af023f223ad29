/*
 * Hands out the help pages as one constant table, built at compile time and shared by every call.
 * A page is picked by its index, so the order of the entries matters.
 */
#include "editor/help_pages.hpp"

namespace sr {

// The table is static, so the returned reference stays valid after the call. HELP_PAGES fixes its
// size: an entry too many does not compile, while a missing one would compile as a page with an
// empty title.
const std::array<HelpPage, HELP_PAGES>& help_pages() {
    // Each body is one string with its line breaks inside. It initialises lines[0], and the other
    // elements of lines stay empty.
    static constexpr std::array<HelpPage, HELP_PAGES> pages{{
        {"Moving around",
         "Drag with two fingers (or the middle mouse button)\n"
         "to move the view while you place scenery\n"
         "or look for a place to start your track.\n"
         "Let go while moving and the view glides on."},
        {"Align to grid",
         "The last piece must meet the start of the lane.\n"
         "The align button adds a short straight that puts\n"
         "the end of the lane back on the grid.\n"
         "Use it once across each direction, usually;\n"
         "the example track shows how."},
        {"Extra grid piece",
         "A track with one lane has room for 4 cars.\n"
         "End it with a grid piece as the last piece\n"
         "and 8 cars can start on it."},
        {"Junctions",
         "A junction lets cars change to the next lane.\n"
         "Put a junction at the same place on the other lane\n"
         "too, or the circuit will not be done."},
        {"Snap to grid",
         "With snap to grid on, new scenery lines up\n"
         "on a grid of half a track unit.\n"
         "Useful for tyre walls, fences and ground covers."},
        {"Place on top",
         "With place on top off, a tap on an object selects it\n"
         "and the delete button deletes it.\n"
         "Switch it on to place objects over others."},
        {"Delete",
         "In track mode the delete button removes the newest\n"
         "piece of the lane. In scenery mode it chooses the\n"
         "delete tool: every object you tap is deleted\n"
         "until you press the clear button."},
    }};
    return pages;
}

}  // namespace sr
