// Whole runs of the track editor with the built runner, from an empty storage folder, tapping as a
// player would: a new one-lane track set up and laid to a closed circuit with straights, turns and
// fillers, a piece laid over another and taken back, every piece taken back to the start grid and
// the way back to the menu; a four-lane track with a crossover and a junction pair; scenery
// placed, turned, selected and deleted; the view dragged, flung and zoomed; and the example track
// loaded into the editor; a circuit saved by a typed name, a save given up, and the saved circuit
// loaded back and saved over itself.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/game_constants.hpp"
#include "game/keyboard_layout.hpp"
#include "game/rooms.hpp"
#include "support/headless_game.hpp"
#include "support/test_files.hpp"

namespace sr::test {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// A script of a player's taps, step after step.
class PlayerScript {
  public:
    int step = 3;  // the play room stands from step 3
    std::string text;

    void tap(double x, double y, int gap = 3) {
        add("tap " + num(x) + " " + num(y));
        step += gap;
    }
    void key(const std::string& name) {
        add("key " + name + " tap");
        step += 2;
    }
    // The state after this step; the next input comes a step later.
    void dump(const fs::path& file) {
        add("dump " + file.string());
        ++step;
    }
    void wait(int steps) { step += steps; }
    // Any other command of the runner's scripts, `gap` steps before the next.
    void command(const std::string& c, int gap = 1) {
        add(c);
        step += gap;
    }

    // The new-track panel: a choice of each row (lanes 1 to 4, the others 0 to 3), then Done, and
    // the start point at the screen point (sx, sy) with the start arrow towards `heading`.
    void set_up(int lanes, int ground, int kerbs, int rails, double sx, double sy, int heading) {
        const int values[] = {lanes - 1, ground, kerbs, rails};
        for (int row = 0; row < 4; ++row) tap(400 - 75 + 50 * values[row], 240 + 50 * row);
        tap(540, 315);
        wait(5);
        tap(sx, sy);  // the marker, on the 64-px grid point nearest to the tap
        tap(sx, sy);  // on the marker: the ball and its arrows
        const double ax[] = {128, 0, -128, 0}, ay[] = {0, -128, 0, 128};
        tap(sx + ax[heading / 90], sy + ay[heading / 90]);
        wait(3);
    }

    // Pieces by the panel: "rak1".."rak5", "fit" (the filler), "turn1".."turn6", "cross", "j"
    // (one-sided junction), "jj", "grid2"; ":l" or ":r" chooses the side with the keys N and M.
    void pieces(const std::string& words) {
        static const std::map<std::string, std::pair<int, int>> slots{
            {"rak1", {1, 1}},  {"rak2", {1, 2}},  {"rak3", {1, 3}},  {"rak4", {1, 4}},
            {"rak5", {1, 5}},  {"fit", {1, 6}},   {"turn1", {2, 1}}, {"turn2", {2, 2}},
            {"turn3", {2, 3}}, {"turn4", {2, 4}}, {"turn5", {2, 5}}, {"turn6", {2, 6}},
            {"cross", {3, 1}}, {"j", {3, 2}},     {"jj", {3, 3}},    {"grid2", {3, 4}}};
        std::istringstream in(words);
        for (std::string w; in >> w;) {
            int times = 1;
            if (const auto star = w.find('*'); star != std::string::npos) {
                times = std::stoi(w.substr(0, star));
                w = w.substr(star + 1);
            }
            std::string side;
            if (const auto colon = w.find(':'); colon != std::string::npos) {
                side = w.substr(colon + 1);
                w = w.substr(0, colon);
            }
            const auto it = slots.find(w);
            EXPECT_NE(it, slots.end()) << w;
            if (it == slots.end()) continue;
            const auto [tab, slot] = it->second;
            for (int i = 0; i < times; ++i) {
                if (side == "l") key("n");
                if (side == "r") key("m");
                if (tab != tab_) tap(555 + 100 * (tab - 1), 465);
                tab_ = tab;
                tap(470 + 50 * slot, 430);
            }
        }
    }
    void lane_down() { tap(90, 280); }
    void remove() { tap(400, 460); }
    void ok() { tap(400, 280); }

