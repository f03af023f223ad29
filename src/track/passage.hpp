#pragma once
// The passage rules: where a car goes when it runs off the end of a row. Normally the same row of
// the next piece of its lane; a crossover or a junction turns a crossing row back into a slot, and
// a junction's leaving row takes the car onto its partner in the neighbouring lane.
namespace sr {

class TrackGame;
class obj_bitar;

// The piece that lane `lane`, number k names: nullptr for a lane outside 0..MAX_LANES - 1, for k
// below 0 or at or past `lane_bitar` of the lane, for an entry of 0 and for a handle whose piece is
// gone. Every reader of the track model treats such a place as lying past the lane's last piece.
const obj_bitar* lane_piece(const TrackGame& game, int lane, int k);

// The pieces counted in a lane: `lane_bitar` of a lane from 0 to MAX_LANES - 1, 0 otherwise (and
// never below 0).
int lane_piece_count(const TrackGame& game, int lane);

// Row, lane and piece number after leaving row `spar` of piece `bit` of lane `bana`. The piece
// number is the one before the wrap to 0 at the end of the lane.
struct Passage {
    int spar = 0;
    int bana = 0;
    int bit = 0;
};

// All three rules at once, from the same old values (one partner search).
Passage scr_passage(const TrackGame& game, int spar, int bana, int bit);
// The same for a piece already at hand (`piece` is what lane_piece(bana, bit) names, or nullptr).
Passage scr_passage(const TrackGame& game, const obj_bitar* piece, int spar, int bana, int bit);

// The row on the next piece.
int scr_sparvaxel(const TrackGame& game, int spar, int bana, int bit);
// The lane of the next piece.
int scr_sparvaxel2(const TrackGame& game, int spar, int bana, int bit);
// The number of the next piece in that lane, before the wrap to 0.
int scr_sparvaxel3(const TrackGame& game, int spar, int bana, int bit);

}  // namespace sr
