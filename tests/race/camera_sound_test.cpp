// The car's camera, sound and visuals: the look-ahead view and its camera point after a lane
// change, the zoom, the culling of scenery, the engine's gain and pitch by speed (on the headless
// audio, and heard through OpenAL Soft's wave driver), the emitter's release, the shadow, sparks,
// the start marker, the drawing with its brake lights and the motion blur's inputs.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "crash_visuals_fixture.hpp"
#include "engine/real.hpp"
#include "game/message_box.hpp"
#include "platform/audio_model.hpp"
#include "platform/sfml/sfml_audio.hpp"
#include "race/car_crash.hpp"
#include "race/car_visuals.hpp"
#include "race/car_visuals_constants.hpp"
#include "race/obj_bilskugga.hpp"
#include "race/obj_carblink.hpp"
#include "race/obj_kamera.hpp"
#include "race/obj_spark.hpp"
#include "support/scratch_dir.hpp"
#include "support/spawn_self.hpp"
#include "support/wav_file.hpp"
#include "track/obj_skugga.hpp"
#include "track/scenery_objects.hpp"

namespace sr::test::crash {
namespace {

namespace fs = std::filesystem;

// Audio that counts what is freed and stopped, over the game's own headless audio.
class CountingAudio final : public Audio {
  public:
    explicit CountingAudio(std::unique_ptr<Audio> inner) : in_(std::move(inner)) {}
    std::map<EmitterId, int> freed;
    int stops = 0;

    VoiceId play(SoundId s, int p, bool l) override { return in_->play(s, p, l); }
    void stop(VoiceId v) override {
        ++stops;
        in_->stop(v);
    }
    void stop_sound(SoundId s) override { in_->stop_sound(s); }
    void stop_all() override { in_->stop_all(); }
    bool playing(VoiceId v) const override { return in_->playing(v); }
    bool sound_playing(SoundId s) const override { return in_->sound_playing(s); }
    void set_master_gain(double g) override { in_->set_master_gain(g); }
    EmitterId emitter_create() override { return in_->emitter_create(); }
    void emitter_free(EmitterId e) override {
        ++freed[e];
        in_->emitter_free(e);
    }
    bool emitter_exists(EmitterId e) const override { return in_->emitter_exists(e); }
    void emitter_position(EmitterId e, double x, double y, double z) override {
        in_->emitter_position(e, x, y, z);
    }
    void emitter_velocity(EmitterId e, double x, double y, double z) override {
        in_->emitter_velocity(e, x, y, z);
    }
    void emitter_gain(EmitterId e, double g) override { in_->emitter_gain(e, g); }
    void emitter_pitch(EmitterId e, double p) override { in_->emitter_pitch(e, p); }
    void emitter_falloff(EmitterId e, double r, double m, double f) override {
        in_->emitter_falloff(e, r, m, f);
    }
    VoiceId emitter_play(EmitterId e, SoundId s, bool l, int p) override {
        return in_->emitter_play(e, s, l, p);
    }
    void listener_position(double x, double y, double z) override {
        in_->listener_position(x, y, z);
    }
    void listener_velocity(double x, double y, double z) override {
        in_->listener_velocity(x, y, z);
    }
    void listener_orientation(double a, double b, double c, double d, double e, double f) override {
        in_->listener_orientation(a, b, c, d, e, f);
    }
    double emitter_heard_gain(EmitterId e) const override { return in_->emitter_heard_gain(e); }
    double emitter_pitch_of(EmitterId e) const override { return in_->emitter_pitch_of(e); }
    void update() override { in_->update(); }