  private:
    void add(const std::string& command) { text += std::to_string(step) + " " + command + "\n"; }
    static std::string num(double v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
    int tab_ = 1;
};

const json* instance_of(const json& dump, std::string_view kind) {
    for (const json& inst : dump["instances"])
        if (inst["kind"] == kind) return &inst;
    return nullptr;
}
int count_of(const json& dump, std::string_view kind) {
    int n = 0;
    for (const json& inst : dump["instances"]) n += inst["kind"] == kind;
    return n;
}
const json& editor(const json& dump) {
    static const json none = json::object();
    const json* tm = instance_of(dump, "Track_maker");
    return tm ? (*tm)["fields"] : none;
}

class EditorRun : public ::testing::Test {
  protected:
    void SetUp() override { dir = make_temp_dir("editrun"); }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Runs the script in the editor opened on `what` ("new" or a track of `tracks`).
    void run(const std::string& what, const PlayerScript& s) {
        write_file(dir / "script.txt", s.text);
        std::string cmd = quoted(std::string(SLOTRACE_BINARY_DIR) + "/slotrace-run");
        for (const std::string& a :
             {std::string("--storage"), (dir / "storage").string(), std::string("--edit"), what,
              std::string("--script"), (dir / "script.txt").string(), std::string("--screen-log"),
              (dir / "screen.jsonl").string()})
            cmd += " " + quoted(a);
        cmd += " >/dev/null 2>" + quoted((dir / "stderr.txt").string());
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << slurp(dir / "stderr.txt");
    }
    fs::path at(const std::string& name) { return dir / (name + ".json"); }
    json dump(const std::string& name) { return json::parse(slurp(at(name)), nullptr, false); }
    // How often a text came on the screen up to a step (steps in a row showing it count once).
    int times_shown(std::string_view text, int until = 1 << 30) {
        int n = 0, step = 0;
        bool before = false;
        for (const auto& texts : screen_log_texts(dir / "screen.jsonl")) {
            if (++step > until) break;
            const bool now = std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
                return t.rfind(text, 0) == 0;
            });
            n += now && !before;
            before = now;
        }
        return n;
    }
    fs::path dir;
};

TEST_F(EditorRun, ANewOneLaneTrackIsLaidClosedTakenBackAndLeft) {
    PlayerScript s;
    s.set_up(1, 2, 1, 3, 272, 208, 0);
    s.dump(at("grid"));
    // Straights, turns to both sides and a filler across each axis close the circuit.
    s.pieces("rak2 turn2:r turn2:l fit turn2:r turn2:r rak2 fit turn2:r turn2:r rak4 rak4 rak1");
    s.pieces("turn2:r turn2:r rak3 turn2:r turn2");
    s.wait(3);
    const int closed_at = s.step;
    s.dump(at("closed"));
    s.ok();
    // One more straight lies on the start grid: it appears and is taken back, and the circuit
    // stands closed again.
    s.pieces("rak4");
    s.step -= 2;
    s.dump(at("laid_over"));
    s.wait(2);
    s.dump(at("taken_back"));
    s.ok();
    for (int i = 0; i < 19; ++i) s.remove();
    s.wait(3);
    s.dump(at("undone"));
    s.key("escape");
    s.dump(at("question"));
    s.tap(310, 280);  // "Yes"
    s.wait(3);
    s.dump(at("left"));
    run("new", s);

    const json grid = dump("grid");
    EXPECT_EQ(grid["globals"]["nr_of_lanes"], 1);
    EXPECT_EQ(grid["globals"]["ground"], 2);
    EXPECT_EQ(grid["globals"]["kerb_colour"], 1);
    EXPECT_EQ(grid["globals"]["rail_colour"], 3);
    EXPECT_EQ(grid["globals"]["dir"], 0);
    EXPECT_EQ(editor(grid)["TM_Start"], 1);
    EXPECT_EQ(editor(grid)["firstx"], 2368);  // the screen point (272, 208) of the centred view
    EXPECT_EQ(editor(grid)["firsty"], 1472);
    EXPECT_EQ(count_of(grid, "obj_grid1"), 1);
    EXPECT_EQ(count_of(grid, "obj_nextp"), 1);

    const json closed = dump("closed");
    EXPECT_EQ(editor(closed)["course_done"], 1);
    EXPECT_EQ(editor(closed)["nr"][0], 19);
    EXPECT_EQ(count_of(closed, "obj_rakN"), 2);
    EXPECT_EQ(closed["globals"]["this_x"], 2112);  // back at the start grid's entry
    EXPECT_EQ(closed["globals"]["this_y"], 1472);
    EXPECT_EQ(times_shown("Circuit is done!", closed_at), 1);
    // One lane ending without an extra grid piece: the message says so.
    EXPECT_NE(closed["globals"]["popup_string"].get<std::string>().find("only 4 cars"),
              std::string::npos);

    EXPECT_EQ(editor(dump("laid_over"))["nr"][0], 20);
    const json back = dump("taken_back");
    EXPECT_EQ(editor(back)["nr"][0], 19);
    EXPECT_EQ(editor(back)["course_done"], 1);
    EXPECT_EQ(times_shown("Circuit is done!"), 2);

    const json undone = dump("undone");
    EXPECT_EQ(editor(undone)["nr"][0], 1);
    EXPECT_EQ(count_of(undone, "obj_grid1"), 1);
    EXPECT_EQ(count_of(undone, "obj_turn2"), 0);
    EXPECT_EQ(editor(undone)["course_done"], 0);
    EXPECT_EQ(undone["globals"]["this_x"], 2368);

    EXPECT_EQ(dump("question")["globals"]["popup_id"], POPUP_QUIT_EDITOR);
    const json left = dump("left");
    EXPECT_EQ(left["room"], std::string(ROOM_MENU));
    EXPECT_EQ(left["globals"]["ReturnRoom"], MENU_EDITOR_TRACKS);
    EXPECT_EQ(left["globals"]["Editor"], 0);
    EXPECT_EQ(instance_of(left, "Track_maker"), nullptr);
}

