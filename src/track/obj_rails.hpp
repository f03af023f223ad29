/*
 * Gives each guard rail a type and a name of its own, while rail_parent supplies the shared
 * behaviour.
 */
#pragma once
// The guard-rail kinds, one per turn kind; they differ only in their pictures (`spr_rail1` ...).
#include "track/rail_parent.hpp"

namespace sr {

// Kind takes the class itself first and the base it extends second, so a rail copied from this one
// must change the class name, this first argument and `kName` together.
class obj_rail1 : public Kind<obj_rail1, rail_parent> {
  public:
    static constexpr std::string_view kName = "obj_rail1";
};
class obj_rail2 : public Kind<obj_rail2, rail_parent> {
  public:
    static constexpr std::string_view kName = "obj_rail2";
};
class obj_rail3 : public Kind<obj_rail3, rail_parent> {
  public:
    static constexpr std::string_view kName = "obj_rail3";
};
class obj_rail4 : public Kind<obj_rail4, rail_parent> {
  public:
    static constexpr std::string_view kName = "obj_rail4";
};
class obj_rail5 : public Kind<obj_rail5, rail_parent> {
  public:
    static constexpr std::string_view kName = "obj_rail5";
};
class obj_rail6 : public Kind<obj_rail6, rail_parent> {
  public:
    static constexpr std::string_view kName = "obj_rail6";
};

}  // namespace sr
