#pragma once
// Checked reads of the save files. Every value the game uses as an index, a code or a count is
// read through these: a key that is missing leaves the global as it is, and so does a value that
// is not a number or lies outside its range (that one is also noted in the debug log and counted,
// so a reader can tell a damaged file from a merely old one).
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/ini_file.hpp"

namespace sr {

class DebugLog;

class IniValues {
  public:
    IniValues(IniFile& file, DebugLog& log, std::string_view file_name)
        : file_(file), log_(log), name_(file_name) {}

    // A whole number from lo to hi.
    void whole(std::string_view section, std::string_view key, int lo, int hi, int& out);
    // One of the given values (compared with the tolerance of reals); out takes the listed value.
    void choice(std::string_view section, std::string_view key,
                std::initializer_list<double> values, double& out);
    void text(std::string_view section, std::string_view key, std::string& out);

    int missing() const { return missing_; }  // keys not in the file
    int bad() const { return bad_; }          // keys whose value was refused

  private:
    bool present(std::string_view section, std::string_view key);
    void refuse(std::string_view section, std::string_view key);

    IniFile& file_;
    DebugLog& log_;
    std::string name_;
    int missing_ = 0, bad_ = 0;
};

// "car" followed by 7 gives "car7".
std::string numbered(std::string_view name, int n);

}  // namespace sr
