// slotrace-run: its script format, the scripted input it feeds, and the built program run on a
// temporary storage folder, checked through its dump and screen log.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/headless/headless_input.hpp"
#include "platform/headless/headless_script.hpp"
#include "support/headless_game.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_files.hpp"

namespace sr::test {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Tests slotrace-run at three levels: the parser for its scripts, the step-by-step input a script
// turns into, and the built program itself. The first two run in memory: parse() fills a Script,
// apply() loads it into a ScriptedInput, and poll() then gives out the input step by step. The
// program tests share a fixture that starts the binary through the shell in a scratch folder and
// reads back its exit code, stderr, JSON dumps and screen log. The lobby test runs two games
// inside one process, each with its own storage, script and dump.
bool parse(const std::string& text, Script& s, std::string& error) {
    std::istringstream in(text);
    return parse_script(in, s, error);
}

TEST(RunnerScript, MalformedLinesNameTheLine) {
    struct Case {
        const char* line;
        const char* reason;  // part of the message
    } cases[] = {
        {"tap 400 240", "not a step number"},
        {"-3 tap 400 240", "not a step number"},
        {"10", "step number and a command"},
        {"10 tap 400", "[touch] x y"},
        {"10 tap 2 400 240", "not 0 or 1"},
        {"10 tap 400 abc", "not a number"},
        {"10 tap 400 nan", "not a number"},
        {"10 tap 400 240 7 8", "[touch] x y"},
        {"10 press 1 600 300 9", "[touch] x y"},
        {"10 release 0 1", "usage: release"},
        {"10 hold 400 240 0", "at least 1"},
        {"10 key up", "usage: key"},
        {"10 key hyper down", "unknown key"},
        {"10 key up sideways", "not down, up, tap or hold"},
        {"10 key up hold", "usage: key NAME hold"},
        {"10 wheel 0", "wheel"},
        {"10 wheel 2.5", "wheel"},
        {"10 right sideways", "button action"},
        {"10 middle tap", "button action"},
        {"10 type", "text to type"},
        {"10 dump", "usage: dump"},
        {"10 jump 1 2", "unknown command 'jump'"},
        {"0 tap 400 240", "step 1"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so nothing parsed for an earlier line can affect this one.
        Script s;
        std::string error;
        // Two good lines and a comment come first, so the bad one is line 4.
        EXPECT_FALSE(parse("1 tap 1 2\n# a comment\n\n" + std::string(c.line) + "\n", s, error))
            << c.line;
        EXPECT_EQ(error.rfind("line 4: ", 0), 0u) << c.line << " -> " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.line << " -> " << error;
    }
}

TEST(RunnerScript, ReadsEveryCommand) {
    Script s;
    std::string error;
    ASSERT_TRUE(
        parse("  # set-up\r\n"
              "10 tap 400 240   # the middle\r\n"
              "12 press 1 600.5 300\n"
              "5 dump b.json\n"
              "13 move 1 620 -4\n"
              "40 release 1\n"
              "20 hold 700 100 45\n"
              "50 key up down\n"
              "60 key UP up\n"
              "61 key space hold 10\n"
              "55 wheel -2\n"
              "56 right tap\n"
              "70 type Hello # there\n"
              "75 resume\n"
              "0 dump a.json\n"
              "5 dump c.json\n",
              s, error))
        << error;
    // The comment line gives no command. The rest keep the order of the text, not of their steps:
    // index 3 is the move at step 13, which follows the dump at step 5.
    ASSERT_EQ(s.commands.size(), 15u);
    EXPECT_EQ(s.commands[0].line, 2);
    EXPECT_EQ(s.commands[1].touch, 1);
    EXPECT_EQ(s.commands[1].x, 600.5);
    EXPECT_EQ(s.commands[3].y, -4);
    // The script says "up" here and "UP" on the next line; both must parse, so the case of a key
    // name does not matter.
    EXPECT_EQ(s.commands[6].key, Key::Up);
    EXPECT_EQ(s.commands[11].text, "Hello # there") << "a type line has no comment";
    EXPECT_EQ(s.last_step(), 75) << "the latest: the resume, after the hold's end at 65";
    const auto dumps = s.dumps();
    // Dumps come back sorted by step, and dumps of the same step stay in script order: a.json
    // (step 0) was written after b.json (step 5) but leads, while b.json stays before c.json. A
    // dump may use step 0, where a tap is refused.
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0].file, "a.json");
    EXPECT_EQ(dumps[1].file, "b.json");
    EXPECT_EQ(dumps[2].file, "c.json");
}

