#pragma once
// rail_parent: the family of the guard rails, one kind per turn kind (obj_rail1 for the hairpin,
// obj_rail2 to obj_rail6 for obj_turn2 to obj_turn6). A rail stands on the outside of its turn,
// tinted by the track's rail colour. A crashing car knocks it away (the car sets `paj`, the hit
// point and the rail's speed and direction); the rail then sheds debris once, glides to a stop and
// snaps back home 60 steps after its first knocked step.
#include "engine/field_list.hpp"
#include "engine/particles.hpp"
#include "platform/color.hpp"
#include "track/track_instance.hpp"

namespace sr {

inline constexpr int RAIL_RETURN_STEPS = 60;
inline constexpr int RAIL_DEBRIS_COUNT = 8;

// Tint of rails and their debris for a `rail_colour` (0 white, 1 blue, 2 red, 3 yellow; anything
// else is taken as white).
Color rail_tint(int rail_colour);

class rail_parent : public Kind<rail_parent, TrackInstance> {
  public:
    static constexpr std::string_view kName = "rail_parent";

    int paj = 0;                    // 1 while knocked away
    int reseting = 0;               // 1 once this knock's debris is out and the return timer runs
    double posX = 0, posY = 0;      // home
    double paja_x = 0, paja_y = 0;  // where the car hit it
    int initVariables = 1;          // 1 until the pose is applied on the first step
    double img_ind = 0, img_ang = 0, xscale = 1, yscale = 1;  // pose given by the turn
    PartTypeId raeck_bitar = NO_PARTTYPE;                     // debris

    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_timer(int n) override;
    // Rails leave with the room without being destroyed: the debris type goes with them.
    void on_room_end() override;
    void dump_fields(nlohmann::json& out) const override;
    SR_FIELDS(paj, reseting, posX, posY, paja_x, paja_y, initVariables, img_ind, img_ang, xscale,
              yscale, raeck_bitar)

  private:
    void release_debris();
};

// The particle system the race's debris goes into (the race's `partsystem`; none outside a race).
PartSystemId rail_debris_system(const TrackInstance& rail);

}  // namespace sr
