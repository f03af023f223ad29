#pragma once
// The kerbs: painted strips beside straights and turns, made by their piece at set-up and destroyed
// with it. The straight kerbs obj_kerb1 to obj_kerb5 show frame `kerb_colour` of their picture;
// the turn kerbs obj_kerb7 to obj_kerb11 take one of four pictures by `kerb_colour`. Their frame
// never animates, and they do nothing after creation.
#include <array>
#include <string_view>

#include "track/track_instance.hpp"

namespace sr {

// The four turn-kerb pictures of a turn kerb, by `kerb_colour` 0 to 3.
using TurnKerbSprites = std::array<std::string_view, 4>;

// A straight kerb: picture `spr_` + its name without `obj_`, frame `kerb_colour`.
template <class Self>
class StraightKerb : public Kind<Self, TrackInstance> {
  public:
    void on_create() override;
};

// A turn kerb: the picture of `kerb_colour` from its kind's four.
template <class Self>
class TurnKerb : public Kind<Self, TrackInstance> {
  public:
    void on_create() override;
};

class obj_kerb1 : public StraightKerb<obj_kerb1> {
  public:
    static constexpr std::string_view kName = "obj_kerb1";
};
class obj_kerb2 : public StraightKerb<obj_kerb2> {
  public:
    static constexpr std::string_view kName = "obj_kerb2";
};
class obj_kerb3 : public StraightKerb<obj_kerb3> {
  public:
    static constexpr std::string_view kName = "obj_kerb3";
};
class obj_kerb4 : public StraightKerb<obj_kerb4> {
  public:
    static constexpr std::string_view kName = "obj_kerb4";
};
class obj_kerb5 : public StraightKerb<obj_kerb5> {
  public:
    static constexpr std::string_view kName = "obj_kerb5";
};

class obj_kerb7 : public TurnKerb<obj_kerb7> {
  public:
    static constexpr std::string_view kName = "obj_kerb7";
    static constexpr TurnKerbSprites kSprites{"spr_kerb_turn2a", "spr_kerb_turn2b",
                                              "spr_kerb_turn2c", "spr_kerb_turn2d"};
};
class obj_kerb8 : public TurnKerb<obj_kerb8> {
  public:
    static constexpr std::string_view kName = "obj_kerb8";
    static constexpr TurnKerbSprites kSprites{"spr_kerb_turn3a", "spr_kerb_turn3b",
                                              "spr_kerb_turn3c", "spr_kerb_turn3d"};
};
class obj_kerb9 : public TurnKerb<obj_kerb9> {
  public:
    static constexpr std::string_view kName = "obj_kerb9";
    static constexpr TurnKerbSprites kSprites{"spr_kerb_turn4a", "spr_kerb_turn4b",
                                              "spr_kerb_turn4c", "spr_kerb_turn4d"};
};
class obj_kerb10 : public TurnKerb<obj_kerb10> {
  public:
    static constexpr std::string_view kName = "obj_kerb10";
    static constexpr TurnKerbSprites kSprites{"spr_kerb_turn5a", "spr_kerb_turn5b",
                                              "spr_kerb_turn5c", "spr_kerb_turn5d"};
};
class obj_kerb11 : public TurnKerb<obj_kerb11> {
  public:
    static constexpr std::string_view kName = "obj_kerb11";
    static constexpr TurnKerbSprites kSprites{"spr_kerb_turn6a", "spr_kerb_turn6b",
                                              "spr_kerb_turn6c", "spr_kerb_turn6d"};
};

// The track's kerb colour as a scheme 0 to 3 (anything else is scheme 0).
int kerb_scheme(int kerb_colour);

}  // namespace sr