TEST_F(EditorRun, AFourLaneTrackWithACrossoverAndAJunctionPairCloses) {
    PlayerScript s;
    s.set_up(4, 0, 0, 0, 272, 144, 0);
    s.pieces("j:r rak1 4*turn5 3*rak4 4*turn5 rak4");
    s.dump(at("lane0"));
    s.lane_down();
    s.pieces("j:l rak1 4*turn4:r 3*rak4 4*turn4 rak4");
    s.lane_down();
    s.pieces("cross rak1 4*turn3:r 3*rak4 4*turn3 rak4");
    s.lane_down();
    s.pieces("cross rak1 4*turn2:r 3*rak4 4*turn2 rak4");
    s.wait(3);
    s.dump(at("closed"));
    run("new", s);

    const json lane0 = dump("lane0");
    EXPECT_EQ(editor(lane0)["nr"][0], 15);
    EXPECT_EQ(editor(lane0)["course_done"], 0);  // lane 0 is closed, its junction alone
    const json closed = dump("closed");
    for (int lane = 0; lane < 4; ++lane) EXPECT_EQ(editor(closed)["nr"][lane], 15) << lane;
    EXPECT_EQ(count_of(closed, "obj_switch2"), 2);
    EXPECT_EQ(count_of(closed, "obj_switch1"), 2);
    EXPECT_EQ(editor(closed)["course_done"], 1);
    EXPECT_EQ(closed["globals"]["popup_string"], "Circuit is done!");
    EXPECT_EQ(times_shown("Circuit is done!"), 1);
}

TEST_F(EditorRun, SceneryIsPlacedTurnedSelectedAndDeleted) {
    PlayerScript s;
    s.set_up(1, 0, 0, 0, 272, 208, 0);
    s.tap(140, 20);   // scenery mode
    s.tap(655, 465);  // tab 2
    s.tap(520, 430);  // a tree
    s.tap(300, 330);
    s.tap(600, 330);
    s.tap(555, 465);  // tab 1
    s.tap(520, 390);  // an advertising board (upper row)
    s.tap(740, 200);  // rotate: 45 degrees
    s.tap(464, 112);  // on the 32-px grid: the board stands under the tap
    s.dump(at("placed"));
    s.tap(750, 290);  // clear: taps select
    s.tap(600, 330);
    s.dump(at("selected"));
    s.tap(400, 460);  // delete: the selected tree goes
    s.tap(464, 112);  // and the board under this tap
    s.wait(3);
    s.dump(at("deleted"));
    run("new", s);

    const json placed = dump("placed");
    EXPECT_EQ(count_of(placed, "obj_tree1"), 2);
    const json* board = instance_of(placed, "obj_reklam1");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ((*board)["image_angle"], 45);
    EXPECT_EQ(placed["globals"]["natur_nr"], 3);
    EXPECT_EQ(editor(placed)["Mode"], 1);

    const json selected = dump("selected");
    EXPECT_EQ(editor(selected)["natur"], 0);
    int tree2 = 0;
    for (const json& inst : selected["instances"])
        if (inst["kind"] == "obj_tree1" && inst["x"].get<double>() > 2368) tree2 = inst["id"];
    EXPECT_EQ(editor(selected)["marked"], tree2);

    const json deleted = dump("deleted");
    EXPECT_EQ(count_of(deleted, "obj_tree1"), 1);
    EXPECT_EQ(count_of(deleted, "obj_reklam1"), 0);
    EXPECT_EQ(editor(deleted)["natur"], -1);
    EXPECT_EQ(deleted["globals"]["natur_nr"], 3);
}

