#pragma once
// Figures of the track that every part of the game shares.

namespace sr {

inline constexpr int MAX_LANES = 4;
inline constexpr double LANE_SPACING = 64;     // lane k+1 lies this far right of lane k
inline constexpr double SLOT_SPACING = 33;     // the two slots of a lane
inline constexpr double START_LINE_POS = 240;  // point of piece 0's rows where the line lies
inline constexpr double BUILD_MARGIN_X = 384;  // pieces keep this far from the room's sides
inline constexpr double BUILD_MARGIN_Y = 224;  // ... and from its top and bottom
inline constexpr double PARTNER_TOLERANCE = 8;
inline constexpr double TRACK_UNIT = 64;  // one unit of straight, the editor's build grid
inline constexpr double TRACK_UNIT_PX = TRACK_UNIT;
// One TRACK_UNIT along a diagonal covers this much on each axis.
inline constexpr double DIAGONAL_UNIT = 45.25483399593904;
// The play room, where the pieces are laid (the room itself is made by the game's room table).
inline constexpr double PLAY_ROOM_WIDTH = 78 * TRACK_UNIT;   // 4992
inline constexpr double PLAY_ROOM_HEIGHT = 47 * TRACK_UNIT;  // 3008

// Start spots: a grid piece holds this many, at these points of its rows (the first on the line).
inline constexpr int GRID_SPOTS_PER_PIECE = 4;
// The filler straight is 1 to this many px long.
inline constexpr int FILLER_MAX_LENGTH = 63;
// Pieces lie under everything else in the world (their kerbs and rails just over them).
inline constexpr double PIECE_DEPTH = 100;

// Piece kind codes (a piece's `index`).
enum PieceCode : int {
    PIECE_NONE = 0,
    PIECE_RAK1 = 1,
    PIECE_RAK2 = 2,
    PIECE_RAK3 = 3,
    PIECE_RAK4 = 4,
    PIECE_RAK5 = 5,
    PIECE_TURN1 = 6,  // hairpin
    PIECE_TURN2 = 7,
    PIECE_TURN3 = 8,
    PIECE_TURN4 = 9,
    PIECE_TURN5 = 10,
    PIECE_SWITCH1 = 16,  // crossover
    PIECE_SWITCH2 = 17,  // one-sided junction
    PIECE_SWITCH3 = 18,  // two-sided junction
    PIECE_GRID1 = 21,
    PIECE_GRID2 = 22,
    PIECE_TURN6 = 31,
    PIECE_RAKN = 33,  // filler
};

// Turns are 6 to 10 and 31; every other kind is straight-type.
constexpr bool is_turn_code(int code) {
    return (code >= PIECE_TURN1 && code <= PIECE_TURN5) || code == PIECE_TURN6;
}

// Point rows of a piece.
enum SparRow : int {
    SPAR_LEFT = 0,
    SPAR_RIGHT = 1,
    SPAR_TO_RIGHT = 2,   // ends in the right slot (crossover, junction arrival)
    SPAR_TO_LEFT = 3,    // ends in the left slot
    SPAR_OUT_RIGHT = 4,  // leaves toward the lane on the right (junctions)
    SPAR_OUT_LEFT = 5,   // leaves toward the lane on the left
};
inline constexpr int SPAR_ROWS = 6;

// Kerb settings (`antal_kerbs`).
enum KerbSetting : int { KERBS_NONE = 0, KERBS_ONE_SIDE = 1, KERBS_OTHER_SIDE = 2, KERBS_BOTH = 3 };

// The editor's one-step command box `next_piece`: a piece code to place, or these.
inline constexpr int NEXT_PIECE_NONE = 0;
inline constexpr int NEXT_PIECE_REMOVE = -1;

}  // namespace sr