  private:
    std::unique_ptr<Audio> in_;
};

class VisualsTest : public CrashVisualsTest {
  protected:
    void SetUp() override {
        CrashVisualsTest::SetUp();
        add_piece(0);
    }
    AudioModel& audio() { return dynamic_cast<AudioModel&>(game().audio()); }
    const EmitterState* emitter(const obj_car& car) { return audio().emitter(car.sound_bil); }
    // The player's car on lane 0, left slot, at point `at`, set up.
    obj_car& player_car(double at = 500, std::string_view picture = "spr_car") {
        obj_car& car = make_car(0, 0, SPAR_LEFT, at, 1, picture);
        run(1);
        return car;
    }
    // The car drives at a steady speed: no brake and no drag while it lets go of the throttle.
    static void cruise(obj_car& car, double speed) {
        car.hastighet = speed;
        car.brake = 0;
        car.ax = 0;
    }
    double view_centre_x() { return view().x + view().w / 2; }
    double view_centre_y() { return view().y + view().h / 2; }
};

// ---- camera and zoom ----

TEST_F(VisualsTest, TheViewCentresMidwayBetweenTheCarAndThePoint200Ahead) {
    obj_car& car = player_car(500);  // at (1500, 1000)
    run(1);
    EXPECT_DOUBLE_EQ(car.x_ahead, 1700);
    EXPECT_DOUBLE_EQ(car.y_ahead, 1000);
    EXPECT_DOUBLE_EQ(view_centre_x(), 1600);
    EXPECT_DOUBLE_EQ(view_centre_y(), 1000);

    // A computer car leaves the view alone, and so does a finished player's car.
    make_car(0, 0, SPAR_RIGHT, 1500);
    car.finish = 1;
    car.ps_movd = 900;
    run(2);
    EXPECT_DOUBLE_EQ(view_centre_x(), 1600);
}

TEST_F(VisualsTest, DrivingOffTheViewWidensTo920By552In25StepsAndACrashNarrowsIt) {
    obj_car& car = player_car();
    g().GO = 1;
    cruise(car, 4);
    for (int k = 0; k < 25; ++k) {
        run(1);
        EXPECT_DOUBLE_EQ(view().w, 800 + 5 * k);
        EXPECT_DOUBLE_EQ(view().h, 480 + 3 * k);
    }
    EXPECT_DOUBLE_EQ(view().w, 920);
    EXPECT_DOUBLE_EQ(view().h, 552);
    EXPECT_EQ(car.zoomen, 25);
    run(5);
    EXPECT_DOUBLE_EQ(view().w, 920) << "no wider";

    throw_off(car, 6, 90);
    const std::vector<double> widths = {925, 920, 915, 910};
    for (double w : widths) {
        run(1);
        EXPECT_DOUBLE_EQ(view().w, w);
    }
    EXPECT_EQ(car.zoomen, 21);
}

TEST_F(VisualsTest, ALaneChangeOnASwitchMakesTheCameraGlideOverInsteadOfJumping) {
    // The car runs on a crossover piece (its rows: the two slots).
    g().lane_bitar[0] = 0;
    g().bi[0].clear();
    add_piece(0, PIECE_SWITCH1);
    obj_car& car = player_car(300);
    g().GO = 1;
    cruise(car, 10);
    car.zoomen = ZOOM_MAX;  // the view is as wide as it gets: the centre is the camera's alone
    run(2);
    const double old_ahead_x = car.x_ahead, old_ahead_y = car.y_ahead;
    ASSERT_DOUBLE_EQ(old_ahead_y, LANE_Y);

    car.spar = SPAR_RIGHT;  // the lane change takes it over into the right slot
    run(1);
    ASSERT_EQ(world().count<obj_kamera>(), 1u);
    EXPECT_EQ(car.camera_created, 1);
    EXPECT_DOUBLE_EQ(car.y_ahead, LANE_Y + SLOT_SPACING);
    // The view follows the camera point, which started at the old look-ahead point.
    EXPECT_DOUBLE_EQ(view_centre_y(), (car.y + old_ahead_y) / 2);
    EXPECT_DOUBLE_EQ(view_centre_x(), (car.x + old_ahead_x) / 2);
    const obj_kamera& k = *world().first<obj_kamera>();
    EXPECT_NEAR(k.speed, 11, 1e-12) << "a little faster than the car";

    // Another row change on the same piece makes no second camera point.
    car.spar = SPAR_LEFT;
    run(1);
    car.spar = SPAR_RIGHT;
    run(1);
    EXPECT_LE(world().count<obj_kamera>(), 1u);

    ASSERT_TRUE(hg.run_until([&] { return world().count<obj_kamera>() == 0; }, 120))
        << "the camera point goes once it has caught up";
    run(1);
    EXPECT_NEAR(view_centre_y(), LANE_Y + SLOT_SPACING, 1e-9);
}

TEST_F(VisualsTest, WithTheFreeCameraTheCarLeavesTheViewAloneAndRemovesTheMotionBlur) {
    obj_car& car = player_car();
    world().create<FreeCameraStandIn>(0, 0);
    world().create<SpeedBlurStandIn>(0, 0);
    view().x = 10;
    view().y = 20;
    run(1);
    EXPECT_DOUBLE_EQ(view().x, 10);
    EXPECT_DOUBLE_EQ(view().y, 20);
    EXPECT_EQ(world().first_named("obj_speedblur"), nullptr);
    (void)car;
}

// ---- culling of scenery ----

TEST_F(VisualsTest, AtGraphicsHighSceneryFarOutsideTheViewIsSwitchedOffEveryTenSteps) {
    auto& near = world().create<obj_tree1>(1700, 1000);
    auto& edge = world().create<obj_tree2>(1600 + 400 + 220 + 40, 1000);  // inside the margin
    auto& far = world().create<obj_tree3>(1600 + 400 + 220 + 200, 1000);
    run(1);  // the trees cast their shadows
    ASSERT_TRUE(world().exists(far.skugga));
    const Handle far_shadow = far.skugga;
    obj_car& car = player_car();
    EXPECT_TRUE(near.active());
    EXPECT_TRUE(edge.active());
    EXPECT_FALSE(far.active());
    EXPECT_FALSE(world().exists(far_shadow)) << "its shadow too";
    EXPECT_EQ(car.update, CULL_EVERY - 1);

    // Ten steps later the culling runs again, around the view of then.
    view().x += 3000;
    car.ps_movd = 900;  // keep the view where it is put: the car is finished
    car.finish = 1;
    run(9);
    EXPECT_EQ(car.update, 0);
    EXPECT_TRUE(near.active());
    run(1);
    EXPECT_FALSE(near.active());

    // The car's removal switches everything on again.
    world().destroy(car);
    EXPECT_TRUE(near.active());
    EXPECT_TRUE(far.active());
    EXPECT_TRUE(world().exists(far_shadow));
}

TEST_F(VisualsTest, NoSceneryIsSwitchedOffAtGraphicsMedNorInTheEditor) {
    auto& far_shadow = world().create<obj_skugga>(4000, 2500);
    g().graphic_level = GRAPHICS_MED;
    obj_car& car = player_car();
    run(2);
    EXPECT_TRUE(far_shadow.active());
    world().destroy(car);
    for (obj_carblink& m : world().each<obj_carblink>()) world().destroy(m);

    g().graphic_level = GRAPHICS_HIGH;
    world().create<EditorStandIn>(0, 0);
    auto& far_tree = world().create<obj_tree1>(4000, 2500);
    player_car();
    run(2);
    EXPECT_TRUE(far_tree.active());
    EXPECT_TRUE(far_shadow.active());
    EXPECT_EQ(world().count<obj_carblink>(), 0u) << "no start marker in the editor";
}

// ---- engine sound ----

TEST_F(VisualsTest, TheEngineGetsLouderAndHigherWithSpeedAndIsSilentOffTheTrack) {
    obj_car& car = player_car();
    obj_car& other = make_car(0, 0, SPAR_RIGHT, 800);
    run(1);
    ASSERT_EQ(car.motor_ljud, 1);
    ASSERT_NE(emitter(car), nullptr);
    ASSERT_NE(emitter(other), nullptr);
    EXPECT_DOUBLE_EQ(emitter(car)->reference, 600);
    EXPECT_DOUBLE_EQ(emitter(car)->maximum, 800);
    EXPECT_DOUBLE_EQ(emitter(car)->factor, 1);
    const VoiceState* voice = audio().voice(car.car_sound);
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(voice->loop);
    EXPECT_EQ(voice->priority, 1);
    EXPECT_EQ(voice->sound, game().assets().sound(ENGINE_SOUND_PLAYER));
    EXPECT_EQ(audio().voice(other.car_sound)->sound, game().assets().sound(ENGINE_SOUND_OTHER));
    EXPECT_DOUBLE_EQ(audio().listener().lookz, 1000);
    EXPECT_DOUBLE_EQ(audio().listener().upy, -1);

    struct Case {
        double hastighet;
        int crash;
        double gain, pitch;
    };
    for (const Case& c : {Case{0, CRASH_ON_TRACK, 0, 0.8}, Case{5, CRASH_ON_TRACK, 0.25, 0.9},
                          Case{10, CRASH_ON_TRACK, 0.5, 1.0}, Case{20, CRASH_ON_TRACK, 1, 1.2},
                          Case{30, CRASH_ON_TRACK, 1, 1.4}, Case{20, CRASH_OFF_TRACK, 0, 1},
                          Case{20, CRASH_RETURNING, 0, 1}}) {
        SCOPED_TRACE(c.hastighet);
        for (obj_car* cc : {&car, &other}) {
            cc->hastighet = c.hastighet;  // standing before the start: the speed stays
            cc->crash = c.crash;
            cc->resettimer = 1;
            if (c.crash == CRASH_RETURNING) cc->y += 300;  // far from its point: it glides
        }
        run(1);
        EXPECT_EQ(car.crash, c.crash);
        EXPECT_NEAR(emitter(car)->gain, c.gain, 1e-12);
        EXPECT_NEAR(emitter(car)->pitch, c.pitch, 1e-12);
        EXPECT_NEAR(emitter(other)->gain, c.gain, 1e-12);
        if (c.crash != CRASH_RETURNING) {  // (a gliding car moves on after the step)
            EXPECT_DOUBLE_EQ(emitter(other)->x, other.x);
            EXPECT_DOUBLE_EQ(emitter(other)->y, other.y);
        }
    }
    // The listener stands at the centre of the view.
    EXPECT_DOUBLE_EQ(audio().listener().x, view_centre_x());
    EXPECT_DOUBLE_EQ(audio().listener().y, view_centre_y());
}

TEST_F(VisualsTest, TheMessageBoxSilencesTheOwnCarInANetworkRaceAndEveryCarOffline) {
    for (int network : {0, 1}) {
        SCOPED_TRACE(network);
        g().Networkplay = network;
        obj_car& car = player_car();
        obj_car& other = make_car(0, 0, SPAR_RIGHT, 800);
        run(1);
        car.hastighet = other.hastighet = 10;
        run(1);
        show_mymessage(game(), "Paused");
        run(3);
        EXPECT_DOUBLE_EQ(emitter(car)->gain, 0);
        EXPECT_DOUBLE_EQ(emitter(other)->gain, network == 1 ? 0.5 : 0);
        close_mymessage(game());
        run(1);
        EXPECT_DOUBLE_EQ(emitter(car)->gain, 0.5) << "each car sets its gain again";
        world().destroy(car);
        world().destroy(other);
    }
}

TEST_F(VisualsTest, TheEngineIsReleasedOnceAndOnlyWhenItWasMade) {
    auto& slot = hg.session().platform().audio;
    auto counting = std::make_unique<CountingAudio>(std::move(slot));
    CountingAudio& audio = *counting;
    slot = std::move(counting);

    obj_car& car = player_car();
    const EmitterId e = car.sound_bil;
    ASSERT_NE(e, NO_EMITTER);
    car_sound_release(car);  // as the race controller does at the end of a cup
    EXPECT_FALSE(game().audio().emitter_exists(e));
    world().destroy(car);
    EXPECT_EQ(audio.freed[e], 1);
    EXPECT_EQ(audio.stops, 1);

    obj_car& again = player_car();
    const EmitterId e2 = again.sound_bil;
    world().destroy(again);
    world().destroy(again);
    EXPECT_EQ(audio.freed[e2], 1);

    g().sound_on = 0;
    obj_car& silent = player_car();
    EXPECT_EQ(silent.motor_ljud, 0);
    EXPECT_EQ(silent.sound_bil, NO_EMITTER);
    const std::size_t frees = audio.freed.size();
    world().destroy(silent);
    EXPECT_EQ(audio.freed.size(), frees) << "nothing to release";
}

// ---- shadow, sparks, start marker ----

TEST_F(VisualsTest, TheShadowFollowsTheCarAndFliesWithIt) {
    obj_car& car = player_car(500, "spr_f1");
    auto* s = world().get<obj_bilskugga>(car.skugga);
    ASSERT_NE(s, nullptr);
    EXPECT_DOUBLE_EQ(s->x, car.x + 3);
    EXPECT_DOUBLE_EQ(s->y, car.y + 3);
    EXPECT_EQ(s->sprite_index, car.sprite_index);
    EXPECT_EQ(s->image_blend, C_BLACK);
    EXPECT_DOUBLE_EQ(s->image_alpha, 0.5);
    EXPECT_GT(s->depth, car.depth) << "just behind the car";

    throw_off(car, 8, 45, 10);
    run(1);
    EXPECT_DOUBLE_EQ(s->speed, car.speed);
    EXPECT_DOUBLE_EQ(s->direction, car.direction);
    EXPECT_DOUBLE_EQ(s->image_angle, car.image_angle);
    run(1);
    EXPECT_NEAR(s->x, car.x + 3, 1e-9) << "moved along with the car";
    EXPECT_NEAR(s->y, car.y + 3, 1e-9);

    world().destroy(car);
    EXPECT_FALSE(s->alive());
}

TEST_F(VisualsTest, ASparkFollowsItsCarForTwoStepsAndSprinklesTwice) {
    obj_car& car = player_car();
    Particles& parts = game().particles();
    parts.type(car.sparkles)->life_min = 30;  // none of them dies before they are counted
    car_throw_spark(car);
    ASSERT_EQ(world().count<obj_spark>(), 1u);
    obj_spark& s = *world().first<obj_spark>();
    EXPECT_EQ(s.parent, car.id());
    EXPECT_DOUBLE_EQ(s.image_alpha, 0.6);
    EXPECT_GE(s.image_index, 0);
    EXPECT_LE(s.image_index, 7);
    EXPECT_EQ(parts.count(car.bil_partsystem), 5u);
    for (const Particle& p : *parts.particles(car.bil_partsystem)) {
        EXPECT_EQ(p.type, car.sparkles);
        EXPECT_NEAR(p.x, car.x - 24, 1e-9) << "behind the car";
    }
    car.x += 7;
    run(1);
    EXPECT_EQ(parts.count(car.bil_partsystem), 10u);
    EXPECT_DOUBLE_EQ(s.x, car.x);
    run(1);
    EXPECT_EQ(world().count<obj_spark>(), 0u);
}

TEST_F(VisualsTest, RailSparksAndTyreSmokeComeOutBehindTheCar) {
    obj_car& car = player_car();
    Particles& parts = game().particles();
    parts.type(car.gnistor)->life_min = 15;
    car.image_angle = 0;
    scr_gnistor_effect(car, 1);
    ASSERT_EQ(parts.count(car.bil_partsystem), 2u);
    for (const Particle& p : *parts.particles(car.bil_partsystem)) {
        EXPECT_EQ(p.type, car.gnistor);
        EXPECT_NEAR(p.x, car.x + 24 * std::cos(deg_to_rad(210)), 1e-9);
        EXPECT_NEAR(p.y, car.y - 24 * std::sin(deg_to_rad(210)), 1e-9);
    }
    car.hastighet = 30;
    car_tyre_smoke(car);
    EXPECT_EQ(parts.count(car.bil_partsystem), 3u);
    EXPECT_DOUBLE_EQ(parts.type(car.smoke)->alpha[0], 1) << "min(1, hastighet / 15)";
    EXPECT_DOUBLE_EQ(parts.system_depth_of(car.bil_partsystem), -3);

    world().destroy(car);
    EXPECT_FALSE(parts.system_exists(car.bil_partsystem));
    EXPECT_EQ(car.gnistor, NO_PARTTYPE);
}

TEST_F(VisualsTest, TheStartMarkerOfThePlayersCarPulsesFourTimesAndGoes) {
    struct Case {
        const char* picture;
        const char* marker;
    };
    for (const Case& c : {Case{"spr_car", "spr_car_blink"}, Case{"spr_nascar", "spr_nascar_blink"},
                          Case{"spr_f1", "spr_f1_blink"}}) {
        SCOPED_TRACE(c.picture);
        obj_car& car = make_car(0, 0, SPAR_LEFT, 500, 1, c.picture);
        car.image_angle = -45;
        make_car(0, 0, SPAR_RIGHT, 500);  // a computer car has none
        run(1);
        ASSERT_EQ(world().count<obj_carblink>(), 1u);
        const obj_carblink& m = *world().first<obj_carblink>();
        const Handle marker = m.id();
        EXPECT_EQ(m.sprite_index, game().assets().sprite(c.marker));
        EXPECT_DOUBLE_EQ(m.direction, -45);
        int steps = 1;  // its first update came in the step it was made
        double top = 0;
        while (world().exists(marker) && steps < 200) {
            top = std::max(top, m.alfa);
            run(1);
            ++steps;
        }
        EXPECT_EQ(steps, 88);
        EXPECT_DOUBLE_EQ(top, 1);
        for (obj_car& each : world().each<obj_car>()) world().destroy(each);
    }
}

// ---- drawing ----

TEST_F(VisualsTest, TheCarIsDrawnWithBrakeLightsWhileItBrakes) {
    struct Case {
        const char* picture;
        int gasar;
        const char* light;  // nullptr: none
    };
    for (const Case& c : {Case{"spr_car", 0, "spr_car_light"}, Case{"spr_car", 1, nullptr},
                          Case{"spr_nascar", 0, "spr_car_light2"}, Case{"spr_f1", 0, nullptr}}) {
        SCOPED_TRACE(std::string(c.picture) + " gasar " + std::to_string(c.gasar));
        g().blur_enabled = 0;
        obj_car& car = make_car(0, 0, SPAR_LEFT, 500, 0, c.picture);
        car.image_index = 7;
        car.image_alpha = 0.5;
        run(1);
        car.gasar = c.gasar;
        run(1);
        std::vector<DrawRecord> drawn;
        for (const DrawRecord& r : hg.renderer().sprites_named(c.picture))
            if (r.blend == C_WHITE) drawn.push_back(r);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].frame, 7);
        EXPECT_DOUBLE_EQ(drawn[0].alpha, 0.5);
        for (const char* name : {"spr_car_light", "spr_car_light2"}) {
            const auto lights = hg.renderer().sprites_named(name);
            if (c.light && std::string(name) == c.light) {
                ASSERT_EQ(lights.size(), 1u);
                EXPECT_EQ(lights[0].frame, 7);
                EXPECT_DOUBLE_EQ(lights[0].x, car.x);
                EXPECT_DOUBLE_EQ(lights[0].angle, car.image_angle);
                EXPECT_DOUBLE_EQ(lights[0].alpha, 0.5);
            } else {
                EXPECT_TRUE(lights.empty()) << name;
            }
        }
        world().destroy(car);
    }
}