// What each step's poll reports for a script.
TEST(ScriptedInputTimeline, HoldsLastUntilReleased) {
    Script s;
    std::string error;
    ASSERT_TRUE(
        parse("2 tap 100 50\n"
              "3 press 1 600 300\n"
              "4 move 1 610 290\n"
              "6 release 1\n"
              "3 key up down\n"
              "5 key up up\n"
              "4 type ab\n"
              "4 key backspace tap\n"
              "7 key backspace down\n"
              "4 wheel 3\n"
              "5 right tap\n"
              "6 resume\n"
              "7 close\n"
              "8 hold 1 2 3\n",
              s, error))
        << error;
    ScriptedInput in;
    s.apply(in);
    // Twelve slots let the step be the index; slot 0 stays unused, as steps count from 1.
    std::vector<RawInput> at(12);
    // Polled in rising order, because each poll hands out the events since the one before it.
    for (int step = 1; step < 12; ++step) at[step] = in.poll(step);

    for (int step = 1; step < 12; ++step) {
        // A tap is held for its own step alone. The hold at 8 for 3 steps covers 8, 9 and 10.
        const bool t0 = step == 2 || (step >= 8 && step <= 10);
        // The release step already reports the touch as up: pressed at 3 and released at 6 means
        // held in 3, 4 and 5.
        const bool t1 = step >= 3 && step <= 5;
        EXPECT_EQ(at[step].touches[0].held, t0) << step;
        EXPECT_EQ(at[step].touches[1].held, t1) << step;
        EXPECT_EQ(at[step].right_held, step == 5) << step;
        EXPECT_EQ(at[step].resumed_from_background, step == 6) << step;
        EXPECT_EQ(at[step].close_requested, step == 7) << step;
    }
    EXPECT_EQ(at[2].touches[0].x, 100);
    EXPECT_EQ(at[3].touches[1].x, 600);
    // Nothing moves the touch in step 5; it keeps the position of the move at step 4.
    EXPECT_EQ(at[5].touches[1].x, 610);
    ASSERT_EQ(at[3].keys.size(), 1u);
    EXPECT_TRUE(at[3].keys[0].pressed);
    // A key tap is two events: the press in its own step and the release in the next, so the
    // backspace tapped at 4 comes up at 5.
    ASSERT_EQ(at[5].keys.size(), 2u);  // up released, backspace released
    EXPECT_FALSE(at[5].keys[0].pressed);
    EXPECT_EQ(at[4].text, "a") << "a backspace after typing takes the last character back";
    // The backspace was spent on the "b" typed in the same step, so it must not be counted a
    // second time here.
    EXPECT_EQ(at[4].backspaces, 0);
    EXPECT_EQ(at[7].backspaces, 1) << "with nothing typed it edits the typed-text buffer";
    EXPECT_EQ(at[4].wheel, 3);
    // The wheel is an amount per step, not a state: the 3 of step 4 is not carried over.
    EXPECT_EQ(at[5].wheel, 0);
}

