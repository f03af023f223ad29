/*
 * Each kerb fixes its look once, at creation, from the track's `kerb_colour`: a straight kerb uses
 * the scheme as a frame number, a turn kerb as an index into its pictures.
 */
#include "track/obj_kerbs.hpp"

#include <string>

#include "track/track_game.hpp"

namespace sr {

int kerb_scheme(int kerb_colour) {
    // Turn kerbs index a four-entry array with the result unchecked, so -1 or 4 must become 0.
    return kerb_colour >= 0 && kerb_colour <= 3 ? kerb_colour : 0;
}

template <class Self>
void StraightKerb<Self>::on_create() {
    this->sprite_index = this->rt().assets().sprite("spr_" + std::string(Self::kName.substr(4)));
    this->image_speed = 0;
    this->image_index = kerb_scheme(this->g().kerb_colour);
}

template <class Self>
void TurnKerb<Self>::on_create() {
    const int scheme = kerb_scheme(this->g().kerb_colour);
    this->sprite_index =
        this->rt().assets().sprite(Self::kSprites[static_cast<std::size_t>(scheme)]);
    this->image_speed = 0;
    this->image_index = 0;
}

// The template bodies are visible only here; a new kerb kind without its own line fails to link.
template class StraightKerb<obj_kerb1>;
template class StraightKerb<obj_kerb2>;
template class StraightKerb<obj_kerb3>;
template class StraightKerb<obj_kerb4>;
template class StraightKerb<obj_kerb5>;
template class TurnKerb<obj_kerb7>;
template class TurnKerb<obj_kerb8>;
template class TurnKerb<obj_kerb9>;
template class TurnKerb<obj_kerb10>;
template class TurnKerb<obj_kerb11>;

}  // namespace sr
