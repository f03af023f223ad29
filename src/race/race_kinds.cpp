/*
 * Adds the eight object types of a race, the controller among them, to the registry it is handed;
 * it keeps no state, and each type takes one add call.
 */
#include "engine/world.hpp"
#include "race/Race_controller.hpp"
#include "race/obj_bilskugga.hpp"
#include "race/obj_blur.hpp"
#include "race/obj_car.hpp"
#include "race/obj_carblink.hpp"
#include "race/obj_kamera.hpp"
#include "race/obj_spark.hpp"
#include "race/obj_speedblur.hpp"

namespace sr {

// Registers the kinds of the race by name.
void register_race_kinds(KindRegistry& kinds) {
    kinds.add<obj_car>();
    kinds.add<Race_controller>();
    kinds.add<obj_bilskugga>();
    kinds.add<obj_spark>();
    kinds.add<obj_carblink>();
    kinds.add<obj_kamera>();
    kinds.add<obj_speedblur>();
    kinds.add<obj_blur>();
}

}  // namespace sr
