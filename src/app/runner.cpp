/*
 * Turns a command line into one or more headless games, steps them together and writes their logs
 * and dumps. runner_main parses the arguments into one RunnerOptions, with further games nested in
 * more_games, and run_runner gives each set of options its own RunnerGame. Scripts are read before
 * storage is made, and every session is open before the first game starts. Within a step, each
 * game still running steps, logs its texts and writes its due dumps before the next game has its
 * turn. Failures travel up as exit codes, and sessions are destroyed before their temporary
 * folders are removed.
 */
#include "app/runner.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <exception>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "app/headless_session.hpp"
#include "app/replacing_file.hpp"
#include "game/rooms.hpp"
#include "platform/assets.hpp"
#include "platform/headless/headless_script.hpp"
#include "race/grid.hpp"
#include "trackfile/Loadscreen.hpp"
#include "trackfile/track_file.hpp"

namespace sr {

namespace fs = std::filesystem;

namespace {

using json = nlohmann::json;

// The two arrays are matched by index in the --os branch, so a new system has to be added at the
// same position in both.
constexpr std::string_view kOsNames[] = {"linux", "windows", "macos", "android", "ios"};
constexpr OsType kOsTypes[] = {OsType::Linux, OsType::Windows, OsType::MacOs, OsType::Android,
                               OsType::Ios};

template <class T>
bool parse_number(const std::string& s, T& v) {
    // The whole string has to be consumed: "12x" stops at the x and is refused. Empty text and
    // values too large for T fail too, and v then keeps what it held.
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool dotted_ipv4(const std::string& s) {
    int parts = 0;
    std::size_t i = 0;
    while (i <= s.size()) {
        std::size_t j = s.find('.', i);
        if (j == std::string::npos) j = s.size();
        const std::string part = s.substr(i, j - i);
        int v = 0;
        if (part.empty() || part.size() > 3 || !parse_number(part, v) || v > 255) return false;
        ++parts;
        i = j + 1;
    }
    return parts == 4;
}

std::string_view halign_name(HAlign a) {
    return a == HAlign::Left ? "left" : a == HAlign::Center ? "center" : "right";
}

std::string_view valign_name(VAlign a) {
    return a == VAlign::Top ? "top" : a == VAlign::Middle ? "middle" : "bottom";
}

// Texts from outside input may hold bytes that are not UTF-8; they are written replaced.
std::string to_text(const json& j, int indent = -1) {
    // The default indent of -1 makes dump() write everything on one line, which the screen log
    // needs for its one record per line.
    return j.dump(indent, ' ', false, json::error_handler_t::replace);
}

bool write_dump(const Game& game, const fs::path& file, std::ostream& err) {
    json j = json::object();
    game.dump(j);
    if (replace_file(file, to_text(j, 2) + "\n")) return true;
    err << "slotrace-run: cannot write " << file.string() << "\n";
    return false;
}

json screen_line(Game& game, const HeadlessRenderer& renderer) {
    json texts = json::array();
    for (const DrawRecord& r : renderer.screen_texts()) {
        texts.push_back({{"text", r.text},
                         {"x", r.x},
                         {"y", r.y},
                         {"font", r.font_name},
                         {"halign", halign_name(r.halign)},
                         {"valign", valign_name(r.valign)},
                         {"color", {r.color.r, r.color.g, r.color.b}},
                         {"alpha", r.alpha}});
    }
    return {{"step", game.step_number()},
            {"room", game.world().room().name},
            {"texts", std::move(texts)}};
}

// "included\soft_bends" or "tracks/my track": the folder (in the game's form, with its
// backslash) and the name as given.
bool split_track(const std::string& value, std::string& folder, std::string& name) {
    // For "tracks/my track" sep is 6, so folder becomes "tracks\" and name "my track". A missing
    // name, a second separator or another top folder returns false before folder or name is
    // written.
    const std::size_t sep = value.find_first_of("\\/");
    if (sep == std::string::npos || sep + 1 >= value.size()) return false;
    if (value.find_first_of("\\/", sep + 1) != std::string::npos) return false;
    const std::string top = value.substr(0, sep);
    if (top != "tracks" && top != "included") return false;
    folder = top + "\\";
    name = value.substr(sep + 1);
    return true;
}

// What the menus do for a single race on the track: the computer field drawn up as the car
// choice does, the folder into `filepath` and `activepath`, the racers lowered to the track's grid
// spots, the grid ordered, then the loading screen with the race flag and the track's name, and
// the play room.
void open_track(Game& game, const std::string& folder, const std::string& name) {
    Globals& g = game.g;
    g.cup_nr = CUPNR_NONE;
    g.Networkplay = 0;
    scr_blanda_ai(game);
    g.filepath = folder;
    g.activepath = folder;
    const TrackPeek peek = scr_peek_track(game.storage(), folder, name);
    // When the track can't be peeked, the grid and the number of racers stay as they were.
    if (peek.valid) {
        g.grids = peek.gridspots;
        // The count is only ever lowered: 6 racers on a track with 4 spots become 4, while 2
        // racers stay 2. It comes before scr_reverse_grid so that the grid is ordered with the
        // final count.
        g.antal_racers = std::min(g.antal_racers, g.grids);
    }
    scr_reverse_grid(game);
    Loadscreen& ls = game.world().create<Loadscreen>(0, 0);
    ls.race = 1;
    ls.vald = name;
    game.world().goto_room(ROOM_PLAY);
}

// What the editor's track list does with "Load" (a name) or "New" (""): the loading screen without
// the race flag, the folder "tracks\", and the play room at once.
void open_editor(Game& game, const std::string& name) {
    game.g.activepath = std::string(TRACKS_FOLDER);
    Loadscreen& ls = game.world().create<Loadscreen>(0, 0);
    ls.race = 0;
    ls.vald = name;
    game.world().goto_room(ROOM_PLAY);
}

fs::path fresh_temp_dir() {
    std::random_device rd;
    std::error_code ec;
    // create_directory returns false for a folder that already exists, so another run's folder is
    // never taken over; a new random number is tried instead. After 16 failures the empty path
    // tells open_game that there is no storage.
    for (int attempt = 0; attempt < 16; ++attempt) {
        fs::path p = fs::temp_directory_path(ec) / ("slotrace-run-" + std::to_string(rd()));
        if (fs::create_directory(p, ec)) return p;
    }
    return {};
}

}  // namespace

std::string runner_usage() {
    return "usage: slotrace-run [options]\n"
           "  --storage DIR      the game's folder for tracks and data (created if missing;\n"
           "                     default: a new temporary folder, removed afterwards)\n"
           "  --seed N           seed of the random numbers (default 1)\n"
           "  --steps N          steps to run (default: 30 after the script's last step,\n"
           "                     300 without a script)\n"
           "  --script FILE      input at step numbers (see docs/runner.md)\n"
           "  --dump FILE        the game's state as JSON at the end\n"
           "  --screen-log FILE  the texts on the screen, one JSON line per step\n"
           "  --broadcast ADDR   where network discovery is sent (default 127.0.0.1)\n"
           "  --os NAME          linux, windows, macos, android or ios (default linux)\n"
           "  --track FOLDER\\NAME\n"
           "                     race that track (FOLDER tracks or included; '/' also\n"
           "                     separates): the play room from the end of step 2\n"
           "  --edit NAME        open the editor on tracks\\NAME, or on a new track with\n"
           "                     'new': the play room from the end of step 2\n"
                      "  --realtime         30 steps a second instead of as fast as possible\n"
           "  --game N           the options after it are game N's (2, 3, ... in order): several\n"
           "                     games in one process, stepped together (see docs/runner.md)\n";
}

bool parse_runner_args(const std::vector<std::string>& args, RunnerOptions& first,
                       std::string& error) {
    // cur is the game that per-game options apply to. Options for the whole run are stored through
    // first instead, so "--game 2 --steps 50" still sets the step count of the run.
    RunnerOptions* cur = &first;
    for (std::size_t i = 0; i < args.size(); ++i) {
        RunnerOptions& out = *cur;
        std::string opt = args[i], value;
        bool has_value = false;
        // Only the first '=' splits, and only after a leading "--": "--dump=a=b" gives the option
        // "--dump" and the value "a=b".
        if (auto eq = opt.find('='); opt.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = opt.substr(eq + 1);
            opt.erase(eq);
            has_value = true;
        }
        // Yields the text after '=' or else consumes the next argument, whatever it looks like: in
        // "--dump --seed" the dump file is named "--seed". An empty value such as "--storage="
        // counts as given, so a branch that can't use one has to check for it.
        auto take = [&]() -> bool {
            if (has_value) return true;
            if (i + 1 >= args.size()) {
                error = opt + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
        // Returns false so that a branch can report and leave in one statement. "--os=beos" gives
        // "--os: unknown system 'beos'".
        auto bad = [&](const std::string& what) {
            error = opt + ": " + what + " '" + value + "'";
            return false;
        };
        if (opt == "--help" || opt == "-h") {
            first.help = true;
        } else if (opt == "--realtime") {
            if (has_value) return bad("takes no value, got");
            first.realtime = true;
        } else if (opt == "--storage") {
            if (!take()) return false;
            if (value.empty()) return bad("not a folder:");
            out.storage = value;
        } else if (opt == "--seed") {
            if (!take()) return false;
            if (!parse_number(value, out.seed)) return bad("not a whole number:");
        } else if (opt == "--steps") {
            if (!take()) return false;
            std::int64_t n = 0;
            if (!parse_number(value, n) || n < 0) return bad("not a step count:");
            first.steps = n;
        } else if (opt == "--script") {
            if (!take()) return false;
            out.script = value;
        } else if (opt == "--dump") {
            if (!take()) return false;
            out.dump = value;
        } else if (opt == "--screen-log") {
            if (!take()) return false;
            out.screen_log = value;
        } else if (opt == "--broadcast") {
            if (!take()) return false;
            if (!dotted_ipv4(value)) return bad("not a dotted IPv4 address:");
            first.broadcast = value;
        } else if (opt == "--track") {
            if (!take()) return false;
            if (!split_track(value, out.track_folder, out.track_name))
                return bad("not tracks\\NAME or included\\NAME:");
        } else if (opt == "--edit") {
            if (!take()) return false;
            // "new", "NAME" or "tracks\NAME": the editor opens tracks of `tracks` only.
            std::string folder, name;
            // A bare "new" becomes the empty name, which stands for a new track, while
            // "tracks\new" is split first and opens a track that is really called new. Text that
            // isn't inside tracks is kept whole and left to the name check.
            const bool in_tracks = split_track(value, folder, name) && folder == TRACKS_FOLDER;
            if (!in_tracks) name = value == "new" ? "" : value;
            if (!name.empty() && !is_plain_track_name(name))
                return bad("not new, NAME or tracks\\NAME:");
            out.edit = true;
            out.edit_name = name;
        } else if (opt == "--game") {
            if (!take()) return false;
            std::size_t n = 0;
            // With no further games yet the only number accepted is 2, then 3, so a repeated or
            // skipped number is an error.
            if (!parse_number(value, n) || n != first.more_games.size() + 2)
                return bad("games are numbered 2, 3, ... in order, got");
            first.more_games.emplace_back();
            // emplace_back may move the games already stored, so cur is taken afresh from the
            // vector; out must not be used after this point in the pass.
            cur = &first.more_games.back();
        } else if (opt == "--os") {
            if (!take()) return false;
            bool found = false;
            for (std::size_t k = 0; k < std::size(kOsNames); ++k)
                if (value == kOsNames[k]) {
                    out.os = kOsTypes[k];
                    found = true;
                }
            if (!found) return bad("unknown system");
        } else {
            error = "unknown option '" + args[i] + "'";
            return false;
        }
    }
    return true;
}

namespace {

// One game of a run: its script, storage, session, screen log and dumps.
struct RunnerGame {
    const RunnerOptions* o = nullptr;
    Script script;
    fs::path storage;
    // Set only when no folder was given; cleanup relies on it to leave a folder named by the user
    // alone.
    bool temp_storage = false;
    std::unique_ptr<HeadlessSession> session;
    ReplacingFile log;
    std::vector<ScriptDump> dumps;
    std::size_t next_dump = 0;
    bool done = false;

    // next_dump only moves forward, so a dump is written once, and the scan stops at the first one
    // that lies ahead; dumps therefore has to be in step order. write_dump stands left of && so
    // that one failure doesn't skip the other dumps due.
    bool dumps_due(std::int64_t step, std::ostream& err) {
        bool ok = true;
        for (; next_dump < dumps.size() && dumps[next_dump].step <= step; ++next_dump)
            ok = write_dump(session->game(), dumps[next_dump].file, err) && ok;
        return ok;
    }
};

// No script is a success and leaves script as it was. An unreadable file and a bad line give
// different exit codes.
int read_script(const RunnerOptions& o, Script& script, std::ostream& err) {
    if (o.script.empty()) return RUNNER_OK;
    std::ifstream in(o.script);
    if (!in) {
        err << "slotrace-run: cannot read " << o.script.string() << "\n";
        return RUNNER_FAILED;
    }
    std::string why;
    if (!parse_script(in, script, why)) {
        err << "slotrace-run: " << o.script.string() << " " << why << "\n";
        return RUNNER_USAGE;
    }
    return RUNNER_OK;
}

// Per-game settings come from rg.o, while all supplies the broadcast address and the clock mode
// that the games share.
int open_game(RunnerGame& rg, const RunnerOptions& all, const Assets& assets, std::ostream& err) {
    const RunnerOptions& o = *rg.o;
    rg.storage = o.storage;
    rg.temp_storage = rg.storage.empty();
    if (rg.temp_storage) rg.storage = fresh_temp_dir();
    std::error_code ec;
    // create_directories also returns false when the folder already exists, so is_directory
    // decides whether that was a failure.
    if (rg.storage.empty() ||
        (!fs::create_directories(rg.storage, ec) && !fs::is_directory(rg.storage))) {
        err << "slotrace-run: cannot make the storage folder " << rg.storage.string() << "\n";
        return RUNNER_FAILED;
    }
    HeadlessOptions ho;
    ho.storage_dir = rg.storage;
    ho.os = o.os;
    ho.broadcast_target = all.broadcast;
    ho.step_clock = !all.realtime;
    ho.record_world = false;  // only the screen layer is logged
    ho.seed = o.seed;
    rg.session = std::make_unique<HeadlessSession>(ho, assets);
    rg.script.apply(rg.session->input());
    // The log takes the place of an earlier one when the run is over.
    if (!o.screen_log.empty() && !rg.log.open(o.screen_log)) {
        err << "slotrace-run: cannot write " << o.screen_log.string() << "\n";
        return RUNNER_FAILED;
    }
    rg.dumps = rg.script.dumps();
    return RUNNER_OK;
}

}  // namespace

int run_runner(const RunnerOptions& o, std::ostream& err) {
    // Made at full size at once: RunnerGame holds a ReplacingFile, which can't be copied or moved,
    // so the vector can't grow later. The o pointers refer into the caller's options, which must
    // outlive the run.
    std::vector<RunnerGame> games(1 + o.more_games.size());
    games[0].o = &o;
    for (std::size_t i = 0; i < o.more_games.size(); ++i) games[i + 1].o = &o.more_games[i];
    std::int64_t last_script_step = -1;
    bool any_script = false;
    for (RunnerGame& rg : games) {
        // All scripts are read before any storage folder is made, so a bad script leaves nothing
        // behind to clean up.
        if (const int rc = read_script(*rg.o, rg.script, err); rc != RUNNER_OK) return rc;
        if (!rg.o->script.empty()) {
            any_script = true;
            last_script_step = std::max(last_script_step, rg.script.last_step());
        }
    }
    // The latest script step of any game sets the default: scripts ending at steps 40 and 120 give
    // 120 + 30 = 150 steps for all.
    const std::int64_t steps =
        o.steps ? *o.steps
                : (!any_script ? STEPS_WITHOUT_SCRIPT : last_script_step + STEPS_AFTER_SCRIPT);

    const fs::path asset_dir = data_dir() / "assets";
    Assets assets;
    if (!assets.load(asset_dir)) {
        for (const std::string& e : assets.errors()) err << "slotrace-run: assets: " << e << "\n";
        // Asset errors are reported but tolerated as long as at least one sprite, font or sound
        // was loaded.
        if (assets.sprite_count() == 0 && assets.font_count() == 0 && assets.sound_count() == 0)
            return RUNNER_FAILED;
    }

    int rc = RUNNER_OK;
    for (RunnerGame& rg : games)
        if (rc == RUNNER_OK) rc = open_game(rg, o, assets, err);
    if (rc == RUNNER_OK) {
        for (RunnerGame& rg : games) {
            rg.session->game().start_game();
            // Dumps asked for at step 0 show the started game before its first step.
            if (!rg.dumps_due(0, err)) rc = RUNNER_FAILED;
        }
        const auto t0 = std::chrono::steady_clock::now();
        const std::chrono::duration<double, std::milli> step_time(HeadlessSystem::MS_PER_STEP);
        // With --steps 0 the body never runs, yet the logs are finished and the final dumps
        // written below. A failed dump lets the other games complete the current step and then
        // ends the loop.
        for (std::int64_t n = 1; n <= steps && rc == RUNNER_OK; ++n) {
            bool all_done = true;
            for (RunnerGame& rg : games) {
                if (rg.done) continue;
                Game& game = rg.session->game();
                game.step();
                // The track is opened after the first step has run. If both --track and --edit
                // were given, the race wins, because the editor branch requires an empty
                // track_name.
                if (n == 1 && !rg.o->track_name.empty())
                    open_track(game, rg.o->track_folder, rg.o->track_name);
                if (n == 1 && rg.o->edit && rg.o->track_name.empty())
                    open_editor(game, rg.o->edit_name);
                if (rg.log.is_open())
                    rg.log.write(to_text(screen_line(game, rg.session->renderer())) + "\n");
                if (!rg.dumps_due(n, err)) rc = RUNNER_FAILED;
                // Checked after the log and the dumps, so the step in which a game ends is still
                // recorded; from then on the game is skipped while the others go on.
                if (rg.session->system().end_requested() || game.input().close_requested())
                    rg.done = true;
                all_done = all_done && rg.done;
            }
            if (all_done) break;
            // The wake-up time is counted from t0 and not from the previous step, so delays don't
            // add up: after a slow step the next sleeps are shorter until the schedule is met
            // again.
            if (o.realtime)
                std::this_thread::sleep_until(
                    t0 + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                             step_time * static_cast<double>(n)));
        }
        // Reached after a failed dump as well, so the log written so far still replaces the
        // earlier one. When open_game failed, this is skipped and the destructor drops the
        // unfinished log.
        for (RunnerGame& rg : games) {
            if (rg.log.is_open() && !rg.log.finish()) {
                err << "slotrace-run: cannot write " << rg.o->screen_log.string() << "\n";
                rc = RUNNER_FAILED;
            }
            if (!rg.o->dump.empty() && !write_dump(rg.session->game(), rg.o->dump, err))
                rc = RUNNER_FAILED;
        }
    }
    // Sessions can be missing here if opening stopped at an earlier game. Every game is ended
    // before the first session is destroyed.
    for (RunnerGame& rg : games)
        if (rg.session) rg.session->game().end();
    for (RunnerGame& rg : games) {
        // The session goes before its folder, so nothing in it still uses the storage when
        // remove_all runs.
        rg.session.reset();
        std::error_code ec;
        // temp_storage is set even when fresh_temp_dir found no folder, hence the second test.
        if (rg.temp_storage && !rg.storage.empty()) fs::remove_all(rg.storage, ec);
    }
    return rc;
}

int runner_main(int argc, char** argv) {
    // With argc 0 there is no program name to skip, and the range is empty.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    RunnerOptions o;
    std::string error;
    if (!parse_runner_args(args, o, error)) {
        std::cerr << "slotrace-run: " << error << "\n" << runner_usage();
        return RUNNER_USAGE;
    }
    if (o.help) {
        std::cout << runner_usage();
        return RUNNER_OK;
    }
    // Exceptions from the run, such as those of the throwing file system calls, end as a message
    // and RUNNER_FAILED.
    try {
        return run_runner(o, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "slotrace-run: " << e.what() << "\n";
        return RUNNER_FAILED;
    }
}

}  // namespace sr