TEST_F(EditorRun, TheViewIsDraggedFlungAndZoomedInSceneryModeOnly) {
    PlayerScript s;
    s.set_up(1, 0, 0, 0, 272, 208, 0);
    s.dump(at("track"));
    // In track mode two fingers move nothing: the view stays on the cursor.
    s.command("press 0 400 240", 0);
    s.command("press 1 450 240");
    s.command("move 0 430 250");
    s.command("release 0", 0);
    s.command("release 1", 3);
    s.dump(at("track_dragged"));
    s.tap(140, 20);  // scenery mode
    s.dump(at("scenery"));
    // Two fingers down, then the first moves (6, -2) in one step and both let go: the drag
    // moves the view by it, and the fling slows by 1 px a step (rates 0.75 and 0.25) for 8
    // steps, 21 px further left and 7 px further down.
    s.command("press 0 400 240", 0);
    s.command("press 1 450 240");
    s.command("move 0 406 238", 0);
    s.dump(at("dragged"));
    s.command("release 0", 0);
    s.command("release 1", 0);
    s.dump(at("flung1"));
    s.wait(8);
    s.dump(at("flung"));
    s.tap(340, 20, 1);  // the wider view
    s.dump(at("wider"));
    s.wait(1);
    s.tap(460, 20, 2);  // the closer view, twice
    s.tap(460, 20, 1);
    s.dump(at("closer"));
    run("new", s);

    const json track = dump("track"), track_dragged = dump("track_dragged");
    EXPECT_EQ(track_dragged["view"]["x"], track["view"]["x"]);
    EXPECT_EQ(track_dragged["view"]["y"], track["view"]["y"]);
    const json scenery = dump("scenery");
    const double x0 = scenery["view"]["x"], y0 = scenery["view"]["y"];
    const json dragged = dump("dragged");
    EXPECT_DOUBLE_EQ(dragged["view"]["x"].get<double>(), x0 - 6);
    EXPECT_DOUBLE_EQ(dragged["view"]["y"].get<double>(), y0 + 2);
    EXPECT_EQ(dragged["view"]["follow"], 0);
    const json flung1 = dump("flung1");
    EXPECT_DOUBLE_EQ(flung1["view"]["x"].get<double>(), x0 - 6 - 5.25);
    EXPECT_DOUBLE_EQ(flung1["view"]["y"].get<double>(), y0 + 2 + 1.75);
    const json flung = dump("flung");
    EXPECT_NEAR(flung["view"]["x"].get<double>(), x0 - 6 - 21, 1e-9);
    EXPECT_NEAR(flung["view"]["y"].get<double>(), y0 + 2 + 7, 1e-9);
    const json* viewer = instance_of(flung, "Viewer");
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ((*viewer)["fields"]["fling_dx"], 0);
    EXPECT_EQ((*viewer)["fields"]["fling_dy"], 0);

    // Zoom keeps the top-left corner; the controller's level follows the Viewer's.
    const json wider = dump("wider");
    EXPECT_EQ(wider["view"]["w"], 1056);
    EXPECT_NEAR(wider["view"]["h"].get<double>(), 633.6, 1e-9);
    EXPECT_EQ(wider["view"]["x"], flung["view"]["x"]);
    EXPECT_EQ(wider["view"]["y"], flung["view"]["y"]);
    EXPECT_EQ(editor(wider)["zoom_level"], 2);
    const json closer = dump("closer");
    EXPECT_EQ(closer["view"]["w"], 544);
    EXPECT_EQ(editor(closer)["zoom_level"], 0);
    EXPECT_EQ(closer["view"]["x"], flung["view"]["x"]);
}

TEST_F(EditorRun, TheExampleTrackIsLoadedWithItsPiecesAndCursor) {
    PlayerScript s;
    s.step = 13;
    s.dump(at("loaded"));
    s.wait(1);
    s.tap(340, 20);  // wider view
    s.dump(at("wider"));
    run("bubble", s);

    const json loaded = dump("loaded");
    EXPECT_EQ(loaded["room"], std::string(ROOM_PLAY));
    EXPECT_EQ(editor(loaded)["TM_Start"], 1);
    EXPECT_EQ(editor(loaded)["Mode"], 0);
    EXPECT_EQ(loaded["globals"]["loaded_map"], "bubble");
    const int pieces = loaded["globals"]["lane_bitar"][0];
    EXPECT_GT(pieces, 4);
    EXPECT_EQ(editor(loaded)["nr"][0], pieces);
    const json* cursor = instance_of(loaded, "obj_nextp");
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ((*cursor)["x"], loaded["globals"]["this_x"]);
    EXPECT_EQ((*cursor)["y"], loaded["globals"]["this_y"]);
    EXPECT_EQ(editor(dump("wider"))["zoom_level"], 2);
}

