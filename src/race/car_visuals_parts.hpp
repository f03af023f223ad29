#pragma once
// The parts of the car's visuals step, each in the file named for it (car_camera.cpp,
// car_sound.cpp, car_visuals.cpp). car_visuals_step runs them in their order.
namespace sr {

class RaceGame;
class obj_car;

// True while the track editor is open (also in its test drive).
bool editor_open(const RaceGame& game);
// True while the developer free camera (`persistents`) exists (a search by name).
bool free_camera_exists(const RaceGame& game);
// This device's player's car, nullptr when there is none.
const obj_car* players_car(const RaceGame& game);
// The free camera as the player's car saw it in its latest step (every car reads that).
bool free_camera_seen(const obj_car& car);

// The engine sound: made one step after the car's creation when the sound is on, then kept at
// the car's place, gain and pitch each step.
void car_sound_setup(obj_car& car);
void car_sound_step(obj_car& car);

// The player's car leads the view: the look-ahead camera (with its camera point after a lane
// change on a switch piece), the zoom while driving, and the culling of distant scenery.
void car_camera_step(obj_car& car);
void car_zoom_step(obj_car& car);
void car_culling_step(obj_car& car);

}  // namespace sr
