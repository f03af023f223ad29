// Typed track names: which are refused, and why. A name becomes three file names in `tracks` on
// every device the track reaches, so it must stay one plain file name there, and its files must
// never be another track's or the editor's scratch pictures.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "trackfile/track_file.hpp"
#include "trackfile/track_name_rules.hpp"

namespace sr {
namespace {

using P = TrackNameProblem;

TEST(TrackNameRules, RefusedNames) {
    const struct {
        std::string name;
        P problem;
    } cases[] = {
        {"", P::Empty},
        {"a/b", P::Separator},
        {"a\\b", P::Separator},
        {"../data/savedata", P::Separator},
        {"/abs", P::Separator},
        {"..", P::Dots},
        {".", P::Dots},
        {".hidden", P::Dots},
        {"a..b", P::Dots},
        {"C:", P::Character},
        {"why?", P::Character},
        {"a*", P::Character},
        {"say \"hi\"", P::Character},
        {"<x>", P::Character},
        {"a|b", P::Character},
        {std::string("tab\there"), P::Character},
        {std::string("nul\0x", 5), P::Character},
        {"trailing ", P::Ending},
        {"trailing.", P::Ending},
        {std::string(MAX_TRACK_NAME_BYTES + 1, 'a'), P::TooLong},
        // Its preview would be the minimap of the track "oval".
        {"oval_map", P::MinimapEnding},
        {"Oval_MAP", P::MinimapEnding},
        // Their files would be the editor's scratch pictures temp_map.png, temp_screenshot.png.
        {"temp", P::ScratchPicture},
        {"TEMP", P::ScratchPicture},
        {"temp_map", P::ScratchPicture},
        {"temp_screenshot", P::ScratchPicture},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.name + "\"");
        EXPECT_EQ(track_name_refusal(c.name), c.problem);
        EXPECT_FALSE(track_name_message(c.problem).empty());
    }
}

TEST(TrackNameRules, AcceptedNames) {
    for (const std::string& name : std::vector<std::string>{
             "oval", "My Track 2", "a.b", "Soft bends", "map", "temporary", "x_map2", "bubble",
             "100% fast!", "(c) me, 2024", std::string(MAX_TRACK_NAME_BYTES, 'a'),
             std::string("pi \xCF\x80")}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(track_name_refusal(name), P::None);
        EXPECT_TRUE(is_plain_track_name(name));
    }
}

TEST(TrackNameRules, EveryRefusalSaysItsOwnReason) {
    std::set<std::string_view> messages;
    for (const TrackNameRule& r : track_name_rules()) messages.insert(r.message);
    EXPECT_EQ(messages.size(), track_name_rules().size());
    EXPECT_EQ(track_name_message(P::Empty), "Enter track name");
    EXPECT_EQ(track_name_message(P::None), "");
}

}  // namespace
}  // namespace sr
