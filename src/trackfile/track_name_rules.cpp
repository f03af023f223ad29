#include "trackfile/track_name_rules.hpp"

#include <algorithm>
#include <string>

#include "trackfile/track_file.hpp"

namespace sr {
namespace {

using P = TrackNameProblem;

constexpr std::array<TrackNameRule, 8> kRules{{
    {P::Empty, "Enter track name"},
    {P::Separator, "A track name cannot hold / or \\"},
    {P::Dots, "A track name cannot start with a dot\r\nor hold two dots in a row"},
    {P::Character, "A track name cannot hold any of\r\n: * ? \" < > |"},
    {P::Ending, "A track name cannot end with\r\na blank or a dot"},
    {P::TooLong, "The track name is too long"},
    {P::ScratchPicture, "That name is kept for the editor's\r\nown pictures: choose another"},
    {P::MinimapEnding, "A track name cannot end with \"_map\"\r\n(minimap pictures are named so)"},
}};

// Characters that one of the file systems a track may be stored on refuses in a file name.
constexpr std::string_view kRefusedCharacters = ":*?\"<>|";
constexpr std::string_view kMinimapSuffix = "_map";

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool ends_with(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Whether one of the name's files would be a scratch picture: its preview when the name is the
// scratch name, its minimap when the name followed by "_map" is.
bool is_scratch_name(std::string_view name) {
    const std::string n = lower(name);
    return std::any_of(TRACK_SCRATCH_PICTURES.begin(), TRACK_SCRATCH_PICTURES.end(),
                       [&](std::string_view s) { return n == s || n + "_map" == s; });
}

bool breaks(P rule, std::string_view name) {
    if (name.empty()) return rule == P::Empty;
    switch (rule) {
        case P::Empty:
            return name.empty();
        case P::Separator:
            return name.find_first_of("/\\") != std::string_view::npos;
        case P::Dots:
            return name.front() == '.' || name.find("..") != std::string_view::npos;
        case P::Character:
            return std::any_of(name.begin(), name.end(), [](char c) {
                const auto u = static_cast<unsigned char>(c);
                return u < 0x20 || u == 0x7f || kRefusedCharacters.find(c) != std::string::npos;
            });
        case P::Ending:
            return name.back() == ' ' || name.back() == '.';
        case P::TooLong:
            return name.size() > MAX_TRACK_NAME_BYTES;
        case P::ScratchPicture:
            return is_scratch_name(name);
        case P::MinimapEnding:
            return ends_with(lower(name), kMinimapSuffix);
        case P::None:
            break;
    }
    return false;
}

}  // namespace

const std::array<TrackNameRule, 8>& track_name_rules() {
    return kRules;
}

TrackNameProblem track_name_refusal(std::string_view name) {
    for (const TrackNameRule& r : kRules)
        if (breaks(r.problem, name)) return r.problem;
    // What the rules let through is one plain file name; the writer checks the same again.
    return is_plain_track_name(name) ? P::None : P::Character;
}

std::string_view track_name_message(TrackNameProblem problem) {
    for (const TrackNameRule& r : kRules)
        if (r.problem == problem) return r.message;
    return {};
}

}  // namespace sr
