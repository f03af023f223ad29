// Whole races with the built runner: the track is opened as the menu's race start opens it
// (--track), "Start" is tapped, and the player holds the throttle from the script. Full throttle
// throws the car out in the first hard turn and it comes back to its slot; a steady part throttle
// takes it round its laps to the finish.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "race/car_visuals_constants.hpp"
#include "race/race_constants.hpp"
#include "support/headless_game.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_files.hpp"

namespace sr::test {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// "Mini Park", a shipped track of the first cup: one lane of tight turns, eight grid spots.
constexpr const char* TRACK = "included\\mini_park";
constexpr int START_TAP_STEP = 14;  // "Start" shows from step 13
constexpr int LAPS = 3;             // the game's default

// What a dump says about the player's car and the race.
struct Moment {
    int step = 0;
    int GO = 0, End = 0, P1_Finished = 0;
    int crash = -1, bit = -1, lap = -1, finish = 0;
    double hastighet = 0, image_alpha = 1;
    std::string piece;                          // the kind of the piece the car is on
    int first_turn = -1, first_turn_last = -1;  // the pieces of its lane's first turn
    bool has_car = false;
};

class RaceRun : public ::testing::Test {
  protected:
    // Runs the runner on the track with the throttle finger at screen y from step `from` on, and
    // dumps at the given steps; the moments read from the dumps, by step.
    std::map<int, Moment> race(double throttle_y, const std::vector<int>& dumps, int steps) {
        std::string text = std::to_string(START_TAP_STEP) + " tap 400 420\n";
        text +=
            std::to_string(START_TAP_STEP + 5) + " press 700 " + std::to_string(throttle_y) + "\n";
        for (int s : dumps)
            text += std::to_string(s) + " dump " +
                    (dir / ("d" + std::to_string(s) + ".json")).string() + "\n";
        const fs::path script = dir / "script.txt";
        std::ofstream(script) << text;
        std::string cmd = quoted(std::string(SLOTRACE_BINARY_DIR) + "/slotrace-run");
        for (const std::string& a :
             {std::string("--storage"), (dir / "storage").string(), std::string("--track"),
              std::string(TRACK), std::string("--script"), script.string(), std::string("--steps"),
              std::to_string(steps), std::string("--screen-log"), (dir / "screen.jsonl").string()})
            cmd += " " + quoted(a);
        cmd += " >/dev/null 2>" + quoted((dir / "stderr.txt").string());
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << slurp(dir / "stderr.txt");

        std::map<int, Moment> out;
        for (int s : dumps) {
            const json d =
                json::parse(slurp(dir / ("d" + std::to_string(s) + ".json")), nullptr, false);
            if (d.is_discarded()) continue;
            Moment m;
            m.step = s;
            m.GO = d["globals"].value("GO", 0);
            m.End = d["globals"].value("End", 0);
            m.P1_Finished = d["globals"].value("P1_Finished", 0);
            std::map<std::uint64_t, std::string> kinds;
            for (const json& inst : d["instances"]) kinds[inst["id"]] = inst["kind"];
            for (const json& inst : d["instances"]) {
                if (inst["kind"] != "obj_car" || inst["fields"]["Player"] != 1) continue;
                const json& f = inst["fields"];
                m.has_car = true;
                m.crash = f["crash"];
                m.bit = f["bit"];
                m.lap = f["lap"];
                m.finish = f["finish"];
                m.hastighet = f["hastighet"];
                m.image_alpha = inst["image_alpha"];
                const json& lane = d["globals"]["bi"][f["bana"].get<std::size_t>()];
                if (m.bit >= 0 && static_cast<std::size_t>(m.bit) < lane.size())
                    m.piece = kinds[lane[static_cast<std::size_t>(m.bit)].get<std::uint64_t>()];
                // The first turn of the lane: its run of turn pieces one after another.
                auto is_turn = [&](std::size_t k) {
                    return kinds[lane[k].get<std::uint64_t>()].rfind("obj_turn", 0) == 0;
                };
                for (std::size_t k = 0; k < lane.size() && m.first_turn < 0; ++k)
                    if (is_turn(k)) m.first_turn = static_cast<int>(k);
                m.first_turn_last = m.first_turn;
                while (m.first_turn >= 0 &&
                       static_cast<std::size_t>(m.first_turn_last) + 1 < lane.size() &&
                       is_turn(static_cast<std::size_t>(m.first_turn_last) + 1))
                    ++m.first_turn_last;
            }
            out[s] = m;
        }
        return out;
    }

