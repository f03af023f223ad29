#pragma once
// Named codes of the slot car: its crash states, its timers and the figures of its motion that
// more than one file reads.

namespace sr {

// ---- crash state `crash` ----
enum CrashState : int {
    CRASH_ON_TRACK = 0,   // running in its slot
    CRASH_OFF_TRACK = 1,  // thrown out of the slot, moving freely
    CRASH_RETURNING = 2,  // gliding back, ghosted, to the point of its row where it left
};

// ---- the car's timers (set_timer / on_timer numbers) ----
inline constexpr int CAR_TIMER_SETUP = 0;         // one step after creation: shadow, sound, marker
inline constexpr int CAR_TIMER_CRASH = 1;         // the crash wait; resettimer 0 when it runs out
inline constexpr int CAR_TIMER_STRAIGHT_GAS = 2;  // the computer driver's straight throttle
inline constexpr int CAR_CRASH_WAIT = 30;         // steps of the crash timer

// ---- cornering ----
inline constexpr int TURN_MAXH_ENTRIES = 12;    // entries of `turn_maxh`
inline constexpr int VILKET_SPAR_NONE = -1;     // `vilket_spar` on a piece that is not a turn
inline constexpr double RAILS_NONE = 1;         // rail factor on an inner slot or without a rail
inline constexpr double RAILS_GUARD = 1.5;      // rail factor on the outer slot beside a rail
inline constexpr double SLIDE_CRASH = 35;       // |slide| or |rail_slide| beyond this: a crash
inline constexpr double RAIL_SPARK_LOAD = 1.3;  // rail sparks above this times the limit
inline constexpr double SLINGSHOT_SCALE = 40;   // slingforce = (40 - L) / 40 x hastighet
inline constexpr double SLIDE_DRAG = 40;        // hastighet -= |slide| / 40 each step
inline constexpr int SPARK_CHANCE = 61;         // 1 in 61 while accelerating fast
inline constexpr double SPARK_MIN_SPEED = 3;
inline constexpr double SPARK_MIN_GAS = 0.2;
// Recovery from a big slide at low speed.
inline constexpr double RECOVER_SPEED_RATIO = 0.5;
inline constexpr double RECOVER_SLIDE = 20;
inline constexpr double RECOVER_PUSH = 0.1;
inline constexpr double RECOVER_STRAIGHTEN = 0.5;

// ---- heading ----
inline constexpr double HEADING_KEEP_TURN = 90;  // a bigger turn at a low speed is not taken
inline constexpr double HEADING_KEEP_SPEED = 2;
// Drawn angle of a car crossing a crossover, off the piece's angle.
inline constexpr double CROSSING_ANGLE = 11.62;
inline constexpr double CROSSING_FROM = 16;          // ps_movd between these ...
inline constexpr double CROSSING_TO_AXIS = 176;      // ... on an axis heading
inline constexpr double CROSSING_TO_DIAGONAL = 210;  // ... on a diagonal heading

// ---- the player's controls ----
inline constexpr double THROTTLE_HALF_X = 400;  // right of this: throttle; at or left: lane change

// ---- remote cars and values from other devices ----
inline constexpr int STATE_STALE_LIMIT = 3;  // above this many slow packets any state is taken
// Values a message from another device may carry; anything else (or a value that is not a
// finite number) is never put on a car. No row of a piece is nearly this long and no car this
// fast; a drift beyond a whole turn is no drift, and the headings a crash sends lie within a few
// turns of 0.
inline constexpr double RECEIVED_DISTANCE_MAX = 10000;
inline constexpr double RECEIVED_SPEED_MAX = 100;
inline constexpr double RECEIVED_SLIDE_MAX = 360;
inline constexpr double RECEIVED_HEADING_MAX = 1080;

}  // namespace sr
