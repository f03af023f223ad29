#pragma once
// The car shop's buying rule.
namespace sr {

struct GameGlobals;
class Meny_controller;

// Whether a model of a class may be bought at all (a cup prize, or the start, opened it).
bool shop_model_unlocked(const GameGlobals& g, int car_class, int model);
// "Buy": the model shown in the shop is bought when it is unlocked, not owned yet and Money
// covers its price: the price is paid, the model is added to the class's owned cars and marked
// owned in its car table. Either way (unless the model is locked) the profile is written at the
// end of the next slide. True when the model was bought.
bool shop_buy(Meny_controller& m);

}  // namespace sr
