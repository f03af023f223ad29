#pragma once
// What the editor's track list shares with the controller: the texts it shows and the answer to
// its delete question.
#include <string_view>

namespace sr {

class Meny_controller;

inline constexpr std::string_view DELETE_TRACK_QUESTION = "Do you want to Delete";
inline constexpr std::string_view TRACK_COMPLETE_TEXT = "Track is Complete";
inline constexpr std::string_view TRACK_NOT_COMPLETE_TEXT = "Track is Not Complete";
inline constexpr std::string_view CARS_MAX_TEXT = " Cars Max";

// The answer to the delete question: "Yes" on the editor's list deletes the selected track's
// files and rebuilds the list in the next step (the fourteenth place of the step).
void delete_track_answer_step(Meny_controller& m);

}  // namespace sr
