#pragma once
// The runner's script: input at step numbers, one command a line (see docs/runner.md).
//   10 tap 400 240          touch 0 down at step 10, up at 11 ("tap 1 X Y" for touch 1)
//   12 press 1 600 300      touch 1 down and held ("press X Y" for touch 0)
//   13 move 1 620 300       a held touch moves
//   40 release 1            touch 1 up ("release" for touch 0)
//   20 hold 700 100 45      touch 0 held for 45 steps ("hold T X Y N" for touch T)
//   50 key up down          key pressed; "up" releases, "tap" presses for one step,
//   51 key space hold 10    "hold N" holds it for N steps
//   55 wheel -1             notches, + up
//   56 right tap            the right button: down, up or tap; "middle down|up" likewise
//   70 type Hello there     the rest of the line is typed
//   75 resume               the program came back from the background
//   90 close                the window is closed
//   80 dump out/at80.json   the game's state after step 80 (step 0: after game start)
// Blank lines and lines starting with # are skipped; elsewhere a # after a space starts a
// comment, except in type lines.
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "platform/raw_input.hpp"

namespace sr {

class ScriptedInput;

struct ScriptCommand {
    enum class Op {
        Tap,
        Press,
        Move,
        Release,
        Hold,
        KeyDown,
        KeyUp,
        KeyTap,
        KeyHold,
        Wheel,
        RightDown,
        RightUp,
        RightTap,
        MiddleDown,
        MiddleUp,
        Type,
        Resume,
        Close,
        Dump
    };
    int line = 0;
    std::int64_t step = 0;
    Op op = Op::Tap;
    int touch = 0;
    double x = 0, y = 0;
    Key key = Key::None;
    std::int64_t count = 0;  // hold lengths, wheel notches
    std::string text;        // typed text, dump file
};

struct ScriptDump {
    std::int64_t step = 0;
    std::string file;
};

struct Script {
    std::vector<ScriptCommand> commands;  // in the order of the file

    // Puts every input command into the scripted input.
    void apply(ScriptedInput& input) const;
    // The dump commands, by step (file order among equal steps).
    std::vector<ScriptDump> dumps() const;
    // The latest step any command touches (a tap's release, a hold's end included).
    std::int64_t last_step() const;
};

// Parses a whole script. On a malformed line gives false and "line N: why" in error.
bool parse_script(std::istream& in, Script& out, std::string& error);

}  // namespace sr
