/*
 * Reads save-file values into variables that already hold a usable value, and overwrites them only
 * when the file's value passes its check. Each read first asks present, which counts an absent key
 * and ends the read; a value that fails goes to refuse, which counts and logs it. The two counters
 * add up over the life of the object, so they describe all reads made through it.
 */
#include "game/ini_values.hpp"

#include <cmath>

#include "engine/debug_log.hpp"
#include "engine/real.hpp"

namespace sr {

bool IniValues::present(std::string_view section, std::string_view key) {
    if (file_.key_exists(section, key)) return true;
    ++missing_;
    return false;
}

void IniValues::refuse(std::string_view section, std::string_view key) {
    ++bad_;
    log_.line(name_ + ": [" + std::string(section) + "] " + std::string(key) +
              " is out of range; the value in memory stays");
}

void IniValues::whole(std::string_view section, std::string_view key, int lo, int hi, int& out) {
    if (!present(section, key)) return;
    double v = 0;
    // The range is tested on the double, before the cast, since converting a double that does not
    // fit an int is undefined. NaN fails the floor comparison and infinity the range. With lo 0
    // and hi 7, 3 is taken while 3.5 and 8 are refused.
    if (!file_.read_real_checked(section, key, v) || v != std::floor(v) || v < lo || v > hi) {
        refuse(section, key);
        return;
    }
    out = static_cast<int>(v);
}

void IniValues::choice(std::string_view section, std::string_view key,
                       std::initializer_list<double> values, double& out) {
    if (!present(section, key)) return;
    double v = 0;
    if (file_.read_real_checked(section, key, v))
        for (double allowed : values)
            if (real_eq(v, allowed)) {
                // Storing the listed constant rather than the parsed number removes small rounding
                // differences, so later exact comparisons with that constant hold.
                out = allowed;
                return;
            }
    refuse(section, key);
}

// Any text is accepted, so this read never adds to bad().
void IniValues::text(std::string_view section, std::string_view key, std::string& out) {
    if (!present(section, key)) return;
    out = file_.read_string(section, key, out);
}

std::string numbered(std::string_view name, int n) {
    return std::string(name) + std::to_string(n);
}

}  // namespace sr
