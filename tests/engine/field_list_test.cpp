// Field lists: what the dump writes from them, how a derived list meets its base's, the
// assignment of named fields, and the completeness check of the shared-state blocks.
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/field_list.hpp"
#include "platform/color.hpp"

namespace sr::test {
namespace {

using json = nlohmann::json;

struct Spot {
    int lane = 1;
    double point = 2.5;
    SR_FIELDS(lane, point)
};

struct Block {
    int count = 3;
    std::string name = "A3ring";
    std::vector<int> owned{-1};
    std::array<Spot, 2> spots{};
    Color tint = rgb(7, 24, 45);
    int scratch = 9;  // left out of the list
    SR_FIELDS(count, name, owned, spots, tint)
};

struct Base {
    int shared = 1;
    SR_FIELDS(shared)
};

struct Derived : Base {
    int own = 2;
    SR_FIELDS(own)
};

TEST(FieldList, WritesEachListedFieldUnderItsNameAndNothingElse) {
    Block b;
    b.count = 4;
    b.spots[1].lane = 2;
    json out = json::object();
    write_fields(out, b);
    EXPECT_EQ(out, json::parse(R"({"count": 4, "name": "A3ring", "owned": [-1],
                                   "spots": [{"lane": 1, "point": 2.5}, {"lane": 2, "point": 2.5}],
                                   "tint": [7, 24, 45]})"));
}

TEST(FieldList, ADerivedListHidesItsBasesAndTheBaseIsWrittenByItself) {
    const Derived d;
    json own = json::object();
    write_fields(own, d);
    EXPECT_EQ(own, json::parse(R"({"own": 2})"));
    write_fields(own, static_cast<const Base&>(d));
    EXPECT_EQ(own, json::parse(R"({"own": 2, "shared": 1})"));
}

TEST(FieldList, AssignSetsTheNamedFieldsOnly) {
    Block b;
    b.count = 0;
    b.name = "other";
    b.tint = C_WHITE;
    b.scratch = 0;
    const Block start{};
    SR_ASSIGN_FIELDS(b, start, count, tint);
    EXPECT_EQ(b.count, 3);
    EXPECT_EQ(b.tint, rgb(7, 24, 45));
    EXPECT_EQ(b.name, "other");
    EXPECT_EQ(b.scratch, 0);
}

// A block whose list names every member passes; one that leaves a member out does not.
static_assert(lists_every_field<Spot>());
static_assert(!lists_every_field<Block>());

}  // namespace
}  // namespace sr::test
