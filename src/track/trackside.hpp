#pragma once
// What a piece makes beside itself at set-up, and its placement probe. The pieces call these from
// their set-up (timer 0) and verdict (timer 1); the objects themselves are in rails, kerbs and the
// probe's files.
#include "engine/instance.hpp"

namespace sr {

class obj_bitar;

// Kerbs of a piece by its kind and `antal_kerbs`; stores their handles in `ost` (and `ost2`).
void make_kerbs(obj_bitar& piece);
// The guard rail of a turn; stores its handle in `temp`.
void make_rail(obj_bitar& piece);
// Creates the placement probe at the piece's origin with the piece's shape; returns its handle.
Handle make_probe(obj_bitar& piece);
// The probe's verdict: true when the piece must be taken back (outside the build area or over
// another piece). A probe that no longer exists rejects nothing.
bool probe_rejects(World& world, Handle probe);

}  // namespace sr
