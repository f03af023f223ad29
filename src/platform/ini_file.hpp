#pragma once
// A key-value file with sections, on SimpleIni. Opening reads the file (a missing or unreadable
// file reads as empty); reads give a default for a missing key; writes change only the keys
// written, so keys the game does not know survive a rewrite. close() writes the file through a
// temporary file and a rename, creating the data folder when needed.
//
// Numbers are written so they read back exactly (0.1, 45.25483399593904, 100 without a fraction).
// Strings keep any characters (";", "=", "[", "\"", "#", leading spaces, non-ASCII): they are
// stored quoted, with backslash escapes for the quote, the backslash, line breaks and other
// control bytes (\n, \r, \t, \xHH). A value written by hand without quotes reads as its trimmed
// text; a number in quotes still reads as a number.
//
// A hand-edited or damaged file never fails to open: it reads as far as it can (NUL bytes are
// skipped, lines that are neither a section nor a key are skipped, of duplicate keys the last
// wins, only the first MiB is read). A key holding anything but a finite number reads as the
// default in read_real. Sections and keys keep the order in which they were read or first
// written; section and key names match without regard to ASCII case. A section or key name the
// file could not hold ("]" in a section, "=" in a key, line breaks, blanks around it) is never
// written and never found.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sr {

class Storage;

class IniFile {
  public:
    IniFile(Storage& storage, std::string_view game_path);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    bool key_exists(std::string_view section, std::string_view key) const;
    bool section_exists(std::string_view section) const;
    // The keys of a section in file order (none when the section is missing).
    std::vector<std::string> keys(std::string_view section) const;
    double read_real(std::string_view section, std::string_view key, double def) const;
    std::string read_string(std::string_view section, std::string_view key,
                            std::string_view def) const;
    // True when the key exists and holds a finite number (written bare or as a quoted string).
    bool read_real_checked(std::string_view section, std::string_view key, double& out) const;

    void write_real(std::string_view section, std::string_view key, double value);
    void write_string(std::string_view section, std::string_view key, std::string_view value);
    void remove_key(std::string_view section, std::string_view key);
    void remove_section(std::string_view section);

    // Writes the file if anything changed; false when the write failed (the old file stands, and
    // the changes are kept so a later close can try again). The destructor closes as well.
    bool close();

    // The exact text a number is written as.
    static std::string format_real(double v);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sr
