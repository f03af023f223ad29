// Fuzzes the key-value file reader with whatever a hand-edited or damaged file may hold: it must
// open, read, take the game's writes and read them back exactly, and settle into rewriting the
// file the same way each time. The first line of the input is also tried as a game path, which must
// never resolve outside the storage folder. Each input has a scratch folder of its own.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.hpp"
#include "platform/ini_file.hpp"
#include "platform/storage.hpp"

namespace {

namespace fs = std::filesystem;

using fuzz::check;

std::string file_text(sr::Storage& storage) {
    const auto bytes = storage.load("data\\x.ini");
    check(bytes.has_value());
    return std::string(bytes->begin(), bytes->end());
}

void check_path(const sr::Storage& storage, const fs::path& scratch, std::string_view path) {
    const auto resolved = storage.resolve(path);
    if (!resolved) return;
    const std::string root = scratch.lexically_normal().string() + "/";
    const std::string out = resolved->lexically_normal().string();
    check(out.compare(0, root.size(), root) == 0 || out + "/" == root);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::ScratchFolder scratch("ini");
    sr::Storage storage(scratch.root, scratch.root);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view first_line = input.substr(0, input.find('\n'));
    check_path(storage, scratch.root, first_line);

    check(storage.save("data\\x.ini", std::vector<std::uint8_t>(data, data + size)));
    const std::string name = std::string(first_line) + "\n;[x]=\"\\";
    double money = 0;
    {
        sr::IniFile f(storage, "data\\x.ini");
        f.section_exists("Player");
        f.key_exists("Player", "Name");
        f.read_string("Player", "Name", "Player");
        money = f.read_real("Player", "Money", 100) * 0.5 + 0.1;
        double checked = 0;
        if (f.read_real_checked("Unlocks", "cupsort", checked)) check(std::isfinite(checked));
        // Names taken from the input: most cannot be held by the file and must be left alone.
        f.read_string(first_line, first_line, "");
        f.write_string(first_line, "k", "v");
        f.write_string("Player", "Name", name);
        f.write_real("Player", "Money", money);
        f.write_real("Fuzz", "n", static_cast<double>(size));
        check(f.close());
    }
    // Every later rewrite reads back what was written; the text settles after the second one
    // (a comment of the damaged file can move once, e.g. become the comment at the file's start).
    std::string texts[3];
    for (auto& text : texts) {
        {
            sr::IniFile f(storage, "data\\x.ini");
            check(f.read_string("Player", "Name", "") == name);
            check(f.read_real("Player", "Money", -1) == money);
            check(f.read_real("Fuzz", "n", -1) == static_cast<double>(size));
            f.write_real("Fuzz", "n", -2);
            check(f.close());
        }
        {
            sr::IniFile f(storage, "data\\x.ini");
            f.write_real("Fuzz", "n", static_cast<double>(size));
            check(f.close());
        }
        text = file_text(storage);
    }
    check(texts[1] == texts[2]);
    return 0;
}