TEST_F(VisualsTest, UnderTheMotionBlurEachCarDrawsThePartTheSharpCopyDoesNotGive) {
    g().blur_enabled = 1;
    world().create<SpeedBlurStandIn>(0, 0);
    obj_car& car = player_car();
    obj_car& other = make_car(0, 0, SPAR_RIGHT, 800, 0, "spr_nascar");
    other.networkcar = 1;  // follows its owner's states: no driver here
    other.gas = 0;
    run(1);
    g().GO = 1;
    cruise(car, 9);
    car.zoomen = ZOOM_MAX;  // the view keeps its size: it moves only as the car leads it
    other.hastighet = 0;
    run(3);
    // The view moves with the player's car: 9 px a step.
    EXPECT_NEAR(g().BlurSpeed, 9.0 / 30, 1e-9);
    EXPECT_NEAR(g().BlurDir, 0, 1e-9);
    EXPECT_NEAR(car.blurlevel, 0, 1e-9) << "it moves exactly with the view";
    EXPECT_NEAR(other.blurlevel, 9.0 / 30, 1e-9) << "it stands while the view moves";
    std::vector<DrawRecord> mine, theirs;
    for (const DrawRecord& r : hg.renderer().sprites_named("spr_car"))
        if (r.blend == C_WHITE) mine.push_back(r);
    for (const DrawRecord& r : hg.renderer().sprites_named("spr_nascar"))
        if (r.blend == C_WHITE) theirs.push_back(r);
    ASSERT_EQ(mine.size(), 1u);
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_NEAR(mine[0].alpha, 1 - 9.0 / 30, 1e-9);
    EXPECT_NEAR(theirs[0].alpha, 9.0 / 30, 1e-9);

    // Once the player has finished the cars draw themselves plainly.
    g().P1_Finished = 1;
    run(1);
    for (const DrawRecord& r : hg.renderer().sprites_named("spr_nascar"))
        if (r.blend == C_WHITE) {
            EXPECT_DOUBLE_EQ(r.alpha, 1);
        }

    // A car racing past the view is blurred the most.
    g().P1_Finished = 0;
    cruise(other, 40);
    run(1);
    EXPECT_DOUBLE_EQ(other.blurlevel, 1) << "clamped";
}

