#include "race/Race_controller.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/real.hpp"
#include "game/car_tables.hpp"
#include "race/name_plates.hpp"
#include "race/obj_car.hpp"
#include "race/race_clock.hpp"
#include "race/race_game.hpp"
#include "race/race_hud.hpp"
#include "race/race_positions.hpp"
#include "race/race_results.hpp"
#include "race/results_screen.hpp"
#include "race/start_lights.hpp"
#include "track/obj_bitar.hpp"
#include "trackfile/minimap.hpp"

namespace sr {

namespace {

// In front of everything in the world: the name plates stand over the cars.
constexpr double CONTROLLER_DEPTH = -10000;
// The race's particles are drawn just in front of the objects of the default drawing level.
constexpr double PARTSYSTEM_DEPTH = -1;
// Slide offsets of the cup-result cards at creation: the first card waits left, the rest right.
constexpr double CARD_FIRST_START = -1000, CARD_REST_START = 3000;

// What a class looks like on the grid, and the fixed figures of its test-drive car.
struct ClassLook {
    int car_class;
    double skugg_height;
    CarFigures test_drive;
};
constexpr std::array<ClassLook, CAR_CLASSES> kClassLooks{{
    {BILSORT_RALLY, 5, {22, 0.7, 1, 0.7, CAR_MODEL_NEUTRAL, 0}},
    {BILSORT_STOCK, 5, {26, 0.8, 1.08, 0.76, CAR_MODEL_NEUTRAL, 0}},
    {BILSORT_FORMULA, 3, {29, 0.9, 1.15, 0.9, CAR_MODEL_NEUTRAL, 0}},
}};

const ClassLook& class_look(int car_class) {
    for (const ClassLook& look : kClassLooks)
        if (look.car_class == car_class) return look;
    return kClassLooks[0];
}

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// The racer number of each row of the field: its `CAR_COL_NR`, which the game keeps equal to the
// row. A number that lies outside the field or repeats an earlier row's (only a damaged cup file
// holds one) gives way to the lowest number still free, so that the places, the results and the
// cup entries stay one per racer.
std::array<int, MAX_RACERS> racer_numbers(const RaceScope& g, int racers) {
    std::array<int, MAX_RACERS> nr{};
    std::array<bool, MAX_RACERS> used{};
    std::vector<int> repaired;
    for (int row = 0; row < racers; ++row) {
        const int n = g.Car[at(row)].nr;
        if (n >= 0 && n < racers && !used[at(n)]) {
            nr[at(row)] = n;
            used[at(n)] = true;
        } else {
            repaired.push_back(row);
        }
    }
    for (int row : repaired) {
        int n = 0;
        while (used[at(n)]) ++n;
        nr[at(row)] = n;
        used[at(n)] = true;
    }
    return nr;
}

void set_figures(obj_car& car, const CarFigures& f) {
    car.topspeed = f.topspeed;
    car.ax = f.ax;
    car.brake = f.brake;
    car.grip = f.grip;
    car.image_index = f.image;
}

}  // namespace

obj_car* Race_controller::car_of(int row) const {
    if (row < 0 || row >= MAX_RACERS) return nullptr;
    return world().get<obj_car>(bil[at(row)]);
}

bool Race_controller::free_camera() const {
    return world().first_named(FREE_CAMERA_KIND) != nullptr;
}

bool Race_controller::not_frozen() const {
    return g().PAUSE == 0 || g().Networkplay == 1;
}

void Race_controller::on_create() {
    RaceScope& g = this->g();
    depth = CONTROLLER_DEPTH;
    in_test_drive_ = world().first_named(EDITOR_CONTROLLER_KIND) != nullptr;

    // 1. A quick second tap is a tap, not the right button.
    rt().input().double_tap_is_right = false;
    // 2. The motion blur, when the option is on.
    if (g.blur_enabled == 1) world().create_by_name(SPEEDBLUR_KIND, 0, 0);

    // 3. The fields (the rest keep the values they were declared with), the race flags, the
    // field's size and the view.
    finish_pos.fill(FINISH_POS_FREE);
    move_a.fill(CARD_REST_START);
    move_a[0] = CARD_FIRST_START;
    bil.fill(NO_HANDLE);
    g.GO = 0;
    g.End = 0;
    g.P1_Finished = 0;
    g.P1_Finish_pos = 0;
    g.antal_racers = std::min(g.antal_racers, MAX_RACERS);
    View& view = rt().view();
    view.w = g.x_size;
    view.h = g.y_size;
    wv = g.x_size;
    hv = g.y_size;

    // 4. The test drive's one car is the player's, on the first spot.
    if (test_drive()) {
        g.Car[0].grid = 1;
        g.Car[0].ai = 0;
    }

    // 5. and 6. The grid and the cars on it.
    spots = scr_grid_spots(g);
    create_cars();

    // 7. Position, minimap, particles, the lights' place.
    bilpos = 1;
    nr_cars = static_cast<int>(world().count<obj_car>());
    check = 0;
    const RoomDef& room = world().room();
    map_w = room.width / MINIMAP_DIVISOR;
    map_h = room.height / MINIMAP_DIVISOR;
    xs = MINIMAP_PIECE_DIVISOR / room.width * map_w;
    ys = MINIMAP_PIECE_DIVISOR / room.height * map_h;
    release_partsystem();
    g.partsystem = rt().particles().system_create(PARTSYSTEM_DEPTH);
    scr_create_minimap(*this, map_w, map_h);
    const obj_car* first = car_of(0);
    xoff = first && real_eq(fmod_floor(first->image_angle, 360), 270) ? LIGHTS_XOFF_270 : 0;

    // 8. Nobody is ready for the next race yet.
    for (CarRow& row : g.Car) row.ready = 0;

    // 9. The race's difficulty.
    if (g.Networkplay == 1)
        this_difficulty = g.NetDifficulty;
    else if (g.cup_nr == CUPNR_NONE)
        this_difficulty = g.Difficulty;
    else
        this_difficulty = g.Cup_difficulty;
}

void Race_controller::create_cars() {
    RaceScope& g = this->g();
    if (test_drive()) g.antal_racers = 1;
    const int racers = std::clamp(g.antal_racers, 0, MAX_RACERS);
    const std::array<int, MAX_RACERS> numbers = racer_numbers(g, racers);
    for (int row = 0; row < racers; ++row)
        if (numbers[at(row)] != g.Car[at(row)].nr)
            game().log().line("race: row " + std::to_string(row) + " races as racer " +
                              std::to_string(numbers[at(row)]) + ", not " +
                              std::to_string(g.Car[at(row)].nr));
    for (int grid = 1; grid <= racers; ++grid) {
        const GridSpot& spot = spots[at(grid - 1)];
        const auto* piece = world().get<obj_bitar>(g.bi_at(spot.lane, spot.piece));
        // A spot whose piece or point is not there holds no car.
        if (!piece || spot.point >= piece->row_count(spot.slot)) continue;
        const double x = piece->ptx[at(spot.slot)][static_cast<std::size_t>(spot.point)];
        const double y = piece->pty[at(spot.slot)][static_cast<std::size_t>(spot.point)];
        for (int row = 0; row < racers; ++row) {
            if (g.Car[at(row)].grid != grid) continue;
            obj_car& car = world().create<obj_car>(x, y);
            bil[at(row)] = car.id();
            set_up_car(car, row, numbers[at(row)], spot);
        }
    }
}

void Race_controller::set_up_car(obj_car& car, int row, int racer, const GridSpot& spot) {
    RaceScope& g = this->g();
    const CarRow& seat = g.Car[at(row)];

    // 1. and 2. Its place; the car on the line starts its first lap, the cars behind it reach
    // lap 1 when they first cross.
    car.ps_movd = spot.point;
    car.spar = spot.slot;
    car.bit = spot.piece;
    car.bana = spot.lane;
    car.lap = spot.piece == 0 && real_eq(spot.point, START_LINE_POS) ? 1 : 0;

    // 3. Humans on other devices carry a name plate.
    if (seat.type >= SEAT_CLIENT) car.spelar_namn = seat.name;

    // 4. Who drives it.
    car.Ai = racer;
    if (seat.ai == 1) {
        car.bil_nummrering = row;
        car.Player = 0;
    } else {
        car.Player = 1;
        Spelarens_bil = row;
        car.spar_prev = spot.slot;
        rt().view().follow = NO_HANDLE;  // the car's camera moves the view
    }

    // 5. Remote cars in network play; the host drives its computer seats itself.
    if (g.Networkplay == 1 && seat.type != SEAT_ME)
        car.networkcar = g.Networktype == NETWORKTYPE_HOST && seat.type == SEAT_AI ? 0 : 1;

    // 6. It points as the start piece of lane 0 does.
    if (const auto* start = world().get<obj_bitar>(g.bi_at(0, 0)))
        car.image_angle = start->image_angle;

    // 7. and 8. Its picture and figures: the model's from the class's table, or the fixed ones
    // of the test-drive car.
    const ClassLook& look = class_look(g.bil_sort);
    car.sprite_index = rt().assets().sprite(car_sprite_set(g.bil_sort));
    car.skugg_height = look.skugg_height;
    const int model = g.Car[at(racer)].car;
    if (test_drive() || model < 0 || model >= MODELS_PER_CLASS) {
        // A car without a model of the table (the test drive's, a joining player's) is the
        // class's neutral car.
        set_figures(car, look.test_drive);
    } else {
        const CarFigures& f = g.car_table(g.bil_sort)[at(model)];
        set_figures(car, f);
    }
}

void Race_controller::on_step() {
    update_fps();
    if (not_frozen()) {
        start_lights_step(*this);
        race_clock_step(*this);
        race_positions_step(*this);
    }
    // The race's end runs on while a message box is open.
    race_results_step(*this);
}

void Race_controller::update_fps() {
    const std::int64_t now = rt().system().millis();
    if (fps_last_ms >= 0 && now > fps_last_ms) {
        runt = 1000.0 / static_cast<double>(now - fps_last_ms);
        ++fps_samples;
        // A running mean of every sample of the race.
        av += (runt - av) / static_cast<double>(fps_samples);
        fps_max = fps_samples == 1 ? runt : std::max(fps_max, runt);
        fps_min = fps_samples == 1 ? runt : std::min(fps_min, runt);
    }
    fps_last_ms = now;
}

void Race_controller::on_draw() {
    name_plates_draw(*this);
}

void Race_controller::on_draw_screen() {
    race_hud_draw(*this);
    results_screen_draw(*this);
}

void Race_controller::on_key_pressed(KeyPress& k) {
    race_results_key(*this, k);
    if (k.key != Key::F) return;
    System& sys = rt().system();
    sys.set_fullscreen(!sys.fullscreen());
}

void Race_controller::release_partsystem() {
    RaceScope& g = this->g();
    if (g.partsystem == NO_PARTSYSTEM) return;
    rt().particles().system_free(g.partsystem);
    g.partsystem = NO_PARTSYSTEM;
}

void Race_controller::on_room_end() {
    race_results_room_end(*this);
    release_partsystem();
}

void Race_controller::on_destroy() {
    // Removed before the room ends (the test drive's end): the particles go with the race.
    release_partsystem();
    minimap_spr.release();
}

void Race_controller::dump_fields(nlohmann::json& out) const {
    write_fields(out, *this);
    out["timer"] = lights_timer;
    out["grid_spots"] = spots;
}

}  // namespace sr
