/*
 * Draws the track pieces into an off-screen target and turns the result into a sprite held by the
 * caller. For each piece, minimap_picture chooses a small sprite and frame from the kind code, and
 * the drawing pass scales its room position to the picture. The target lives for one call only: it
 * is created, drawn on, made into the sprite and freed, in that order.
 */
#include "trackfile/minimap.hpp"

#include <array>
#include <cmath>

#include "track/obj_bitar.hpp"
#include "trackfile/trackfile_game.hpp"

namespace sr {

namespace {

struct MinimapRow {
    int code;
    MinimapPicture picture;
};

// The small picture of every piece kind that has one of its own; other kinds take a one-unit
// straight.
constexpr std::array<MinimapRow, 14> kMinimapPictures{{
    {PIECE_RAK1, {MINIMAP_STRAIGHT_SPRITE, 0}},
    {PIECE_RAK2, {MINIMAP_STRAIGHT_SPRITE, 1}},
    {PIECE_RAK3, {MINIMAP_STRAIGHT_SPRITE, 2}},
    {PIECE_RAK4, {MINIMAP_STRAIGHT_SPRITE, 3}},
    {PIECE_RAK5, {MINIMAP_STRAIGHT_SPRITE, 4}},
    {PIECE_TURN1, {MINIMAP_HAIRPIN_SPRITE, 0}},
    {PIECE_TURN2, {MINIMAP_TURN2_SPRITE, MINIMAP_OWN_FRAME}},
    {PIECE_TURN3, {MINIMAP_TURN3_SPRITE, MINIMAP_OWN_FRAME}},
    {PIECE_TURN4, {MINIMAP_TURN4_SPRITE, MINIMAP_OWN_FRAME}},
    {PIECE_TURN5, {MINIMAP_TURN5_SPRITE, MINIMAP_OWN_FRAME}},
    {PIECE_TURN6, {MINIMAP_TURN6_SPRITE, MINIMAP_OWN_FRAME}},
    // The junctions and the crossover show as three-unit straights.
    {PIECE_SWITCH1, {MINIMAP_STRAIGHT_SPRITE, 2}},
    {PIECE_SWITCH2, {MINIMAP_STRAIGHT_SPRITE, 2}},
    {PIECE_SWITCH3, {MINIMAP_STRAIGHT_SPRITE, 2}},
}};
constexpr MinimapPicture kGrid1 = {MINIMAP_STRAIGHT_SPRITE, MINIMAP_FRAME_START};
constexpr MinimapPicture kGrid2 = {MINIMAP_STRAIGHT_SPRITE, 3};
constexpr MinimapPicture kOther = {MINIMAP_STRAIGHT_SPRITE, 0};

}  // namespace

MinimapPicture minimap_picture(int piece_code) {
    if (piece_code == PIECE_GRID1) return kGrid1;
    if (piece_code == PIECE_GRID2) return kGrid2;
    for (const MinimapRow& row : kMinimapPictures)
        if (row.code == piece_code) return row.picture;
    return kOther;
}

int minimap_side(double room_side) {
    // lround takes halves away from zero: a side of 50 gives 2.5 and so 3.
    return static_cast<int>(std::lround(room_side / MINIMAP_DIVISOR));
}

void scr_create_minimap(TrackfileGame& game, double w, double h, double xs, double ys,
                        SpriteHolder& out) {
    out.bind(game.renderer(), game.assets());
    Renderer& r = game.renderer();
    const TargetId target = r.target_create(w, h);
    if (target == NO_TARGET) {
        out.release();
        return;
    }
    // The sprite below is cut to the target's own whole-pixel size, since w and h may be
    // fractional.
    const int tw = r.target_width(target), th = r.target_height(target);
    const RoomDef& room = game.world().room();
    Draw& draw = game.draw();
    r.target_begin(target);
    r.target_clear(C_BLACK, 0);
    for (obj_bitar& piece : game.world().each<obj_bitar>()) {
        const MinimapPicture pic = minimap_picture(piece.index);
        const SpriteId s = draw.sprite_id(pic.sprite);
        // MINIMAP_OWN_FRAME is only a marker, so it is replaced by the piece's image_index before
        // drawing.
        const double frame = pic.frame == MINIMAP_OWN_FRAME ? piece.image_index : pic.frame;
        // With w = 250 and a room 5000 wide, a piece at x = 1000 lands at 50.
        draw.sprite_ext(s, frame, piece.x / room.width * w, piece.y / room.height * h,
                        piece.image_xscale * xs, piece.image_yscale * ys, piece.image_angle,
                        C_WHITE, 1);
    }
    r.target_end();
    // The sprite is made from the target's pixels, so this has to come before the target is freed.
    out.set(r.sprite_from_target(target, 0, 0, tw, th, true, true, 0, 0));
    r.target_free(target);
}

}  // namespace sr