// ---- the engine heard through the wave driver ----

constexpr const char* WAVE_CHILD_ENV = "SLOTRACE_ENGINE_WAVE_CHILD";

// The child's half: a race car runs a second slowly, then a second fast, on the real audio
// backend, its sound going into <dir>/out.wav.
void drive_into_wave(const fs::path& dir) {
    std::ofstream(dir / "alsoft.conf") << "[general]\nsample-type = int16\nchannels = stereo\n"
                                       << "[wave]\nfile = " << (dir / "out.wav").string() << "\n";
    ::setenv("ALSOFT_DRIVERS", "wave", 1);
    ::setenv("ALSOFT_CONF", (dir / "alsoft.conf").c_str(), 1);
    HeadlessGame hg;
    hg.session().platform().audio = std::make_unique<SfmlAudio>(hg.session().assets());
    ASSERT_TRUE(hg.start_in_play_room());
    // One long straight lane.
    auto& piece = hg.world().create<crash_piece>(0, 0);
    piece.index = PIECE_RAK1;
    for (int i = 0; i < 4000; ++i) {
        piece.ptx[SPAR_LEFT].push_back(500 + i);
        piece.pty[SPAR_LEFT].push_back(1000);
    }
    hg.g().bi_set(0, 0, piece.id());
    hg.g().lane_bitar[0] = 1;
    obj_car& car = hg.world().create<obj_car>(800, 1000);
    car.bana = car.bit = 0;
    car.spar = car.spar_prev = SPAR_LEFT;
    car.ps_movd = 300;
    car.Player = 1;
    car.sprite_index = hg.game().assets().sprite("spr_car");
    hg.run(1);
    for (const double speed : {2.0, 30.0}) {
        car.hastighet = speed;  // before the start the car stands: its speed stays
        for (int step = 0; step < 30; ++step) {
            hg.run(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(33));
        }
    }
}

