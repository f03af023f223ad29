/*
 * Moves a remote car on by its own speed while no state arrives, braking from the second missed
 * step, and gives it a half-step lead that lasts only between the two calls.
 */
#include "race/car_remote.hpp"

#include <algorithm>
#include <string>

#include "engine/runtime.hpp"
#include "race/obj_car.hpp"

namespace sr {

void car_remote_before_move(obj_car& car) {
    if (car.nopacket == 1) car.slow_packets += 1;
    if (car.slow_packets > 1 && car.car_packet_nr > 0)
        car.hastighet = std::max(0.0, car.hastighet - car.brake);
    if (car.slow_packets > 0) {
        // No state since the last step: on by the car's own speed.
        car.ps_movd += car.hastighet;
        car.car_packet_nr += 1;
    }
    car.ps_movd += car.hastighet / 2;
}

void car_remote_after_move(obj_car& car) {
    // Just after a piece change the lead can exceed the distance: 1 - 6 / 2 would be -2, so it
    // stops at 0.
    car.ps_movd = std::max(0.0, car.ps_movd - car.hastighet / 2);
    car.nopacket = 1;
    car.rt().log().line("slow/missed packets: " + std::to_string(car.slow_packets));
}

}  // namespace sr
