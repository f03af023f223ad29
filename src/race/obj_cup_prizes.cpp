#include "race/obj_cup_prizes.hpp"

#include <nlohmann/json.hpp>

namespace sr {

void obj_cup_prizes::on_create() {
    // Only a record: the race controller draws the cards.
    visible = false;
}

void obj_cup_prizes::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
}

}  // namespace sr