pid_t spawn_self(const fs::path& dir) {
    return test::spawn_self(std::string(WAVE_CHILD_ENV) + "=" + dir.string(), dir / "child.log");
}

// Loudness (RMS) and rate of upward zero crossings per second of a stretch of the mix.
struct Heard {
    double rms = 0, crossings = 0;
};
Heard listen(const Wav& w, double from, double to) {
    const std::size_t frames = w.samples.size() / w.channels;
    const auto a = static_cast<std::size_t>(from * frames),
               b = static_cast<std::size_t>(to * frames);
    double energy = 0;
    int up = 0;
    double last = 0;
    for (std::size_t f = a; f < b; ++f) {
        double mono = 0;
        for (unsigned c = 0; c < w.channels; ++c) mono += w.samples[f * w.channels + c];
        mono /= w.channels;
        energy += mono * mono;
        if (last < 0 && mono >= 0) ++up;
        last = mono;
    }
    const double n = static_cast<double>(b - a);
    return {std::sqrt(energy / n), up / (n / w.rate)};
}

TEST(EngineSound, GetsLouderAndHigherAsTheCarSpeedsUpThroughTheWaveDriver) {
    if (const char* child = std::getenv(WAVE_CHILD_ENV)) {
        drive_into_wave(child);
        return;
    }
    // OpenAL opens its driver once per process: the race runs in a fresh copy of this program.
    const ScratchDir scratch("engine-wave");
    const fs::path& dir = scratch.path();
    const pid_t pid = spawn_self(dir);
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    std::ifstream log(dir / "child.log");
    const std::string child_log((std::istreambuf_iterator<char>(log)),
                                std::istreambuf_iterator<char>());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << child_log;
    const Wav w = read_wav(dir / "out.wav");
    ASSERT_GT(w.rate, 0u);
    ASSERT_GT(w.channels, 0u);
    ASSERT_GT(w.samples.size() / w.channels, w.rate) << "about two seconds went through";
    // The slow second and the fast one, leaving out the change between them.
    const Heard slow = listen(w, 0.05, 0.4), fast = listen(w, 0.6, 0.95);
    EXPECT_GT(slow.rms, 0.005) << "the slow engine is heard";
    EXPECT_GT(fast.rms, 4 * slow.rms) << "gain 1 against 0.1";
    EXPECT_GT(fast.crossings, 1.3 * slow.crossings) << "pitch 1.4 against 0.84";
}

}  // namespace
}  // namespace sr::test::crash
