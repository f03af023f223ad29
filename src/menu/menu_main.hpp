#pragma once
// The main menu's rating badge.
#include "menu/menu_layout.hpp"

namespace sr {

class Meny_controller;

// The badge's tap area, which follows its bob.
MenuRect rate_badge_rect(const Meny_controller& m);
// The badge's bob, every step while the main menu is the state (the first place of the step).
void rate_badge_step(Meny_controller& m);

}  // namespace sr