TEST(ScriptedInputTimeline, EventsOfSkippedStepsAreNotLost) {
    ScriptedInput in;
    in.press(3, 0, 10, 20);
    in.key(4, Key::A, true);
    in.type(5, "x");
    in.poll(1);
    // Covers every step after the last poll, 2 to 9, so the events of 3, 4 and 5 arrive together.
    const RawInput r = in.poll(9);
    EXPECT_TRUE(r.touches[0].held);
    EXPECT_EQ(r.keys.size(), 1u);
    EXPECT_EQ(r.text, "x");
    // Key events are handed out once; the next poll does not repeat them.
    EXPECT_TRUE(in.poll(10).keys.empty());
    EXPECT_EQ(in.last_event_step(), 5);
}

// ---- the built program ----

struct RunResult {
    // Stays -1 unless run() gets a real exit code, so it cannot pass for success.
    int code = -1;
    std::string err;
};

class RunnerProgram : public ::testing::Test {
  protected:
    // Runs the program to its end with each argument quoted for the shell. Stdout is dropped, and
    // stderr goes to one file that the next call overwrites, so a result holds the errors of its
    // own run only.
    RunResult run(const std::vector<std::string>& args) {
        std::string cmd = quoted(std::string(SLOTRACE_BINARY_DIR) + "/slotrace-run");
        for (const std::string& a : args) cmd += " " + quoted(a);
        const fs::path err = dir / "stderr.txt";
        cmd += " >/dev/null 2>" + quoted(err.string());
        const int status = std::system(cmd.c_str());
        RunResult r;
        // std::system returns a wait status, not the exit code, so it has to be unpacked. A status
        // that is no normal exit becomes -1.
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.err = slurp(err);
        return r;
    }
    // Always writes the same file, so a second call in a test replaces the first script. The
    // temporary stream closes at the end of its statement, which puts the text on disk before the
    // program reads it.
    fs::path script(const std::string& text) {
        const fs::path p = dir / "script.txt";
        std::ofstream(p) << text;
        return p;
    }
    static json read_json(const fs::path& p) {
        // With exceptions off, malformed text gives a discarded value whose is_object() is false,
        // so a test fails on its own check instead of on a throw.
        return json::parse(slurp(p), nullptr, /*allow_exceptions=*/false);
    }
    ScratchDir scratch{"runner"};
    // Must stay below scratch: members are initialised in the order they are declared, and this
    // one reads scratch.path().
    const fs::path dir = scratch.path();
};

