#pragma once
// The first-launch values of the profile's lists, shared by game start and the profile reset.

namespace sr {

struct GameGlobals;

// Every class without cars: each list emptied, then entry 0 CARSOWNED_NONE.
void reset_carsowned(GameGlobals& g);
// Rally models 0 to 6 and cup 1 open, everything else shut; only the rally cups open.
void reset_unlocks(GameGlobals& g);
// No cup result yet: BESTPLACE_NONE and BESTDIFF_NONE for every cup.
void reset_best_results(GameGlobals& g);

}  // namespace sr
