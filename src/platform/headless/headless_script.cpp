/*
 * Reads a text script, one command per line, and replays it as scripted input. parse_script()
 * drops blank and comment lines and hands the rest to parse_line(), which splits a line into
 * tokens and checks them with LineParser; the first bad line ends the parse with a numbered
 * message. Script::apply() then queues the commands on a ScriptedInput. Dump commands make no
 * input: the caller gets them from dumps(), and last_step() tells how far the script reaches.
 */
#include "platform/headless/headless_script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/headless/headless_input.hpp"

namespace sr {
namespace {

using Op = ScriptCommand::Op;

// Steps and counts stay far below the range of the step counter.
constexpr std::int64_t kMaxStep = 1'000'000'000'000;
// Small enough that apply() can cast a wheel count to int without changing it.
constexpr std::int64_t kMaxWheel = 1000;

bool is_space(char c) {
    return c == ' ' || c == '\t';
}

// A # starts a comment only at the beginning of a token: "5 tap 10 20 # go" gives four tokens,
// while "a#b" stays one.
std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && is_space(s[i])) ++i;
        if (i >= s.size()) break;
        std::size_t j = i;
        while (j < s.size() && !is_space(s[j])) ++j;
        if (s[i] == '#') break;  // a comment runs to the end of the line
        out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// The end pointer must reach the end of the text, or "12x" would pass as 12. An empty string, a
// leading + and leading blanks fail too.
bool parse_int(const std::string& s, std::int64_t& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool parse_real(const std::string& s, double& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars accepts "inf" and "nan", which are no use as coordinates, so they are refused
    // here.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}

// Holds the tokens of one line and the reason of the latest failure. The checks return bool so
// they can be chained with &&, and they index tok without a bounds test, so the number of tokens
// must be checked first. point() and args() subtract 2 from that number and need at least two
// tokens, or the unsigned result wraps.
struct LineParser {
    std::vector<std::string> tok;
    std::string why;

    // Returns false so that a check can end in "|| fail(...)".
    bool fail(std::string w) {
        why = std::move(w);
        return false;
    }
    bool real(std::size_t i, double& v) {
        return parse_real(tok[i], v) || fail("'" + tok[i] + "' is not a number");
    }
    bool count(std::size_t i, std::int64_t& v, std::int64_t min) {
        // With step and count both capped at kMaxStep, the sums in apply() and last_step() stay at
        // or below 2,000,000,000,000.
        if (!parse_int(tok[i], v) || v < min || v > kMaxStep)
            return fail("'" + tok[i] + "' is not a whole number of at least " +
                        std::to_string(min));
        return true;
    }
    bool touch(std::size_t i, int& t) {
        if (tok[i] == "0" || tok[i] == "1") {
            t = tok[i][0] - '0';
            return true;
        }
        return fail("touch '" + tok[i] + "' is not 0 or 1");
    }
    // Arguments after the command: [T] X Y followed by `extra` more.
    bool point(ScriptCommand& c, std::size_t extra) {
        // n counts the arguments. "5 tap 100 200" has n = 2 and leaves the touch at its default;
        // "5 tap 1 100 200" has n = 3 and reads touch 1. For hold, extra is 1, so "5 hold 100 200
        // 3" also has n = 3 but takes the first form. The extra argument is left for the caller to
        // read.
        const std::size_t n = tok.size() - 2;
        if (n == 2 + extra) return real(2, c.x) && real(3, c.y);
        if (n == 3 + extra) return touch(2, c.touch) && real(3, c.x) && real(4, c.y);
        return fail("'" + tok[1] + "' takes " + (extra ? "[touch] x y steps" : "[touch] x y"));
    }
    bool args(std::size_t n, const char* usage) {
        return tok.size() - 2 == n || fail("usage: " + std::string(usage));
    }
};

// The text of a type command: what follows the one blank after the word "type".
bool typed_text(const std::string& line, std::string& text) {
    // Works on the raw line, since split() would lose repeated blanks and cut at a #. The loop
    // passes the step number and the command word; for "3 type  a # b", with two blanks after
    // type, the text is " a # b".
    std::size_t i = 0;
    for (int word = 0; word < 2; ++word) {
        while (i < line.size() && is_space(line[i])) ++i;
        while (i < line.size() && !is_space(line[i])) ++i;
    }
    if (i >= line.size()) return false;
    text = line.substr(i + 1);
    return !text.empty();
}

// On failure c may be partly filled, so the caller must discard it.
bool parse_line(const std::string& line, ScriptCommand& c, std::string& why) {
    LineParser p;
    p.tok = split(line);
    auto& tok = p.tok;
    // Everything below relies on these two tokens being there.
    if (tok.size() < 2) {
        why = "expected a step number and a command";
        return false;
    }
    if (!parse_int(tok[0], c.step) || c.step < 0 || c.step > kMaxStep) {
        why = "'" + tok[0] + "' is not a step number";
        return false;
    }
    const std::string& cmd = tok[1];
    bool ok = true;
    if (cmd == "tap") {
        c.op = Op::Tap;
        ok = p.point(c, 0);
    } else if (cmd == "press") {
        c.op = Op::Press;
        ok = p.point(c, 0);
    } else if (cmd == "move") {
        c.op = Op::Move;
        ok = p.point(c, 0);
    } else if (cmd == "release") {
        c.op = Op::Release;
        if (tok.size() == 3)
            ok = p.touch(2, c.touch);
        else
            ok = p.args(0, "release [touch]");
    } else if (cmd == "hold") {
        c.op = Op::Hold;
        // The count is the last token because the touch before it is optional. point() has to
        // succeed first, as it proves that the token exists.
        ok = p.point(c, 1) && p.count(tok.size() - 1, c.count, 1);
    } else if (cmd == "key") {
        // tok[2] and tok[3] are read below, so the size is tested first. The comma expression
        // stores the reason and then returns false.
        if (tok.size() < 4) return (why = "usage: key NAME down|up|tap|hold STEPS"), false;
        c.key = key_from_name(tok[2]);
        if (c.key == Key::None) return (why = "unknown key '" + tok[2] + "'"), false;
        const std::string& act = tok[3];
        if (act == "down" || act == "up" || act == "tap") {
            c.op = act == "down" ? Op::KeyDown : act == "up" ? Op::KeyUp : Op::KeyTap;
            ok = p.args(2, "key NAME down|up|tap");
        } else if (act == "hold") {
            c.op = Op::KeyHold;
            ok = p.args(3, "key NAME hold STEPS") && p.count(4, c.count, 1);
        } else {
            ok = p.fail("key action '" + act + "' is not down, up, tap or hold");
        }
    } else if (cmd == "wheel") {
        c.op = Op::Wheel;
        ok = p.args(1, "wheel NOTCHES");
        // count() is not used here because notches may be negative.
        if (ok && (!parse_int(tok[2], c.count) || c.count == 0 || c.count < -kMaxWheel ||
                   c.count > kMaxWheel))
            ok = p.fail("wheel takes a whole number of notches, not 0, at most " +
                        std::to_string(kMaxWheel) + " either way");
    } else if (cmd == "right" || cmd == "middle") {
        const bool right = cmd == "right";
        // Checked before tok[2] is read. A tap exists for the right button only, so "middle tap"
        // ends in the error below.
        ok = p.args(1, right ? "right down|up|tap" : "middle down|up");
        if (ok) {
            const std::string& act = tok[2];
            if (act == "down")
                c.op = right ? Op::RightDown : Op::MiddleDown;
            else if (act == "up")
                c.op = right ? Op::RightUp : Op::MiddleUp;
            else if (act == "tap" && right)
                c.op = Op::RightTap;
            else
                ok = p.fail("'" + cmd + " " + act + "' is not a button action");
        }
    } else if (cmd == "type") {
        c.op = Op::Type;
        if (!typed_text(line, c.text)) ok = p.fail("type needs the text to type");
    } else if (cmd == "resume") {
        c.op = Op::Resume;
        ok = p.args(0, "resume");
    } else if (cmd == "close") {
        c.op = Op::Close;
        ok = p.args(0, "close");
    } else if (cmd == "dump") {
        c.op = Op::Dump;
        ok = p.args(1, "dump FILE");
        if (ok) c.text = tok[2];
    } else {
        ok = p.fail("unknown command '" + cmd + "'");
    }
    // Comes last because it needs to know the command. The test of ok keeps an earlier error
    // message from being replaced by this one.
    if (ok && c.step == 0 && c.op != Op::Dump)
        ok = p.fail("input starts at step 1 (step 0 is only for dump)");
    if (!ok) why = p.why;
    return ok;
}

}  // namespace

// On failure out keeps the commands read before the bad line, so its contents count only when the
// result is true. error is written on failure alone.
bool parse_script(std::istream& in, Script& out, std::string& error) {
    out.commands.clear();
    std::string line;
    int no = 0;
    while (std::getline(in, line)) {
        // Skipped lines are counted as well, so the numbers in messages match the script file.
        ++no;
        // Lines ending in CR LF keep the CR after getline, and the last token, such as "20\r",
        // would then not parse as a number.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        ScriptCommand c;
        c.line = no;
        std::string why;
        if (!parse_line(line, c, why)) {
            error = "line " + std::to_string(no) + ": " + why;
            return false;
        }
        out.commands.push_back(std::move(c));
    }
    return true;
}

// Commands are queued in script order and need not be sorted by step: the input orders events by
// step, and those of one step keep the order of the script.
void Script::apply(ScriptedInput& in) const {
    for (const ScriptCommand& c : commands) {
        const std::int64_t s = c.step;
        switch (c.op) {
            case Op::Tap:
                in.tap(s, c.x, c.y, c.touch);
                break;
            case Op::Press:
                in.press(s, c.touch, c.x, c.y);
                break;
            case Op::Move:
                in.move(s, c.touch, c.x, c.y);
                break;
            case Op::Release:
                in.release(s, c.touch);
                break;
            case Op::Hold:
                // The count includes the first step: a hold at step 10 for 3 steps covers 10 to
                // 12, and the release falls on 13.
                in.hold(s, s + c.count - 1, c.x, c.y, c.touch);
                break;
            case Op::KeyDown:
                in.key(s, c.key, true);
                break;
            case Op::KeyUp:
                in.key(s, c.key, false);
                break;
            case Op::KeyTap:
                in.key_tap(s, c.key);
                break;
            case Op::KeyHold:
                in.key_hold(s, s + c.count - 1, c.key);
                break;
            case Op::Wheel:
                in.wheel(s, static_cast<int>(c.count));
                break;
            case Op::RightDown:
                in.right(s, true);
                break;
            case Op::RightUp:
                in.right(s, false);
                break;
            case Op::RightTap:
                in.right(s, true);
                // The release goes on the next step, because a release in the same step would
                // cancel the press.
                in.right(s + 1, false);
                break;
            case Op::MiddleDown:
                in.middle(s, true);
                break;
            case Op::MiddleUp:
                in.middle(s, false);
                break;
            case Op::Type:
                in.type(s, c.text);
                break;
            case Op::Resume:
                in.resume_from_background(s);
                break;
            case Op::Close:
                in.close(s);
                break;
            case Op::Dump:
                break;
        }
    }
}

std::vector<ScriptDump> Script::dumps() const {
    std::vector<ScriptDump> out;
    for (const ScriptCommand& c : commands)
        if (c.op == Op::Dump) out.push_back({c.step, c.text});
    // The sort is stable so that several dumps at one step keep their script order.
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptDump& a, const ScriptDump& b) { return a.step < b.step; });
    return out;
}

// Counts the releases that follow a command, so a run up to this step leaves no tap or hold
// unfinished: a tap at 5 ends at 6, a hold at 10 for 3 steps ends at 13. Dumps count too, and an
// empty script gives 0.
std::int64_t Script::last_step() const {
    std::int64_t last = 0;
    for (const ScriptCommand& c : commands) {
        std::int64_t end = c.step;
        if (c.op == Op::Tap || c.op == Op::KeyTap || c.op == Op::RightTap) end = c.step + 1;
        if (c.op == Op::Hold || c.op == Op::KeyHold) end = c.step + c.count;
        last = std::max(last, end);
    }
    return last;
}

}  // namespace sr