// The on-screen keyboard's key of a letter, and its Enter, as taps of a script.
void type_on_keyboard(PlayerScript& s, std::string_view text) {
    const double top = 480 - KEYBOARD_DESIGN_H;
    for (char c : text) {
        if (c == '\n') {
            s.tap(KEY_ENTER_AT.x, top + KEY_ENTER_AT.y);
            continue;
        }
        for (const KeyboardRow& row : KEYBOARD_ROWS)
            if (const auto k = row.letters.find(c); k != std::string_view::npos)
                s.tap(row.start_x + static_cast<double>(k) * KEYBOARD_KEY_STEP, top + row.y);
    }
}

TEST_F(EditorRun, ACircuitIsSavedByNameLoadedBackAndSavedTheSame) {
    const fs::path tracks = dir / "storage" / "tracks";
    PlayerScript s;
    s.set_up(1, 2, 1, 3, 272, 208, 0);
    s.pieces("rak2 turn2:r turn2:l fit turn2:r turn2:r rak2 fit turn2:r turn2:r rak4 rak4 rak1");
    s.pieces("turn2:r turn2:r rak3 turn2:r turn2");
    s.wait(3);
    s.ok();
    s.tap(212, 465);  // save
    s.wait(4);
    type_on_keyboard(s, "ring\n");
    s.dump(at("saved"));
    s.tap(400, 210);  // "Ok"
    // A save given up with the back key writes nothing.
    s.tap(212, 465);
    s.wait(4);
    type_on_keyboard(s, "x");
    s.key("escape");
    s.wait(2);
    s.dump(at("given_up"));
    run("new", s);

    EXPECT_EQ(dump("saved")["globals"]["loaded_map"], "");
    const json given_up = dump("given_up");
    EXPECT_EQ(given_up["globals"]["loaded_map"], "ring");
    EXPECT_EQ(editor(given_up)["Mode"], 0);
    EXPECT_EQ(instance_of(given_up, "Saver"), nullptr);
    const std::string first = slurp(tracks / "ring.map");
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(fs::is_regular_file(tracks / "ring.png"));
    EXPECT_TRUE(fs::is_regular_file(tracks / "ring_map.png"));
    EXPECT_FALSE(fs::exists(tracks / "ringx.map"));
    EXPECT_TRUE(fs::is_regular_file(tracks / "temp_map.png"));
    EXPECT_TRUE(fs::is_regular_file(tracks / "temp_screenshot.png"));

    // A new editor loads the saved circuit through its load button and saves it over itself:
    // the question first, then the same file.
    PlayerScript t;
    t.set_up(2, 0, 0, 0, 272, 208, 0);
    t.tap(122, 465);  // load
    t.wait(2);
    t.tap(240, 320);  // down to the second track ("bubble" comes first)
    t.dump(at("choosing"));
    t.tap(560, 350);  // "Load"
    t.dump(at("loaded"));
    t.tap(400, 210);  // "Ok"
    t.wait(2);
    t.dump(at("editing"));
    t.tap(212, 465);
    t.wait(4);
    type_on_keyboard(t, "\n");
    t.dump(at("asked"));
    t.tap(471, 225);  // "Yes"
    t.dump(at("saved_again"));
    t.tap(400, 210);
    t.wait(2);
    run("new", t);

    const json choosing = dump("choosing");
    const json* loader = instance_of(choosing, "Loader");
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ((*loader)["fields"]["rows"][2], "ring");
    const json editing = dump("editing");
    EXPECT_EQ(editing["globals"]["nr_of_lanes"], 1);
    EXPECT_EQ(editor(editing)["nr"][0], 19);
    EXPECT_EQ(editor(editing)["course_done"], 1);
    EXPECT_EQ(editor(editing)["Mode"], 0);
    EXPECT_EQ(editing["globals"]["loaded_map"], "ring");
    const json asked = dump("asked"), saved_again = dump("saved_again");
    ASSERT_NE(instance_of(asked, "Saver"), nullptr);
    EXPECT_EQ((*instance_of(asked, "Saver"))["fields"]["save"], 2);
    ASSERT_NE(instance_of(saved_again, "Saver"), nullptr);
    EXPECT_EQ((*instance_of(saved_again, "Saver"))["fields"]["save"], 4);
    EXPECT_EQ(slurp(tracks / "ring.map"), first);
}

}  // namespace
}  // namespace sr::test
