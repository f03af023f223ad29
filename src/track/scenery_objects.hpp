/*
 * Declares one class for each scenery kind, differing only in its type and its kName. Each passes
 * itself and the shared base to Kind, so a change in obj_natur_parent reaches all of them. The
 * name links a class to its figures: it equals the kind text of one row in kScenery, where
 * scenery_info searches, and scenery_background derives the race strip's name from it. A class
 * declared here also needs its line in register_scenery_kinds.
 */
#pragma once
// The 27 scenery kinds. Their figures are in scenery_table.cpp and their behaviour is the
// family's (obj_natur_parent); the kinds only give the names that the editor, the track file and
// the crash tests of a race use.
#include "track/obj_natur_parent.hpp"

namespace sr {

// The first template argument is the class itself, so a copied declaration must change it along
// with the class name and kName.
class obj_tree1 : public Kind<obj_tree1, obj_natur_parent> {
  public:
    // Must match the row's kind text letter for letter: the lookup compares whole strings, case
    // included.
    static constexpr std::string_view kName = "obj_tree1";
};
// From here to obj_tree6 the frame is fixed at 1 to 5, while obj_tree1 takes 0 or 6 at random.
class obj_tree2 : public Kind<obj_tree2, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_tree2";
};
class obj_tree3 : public Kind<obj_tree3, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_tree3";
};
class obj_tree4 : public Kind<obj_tree4, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_tree4";
};
class obj_tree5 : public Kind<obj_tree5, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_tree5";
};
class obj_tree6 : public Kind<obj_tree6, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_tree6";
};
// The twelve boards share one picture and take their number minus 1 as frame, so obj_reklam12
// shows frame 11.
class obj_reklam1 : public Kind<obj_reklam1, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_reklam1";
};
class obj_reklam2 : public Kind<obj_reklam2, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_reklam2";
};
class obj_reklam3 : public Kind<obj_reklam3, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_reklam3";
};
class obj_reklam4 : public Kind<obj_reklam4, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_reklam4";
};
class obj_reklam5 : public Kind<obj_reklam5, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_reklam5";
};
class obj_reklam6 : public Kind<obj_reklam6, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_reklam6";
};
class obj_reklam7 : public Kind<obj_reklam7, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_reklam7";
};
// From this board on the tile column is 0 or 1 by diagonal; the first seven use rotation / 45.
class obj_reklam8 : public Kind<obj_reklam8, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_reklam8";
};
class obj_reklam9 : public Kind<obj_reklam9, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_reklam9";
};
class obj_reklam10 : public Kind<obj_reklam10, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_reklam10";
};
class obj_reklam11 : public Kind<obj_reklam11, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_reklam11";
};
class obj_reklam12 : public Kind<obj_reklam12, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_reklam12";
};
// Placed with rotation 0, because the frame carries the turn: 90 degrees with variant 2 gives 90 /
// 45 + 8 x 1 = 10.
class obj_tyrewall : public Kind<obj_tyrewall, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_tyrewall";
};
// Solid like the tyre wall, but keeps its rotation as well as taking its frame from it: 135
// degrees gives frame 3.
class obj_staket : public Kind<obj_staket, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_staket";
};
class obj_50 : public Kind<obj_50, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_50";
};
class obj_100 : public Kind<obj_100, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_100";
};
class obj_150 : public Kind<obj_150, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_150";
};
class obj_200 : public Kind<obj_200, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_200";
};
// The three marks cast no shadow and stop no car.
class obj_mark1 : public Kind<obj_mark1, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_mark1";
};
class obj_mark2 : public Kind<obj_mark2, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_mark2";
};
class obj_mark3 : public Kind<obj_mark3, obj_natur_parent> {
  public:
    static constexpr std::string_view kName = "obj_mark3";
};

}  // namespace sr
