#pragma once
// The minimap: every track piece of the room drawn small on a transparent picture, one twentieth of
// the room in each direction. Each piece kind has a small picture of its own, drawn at one
// sixteenth of the piece's size; the callers' scales `xs`, `ys` (0.8 for a minimap of one
// twentieth) bring it to the minimap's scale.
#include <string_view>

#include "engine/instance.hpp"
#include "engine/sprite_holder.hpp"

namespace sr {

class TrackfileGame;

// The minimap is the room divided by this in each direction.
inline constexpr double MINIMAP_DIVISOR = 20;
// The small piece pictures are the pieces divided by this.
inline constexpr double MINIMAP_PIECE_DIVISOR = 16;
// A minimap file is loaded with its origin at the centre of the minimap of the 78 x 47 unit room.
inline constexpr double MINIMAP_XORIG = 124.8, MINIMAP_YORIG = 75.2;

inline constexpr std::string_view MINIMAP_STRAIGHT_SPRITE = "spr_minimap_straight";
inline constexpr std::string_view MINIMAP_HAIRPIN_SPRITE = "spr_minimap_hairpin";
inline constexpr std::string_view MINIMAP_TURN2_SPRITE = "spr_minimap_turn2";
inline constexpr std::string_view MINIMAP_TURN3_SPRITE = "spr_minimap_turn3";
inline constexpr std::string_view MINIMAP_TURN4_SPRITE = "spr_minimap_turn4";
inline constexpr std::string_view MINIMAP_TURN5_SPRITE = "spr_minimap_turn5";
inline constexpr std::string_view MINIMAP_TURN6_SPRITE = "spr_minimap_turn6";

// Frames of MINIMAP_STRAIGHT_SPRITE: 0 to 4 the straights of one to five units, 5 the start piece.
inline constexpr int MINIMAP_FRAME_START = 5;
// In place of a frame: the piece's own frame (the turns, whose two frames match the pieces').
inline constexpr int MINIMAP_OWN_FRAME = -1;

struct MinimapPicture {
    std::string_view sprite;
    int frame;  // or MINIMAP_OWN_FRAME
};
// The small picture of a piece kind (a one-unit straight for the filler and any unknown code).
MinimapPicture minimap_picture(int piece_code);

// The whole-pixel size of the minimap of a room side: the side divided by MINIMAP_DIVISOR,
// rounded (250 x 150 for the play room's 249.6 x 150.4).
int minimap_side(double room_side);

// Draws every track piece of the room into a new w x h picture (fully transparent where no piece
// lies), each at (x / room width * w, y / room height * h) with its rotation and its scales times
// xs and ys, and puts the picture into `out` (origin (0, 0), background removed, edges smoothed).
// Without a picture to draw into, `out` is left empty.
void scr_create_minimap(TrackfileGame& game, double w, double h, double xs, double ys,
                        SpriteHolder& out);

// In the scope of the caller (the race controller, the editor): reads its `xs` and `ys`, writes
// its `minimap_spr`.
template <class Caller>
void scr_create_minimap(Caller& self, double w, double h) {
    scr_create_minimap(self.game(), w, h, self.xs, self.ys, self.minimap_spr);
}

}  // namespace sr