TEST_F(RunnerProgram, PlaysAScriptAndWritesDumpAndScreenLog) {
    // Neither folder of this path exists yet; the program has to create both.
    const fs::path storage = dir / "new" / "storage";
    const fs::path s = script(
        "# a tap, a key and a dump on the way\n"
        "3 tap 400 240\n"
        "6 key backspace tap\n"
        "8 dump " +
        (dir / "at8.json").string() + "\n");
    const RunResult r = run({"--storage", storage.string(), "--seed", "7", "--steps", "40",
                             "--script", s.string(), "--dump", (dir / "end.json").string(),
                             "--screen-log", (dir / "screen.jsonl").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::is_directory(storage));

    const json end = read_json(dir / "end.json");
    ASSERT_TRUE(end.is_object()) << slurp(dir / "end.json");
    // --steps sets the length of the run, although the script's last command is at step 8.
    EXPECT_EQ(end["step"], 40);
    EXPECT_EQ(end["room"], "Menyrum");
    EXPECT_TRUE(end["globals"].is_object());
    EXPECT_TRUE(end["instances"].is_array());
    for (const json& inst : end["instances"]) {
        EXPECT_TRUE(inst["kind"].is_string());
        EXPECT_TRUE(inst["id"].is_number());
        EXPECT_TRUE(inst["fields"].is_object());
    }
    const json at8 = read_json(dir / "at8.json");
    ASSERT_TRUE(at8.is_object());
    EXPECT_EQ(at8["step"], 8);

    std::istringstream log(slurp(dir / "screen.jsonl"));
    std::string line;
    int steps = 0;
    // The log holds one JSON object per line and one line per step, counted from 1, so the line
    // number must equal the step.
    while (std::getline(log, line)) {
        ++steps;
        const json j = json::parse(line, nullptr, false);
        ASSERT_TRUE(j.is_object()) << "line " << steps << ": " << line;
        EXPECT_EQ(j["step"], steps);
        EXPECT_TRUE(j["texts"].is_array());
        EXPECT_EQ(j["room"], "Menyrum");
    }
    EXPECT_EQ(steps, 40);
}

// Each file is written beside its target and renamed over it: a second name of the old file
// (a hard link) still holds the old bytes, and no temporary file is left.
TEST_F(RunnerProgram, DumpsAndTheScreenLogReplaceTheirFilesWhole) {
    // A folder of its own for the targets: the script, stderr and the hard links lie in dir, so
    // the count of entries at the end sees only what the program left.
    const fs::path out = dir / "out";
    const char* names[] = {"end.json", "at3.json", "screen.jsonl"};
    for (const char* name : names) {
        write_file(out / name, "old\n");
        fs::create_hard_link(out / name, dir / (std::string("old-") + name));
    }
    const fs::path s = script("3 dump " + (out / "at3.json").string() + "\n");
    const RunResult r =
        run({"--steps", "5", "--script", s.string(), "--dump", (out / "end.json").string(),
             "--screen-log", (out / "screen.jsonl").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    for (const char* name : names) {
        // Truncating and rewriting the target in place would change these bytes too, since both
        // names share one file.
        EXPECT_TRUE(slurp(dir / (std::string("old-") + name)) == "old\n") << name;
        EXPECT_TRUE(slurp(out / name) != "old\n") << name;
    }
    EXPECT_EQ(read_json(out / "at3.json")["step"], 3);
    EXPECT_EQ(screen_log_texts(out / "screen.jsonl").size(), 5u);
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 3);
}

TEST_F(RunnerProgram, TheSameSeedAndScriptGiveTheSameRun) {
    const fs::path s = script("2 tap 400 240\n5 tap 700 400\n9 key enter tap\n");
    std::string dumps[2];
    for (int i = 0; i < 2; ++i) {
        const fs::path out = dir / ("run" + std::to_string(i) + ".json");
        // Each run gets its own storage folder, so the second cannot start from files the first
        // saved. No --seed is given, so the equal dumps also rely on the default seed being the
        // same each time.
        const RunResult r = run({"--storage", (dir / ("s" + std::to_string(i))).string(),
                                 "--script", s.string(), "--dump", out.string()});
        ASSERT_EQ(r.code, 0) << r.err;
        dumps[i] = slurp(out);
    }
    // Without --steps the length follows the script: the key tap at 9 ends with its release at 10,
    // and 30 more steps make 40.
    EXPECT_EQ(read_json(dir / "run0.json")["step"], 9 + 1 + 30) << "30 steps after the script";
    EXPECT_EQ(dumps[0], dumps[1]);
}

TEST_F(RunnerProgram, ClosingTheWindowEndsTheRun) {
    const fs::path s = script("5 close\n");
    const RunResult r =
        run({"--steps", "100", "--script", s.string(), "--dump", (dir / "end.json").string(),
             "--screen-log", (dir / "screen.jsonl").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    // The step in which the close arrives is still played, dumped and logged, hence 5 and not 4;
    // the other 95 steps are dropped.
    EXPECT_EQ(read_json(dir / "end.json")["step"], 5);
    const std::string log = slurp(dir / "screen.jsonl");
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 5);
}

// Two games in one run on loopback: A hosts (Multiplayer, Create, Next), B finds the game on its
// list, chooses it and joins; both dumps show B's player in row 1 of the same seat table.
TEST_F(RunnerProgram, TwoGamesInOneRunPlayALanLobbyTheSameWayEachTime) {
    // Used as a printf format, so it must keep exactly one %s, and the filled-in text must fit the
    // 128 bytes below.
    const std::string profile = "[Player]\nName=%s\n[CarsOwned]\nrally0=0\nrally1=3\n";
    for (const auto& [who, name] : {std::pair{"A", "Hosta"}, std::pair{"B", "Anna"}}) {
        char text[128];
        std::snprintf(text, sizeof text, profile.c_str(), name);
        write_file(dir / who / "data" / "savedata.ini", text);
    }
    const fs::path a = dir / "a.txt", b = dir / "b.txt";
    std::ofstream(a) << "30 tap 397 200\n60 tap 380 430\n90 tap 560 430\n";
    // B's taps on the list wait until step 220, well after A's last tap at 90, so that the hosted
    // game has time to show up there.
    std::ofstream(b) << "30 tap 397 200\n220 tap 400 110\n225 tap 652 430\n";
    std::string seats[2];
    for (int run_nr = 0; run_nr < 2; ++run_nr) {
        // "--game 2" divides the arguments: the storage, script and dump before it belong to A,
        // those after it to B.
        const RunResult r = run({"--steps", "320", "--storage", (dir / "A").string(), "--script",
                                 a.string(), "--dump", (dir / "a.json").string(), "--game", "2",
                                 "--storage", (dir / "B").string(), "--script", b.string(),
                                 "--dump", (dir / "b.json").string()});
        ASSERT_EQ(r.code, 0) << r.err;
        const json ja = read_json(dir / "a.json"), jb = read_json(dir / "b.json");
        ASSERT_TRUE(ja.is_object() && jb.is_object());
        EXPECT_EQ(ja["globals"]["Networktype"], NETWORKTYPE_HOST);
        EXPECT_EQ(jb["globals"]["Networktype"], NETWORKTYPE_CLIENT);
        EXPECT_EQ(ja["globals"]["Car"][1][0], "Anna");
        EXPECT_EQ(jb["globals"]["Car"][0][0], "Hosta");
        EXPECT_EQ(jb["globals"]["MyarrayPos"], 1);
        // The whole seat table is kept as text, so the comparison after the loop covers all its
        // rows and not just the two names.
        seats[run_nr] = jb["globals"]["Car"].dump();
    }
    EXPECT_EQ(seats[0], seats[1]);
    EXPECT_EQ(run({"--game", "3"}).code, 2);
}

TEST_F(RunnerProgram, BadInputIsRefusedBeforeTheGameStarts) {
    // Good lines come first: a single bad one must stop the whole run, not just be skipped.
    const fs::path bad = script("1 tap 10 10\n# fine so far\n3 tap here\n");
    RunResult r = run({"--script", bad.string(), "--dump", (dir / "end.json").string()});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
    // No dump on disk shows that the run ended before any game was played.
    EXPECT_FALSE(fs::exists(dir / "end.json"));

    // Only the first entry spells out its type; the list's element type is deduced from it, and
    // the bare braces then convert to it.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--steps", "-1"},
                                                 {"--seed", "x"},
                                                 {"--frobnicate"},
                                                 {"--broadcast", "255.255.255.256"},
                                                 {"--broadcast", "localhost"},
                                                 {"--os", "amiga"},
                                                 {"--steps"}}) {
        r = run(args);
        EXPECT_EQ(r.code, 2) << ::testing::PrintToString(args);
        EXPECT_NE(r.err.find("usage"), std::string::npos) << r.err;
    }

    // The exit code tells the two kinds of failure apart: 2 for a bad option or script line, 1 for
    // a file that cannot be read or written.
    r = run({"--script", (dir / "missing.txt").string()});
    EXPECT_EQ(r.code, 1);
    std::ofstream(dir / "plain") << "a file, not a folder";
    // "plain" is a regular file, so no path below it can be created and the dump has to fail.
    r = run({"--steps", "2", "--dump", (dir / "plain" / "end.json").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace sr::test