    // The screen texts of every step (index 0 is step 1).
    std::vector<std::vector<std::string>> screens() {
        return screen_log_texts(dir / "screen.jsonl");
    }

    ScratchDir scratch{"racerun"};
    const fs::path dir = scratch.path();
};

std::vector<int> every(int from, int to, int by) {
    std::vector<int> out;
    for (int s = from; s <= to; s += by) out.push_back(s);
    return out;
}

// "Accelerate Up", "Size Small" (the defaults): full throttle at y 320 and above.
TEST_F(RaceRun, FullThrottleCrashesInTheFirstHardTurnAndTheCarComesBackToItsSlot) {
    const auto moments = race(300, every(190, 700, 5), 700);
    int go_step = 0, crash_step = 0, back_step = 0, returning_step = 0;
    std::string crash_piece;
    int crash_bit = -1, first_turn = -1, first_turn_last = -1;
    for (const auto& [step, m] : moments) {
        ASSERT_TRUE(m.has_car) << step;
        if (!go_step && m.GO == 1) go_step = step;
        if (!crash_step && m.crash == CRASH_OFF_TRACK) {
            crash_step = step;
            crash_piece = m.piece;
            crash_bit = m.bit;
            first_turn = m.first_turn;
            first_turn_last = m.first_turn_last;
        }
        if (crash_step && !returning_step && m.crash == CRASH_RETURNING) returning_step = step;
        if (returning_step && !back_step && m.crash == CRASH_ON_TRACK) back_step = step;
    }
    ASSERT_GT(go_step, 0) << "the lights never gave GO";
    ASSERT_GT(crash_step, go_step) << "the car never left its slot";
    // Thrown out of the slot in the lane's first turn, in the first lap.
    EXPECT_EQ(crash_piece.rfind("obj_turn", 0), 0u) << crash_piece;
    EXPECT_GE(crash_bit, first_turn);
    EXPECT_LE(crash_bit, first_turn_last);
    EXPECT_EQ(moments.at(crash_step).lap, 1);
    ASSERT_GT(returning_step, crash_step) << "the car never glided back";
    ASSERT_GT(back_step, returning_step) << "the car never reached its slot again";
    // Back in the slot it drives on.
    bool drives_on = false;
    for (const auto& [step, m] : moments)
        if (step > back_step && m.crash == CRASH_ON_TRACK && m.hastighet > 1) drives_on = true;
    EXPECT_TRUE(drives_on);
    EXPECT_EQ(moments.rbegin()->second.finish, 0);
}

// gas = 1 - (y - 320) / 140: 0.45 at y 397, a speed the track's turns allow.
TEST_F(RaceRun, ASteadyPartThrottleCompletesTheLapsAndFinishes) {
    const int steps = 1600;
    const auto moments = race(397, every(30, steps, 20), steps);
    int finish_step = 0;
    int laps_seen = 0;
    for (const auto& [step, m] : moments) {
        ASSERT_TRUE(m.has_car) << step;
        EXPECT_EQ(m.crash, CRASH_ON_TRACK) << "crashed at step " << step;
        laps_seen = std::max(laps_seen, m.lap);
        if (!finish_step && m.finish == 1) finish_step = step;
    }
    ASSERT_GT(finish_step, 0) << "the car never finished; laps seen: " << laps_seen;
    const Moment& end = moments.rbegin()->second;
    EXPECT_EQ(end.lap, LAPS + 1);
    EXPECT_EQ(end.End, 1);
    EXPECT_EQ(end.P1_Finished, 1);
    EXPECT_EQ(end.image_alpha, 0.5);
    EXPECT_EQ(end.hastighet, 0);  // coasted to a stop

    // The display: after each lap the lap time, in the last steps the finished race.
    const auto texts = screens();
    int lap_lines = 0;
    bool in_lap_line = false;
    for (const auto& step_texts : texts) {
        bool lap_line = false;
        for (const std::string& t : step_texts)
            if (t.rfind("Lap ", 0) == 0 && t.find(':') != std::string::npos) lap_line = true;
        if (lap_line && !in_lap_line) ++lap_lines;
        in_lap_line = lap_line;
    }
    EXPECT_EQ(lap_lines, LAPS);
    // The lap count ("Lap", the lap, "/3") never goes past the race's laps, not even in the steps
    // after the finish line, when the car's own count is one more.
    const std::string of_laps = "/" + std::to_string(LAPS);
    for (std::size_t s = 0; s < texts.size(); ++s) {
        const auto& f = texts[s];
        const auto lap = std::find(f.begin(), f.end(), "Lap");
        if (lap == f.end() || lap + 2 >= f.end() || *(lap + 2) != of_laps) continue;
        EXPECT_LE(std::stoi(*(lap + 1)), LAPS) << "step " << s;
    }
    // The last frame the race's display shows (the results cover it later) holds the finished
    // race: its last lap.
    auto shown = std::find_if(texts.rbegin(), texts.rend(), [&](const std::vector<std::string>& f) {
        return std::find(f.begin(), f.end(), of_laps) != f.end();
    });
    ASSERT_NE(shown, texts.rend()) << "the lap count was never shown";
    const auto& last = *shown;
    const auto lap = std::find(last.begin(), last.end(), "Lap");
    ASSERT_TRUE(lap != last.end() && lap + 1 != last.end());
    EXPECT_EQ(*(lap + 1), std::to_string(LAPS));
    bool best = false;
    for (const std::string& t : last)
        best = best || (t.rfind("Best ", 0) == 0 && t != "Best 0:00.00");
    EXPECT_TRUE(best);
}

// Under way, fully zoomed out, the dump's view is the zoomed camera on the player's car and its
// sound holds the car's engine at the gain and pitch of its speed, heard from the view's centre.
TEST_F(RaceRun, TheDumpHoldsTheViewAndTheEngineSound) {
    const int step = 400;
    race(397, {step}, step);
    const json d = json::parse(slurp(dir / ("d" + std::to_string(step) + ".json")), nullptr, false);
    ASSERT_TRUE(d.is_object());
    ASSERT_TRUE(d.contains("view") && d.contains("sound"));
    const json* car = nullptr;
    for (const json& inst : d["instances"])
        if (inst["kind"] == "obj_car" && inst["fields"]["Player"] == 1) car = &inst;
    ASSERT_NE(car, nullptr);
    const json& f = (*car)["fields"];
    ASSERT_EQ(f["crash"], CRASH_ON_TRACK);
    ASSERT_EQ(f["zoomen"], ZOOM_MAX);
    const double speed = f["hastighet"];
    ASSERT_GT(speed, 1);

    const json& view = d["view"];
    EXPECT_EQ(view["w"], VIEW_BASE_W + ZOOM_STEP_W * (ZOOM_MAX - 1));
    EXPECT_EQ(view["h"], VIEW_BASE_H + ZOOM_STEP_H * (ZOOM_MAX - 1));
    const double cx = view["x"].get<double>() + view["w"].get<double>() / 2;
    const double cy = view["y"].get<double>() + view["h"].get<double>() / 2;
    EXPECT_LT(std::hypot(cx - (*car)["x"].get<double>(), cy - (*car)["y"].get<double>()), 300);

    const json& sound = d["sound"];
    EXPECT_EQ(sound["master_gain"], 1);
    EXPECT_DOUBLE_EQ(sound["listener"]["x"].get<double>(), cx);
    EXPECT_DOUBLE_EQ(sound["listener"]["y"].get<double>(), cy);
    int cars = 0;
    for (const json& inst : d["instances"]) cars += inst["kind"] == "obj_car" ? 1 : 0;
    ASSERT_EQ(sound["emitters"].size(), static_cast<std::size_t>(cars));  // one engine a car
    const json* engine = nullptr;
    for (const json& e : sound["emitters"])
        if (e["id"] == f["sound_bil"]) engine = &e;
    ASSERT_NE(engine, nullptr);
    EXPECT_DOUBLE_EQ((*engine)["x"].get<double>(), (*car)["x"].get<double>());
    EXPECT_DOUBLE_EQ((*engine)["y"].get<double>(), (*car)["y"].get<double>());
    // Gain and pitch tell the same speed: the car's at its sound update, which a bump from
    // another car later in the step may still have lowered a little.
    const double by_gain = (*engine)["gain"].get<double>() * ENGINE_GAIN_SPEED;
    const double by_pitch =
        ((*engine)["pitch"].get<double>() - ENGINE_PITCH_BASE) * ENGINE_PITCH_SPEED;
    ASSERT_LT(by_gain, ENGINE_GAIN_SPEED);
    EXPECT_NEAR(by_gain, by_pitch, 1e-9);
    EXPECT_NEAR(by_gain, speed, 1.5);
    EXPECT_GT((*engine)["heard_gain"].get<double>(), 0);
}

}  // namespace
}  // namespace sr::test
