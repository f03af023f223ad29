#include "platform/ini_file.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/storage.hpp"

// Only the narrow (UTF-8) flavour is used, so no wide-character converter is needed. The
// packaged header keeps its template bodies behind SI_IMPLEMENTATION; they are instantiated
// here, in the one file that uses them, so nothing else has to be linked.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace sr {

namespace {

// The game's own key-value files are a few kilobytes; a larger file was not written by it, and
// only its start is read.
constexpr std::size_t kMaxFileBytes = 1u << 20;

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

bool has_control(std::string_view s) {
    for (char c : s)
        if (c == '\0' || c == '\r' || c == '\n') return true;
    return false;
}

// Names that the file can hold and read back as the same name. A section name cannot hold
// "]"; a key cannot hold "=" nor start like a section or a comment line.
bool valid_section(std::string_view s) {
    return !has_control(s) && s.find(']') == std::string_view::npos && trim(s).size() == s.size();
}

bool valid_key(std::string_view k) {
    return !k.empty() && !has_control(k) && k.find('=') == std::string_view::npos &&
           k.front() != '[' && k.front() != ';' && k.front() != '#' && trim(k).size() == k.size();
}

std::string quote(std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (u < 0x20 || u == 0x7f) {
                    out += "\\x";
                    out += kHex[u >> 4];
                    out += kHex[u & 0xf];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The text of a stored value: a quoted value loses its quotes and escapes; anything else (a
// number, a value written by hand) is its trimmed text. Unknown escapes are kept as written.
std::string unquote(std::string_view raw) {
    raw = trim(raw);
    if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"') return std::string(raw);
    raw = raw.substr(1, raw.size() - 2);
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\' || i + 1 == raw.size()) {
            out += raw[i];
            continue;
        }
        const char e = raw[i + 1];
        switch (e) {
            case '"':
                out += '"';
                ++i;
                break;
            case '\\':
                out += '\\';
                ++i;
                break;
            case 'n':
                out += '\n';
                ++i;
                break;
            case 'r':
                out += '\r';
                ++i;
                break;
            case 't':
                out += '\t';
                ++i;
                break;
            case 'x': {
                const int hi = i + 2 < raw.size() ? hex_digit(raw[i + 2]) : -1;
                const int lo = i + 3 < raw.size() ? hex_digit(raw[i + 3]) : -1;
                if (hi < 0 || lo < 0) {
                    out += '\\';
                } else {
                    out += static_cast<char>(hi * 16 + lo);
                    i += 3;
                }
                break;
            }
            default:
                out += '\\';
        }
    }
    return out;
}

// A finite number making up the whole text (blanks around it allowed); nothing else counts.
bool parse_real(std::string_view text, double& out) {
    text = trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Prepares a file's text for the parser so that a damaged file reads as far as it can and
// rewrites as it reads:
// - a NUL byte would end the parse early, so NULs are dropped;
// - blanks and byte order marks at the start of a line are dropped (the parser takes a mark only
//   at the start of the file, so a key written first in the file must not begin with one);
// - a line that opens a section without closing it would make the parser take the following
//   lines into the section's name, so such a line is dropped (its line end stays).
std::string clean_text(const std::vector<std::uint8_t>& bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string all;
    all.reserve(bytes.size());
    for (std::uint8_t b : bytes)
        if (b != 0) all += static_cast<char>(b);
    std::string text;
    text.reserve(all.size());
    std::size_t i = 0;
    while (i < all.size()) {
        std::size_t end = all.find_first_of("\r\n", i);
        if (end == std::string::npos) end = all.size();
        std::string_view line = std::string_view(all).substr(i, end - i);
        for (;;) {
            if (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
                line.remove_prefix(1);
            else if (line.substr(0, kByteOrderMark.size()) == kByteOrderMark)
                line.remove_prefix(kByteOrderMark.size());
            else
                break;
        }
        const bool open_section =
            !line.empty() && line.front() == '[' && line.find(']') == std::string_view::npos;
        if (!open_section) text += line;
        if (end < all.size()) text += all[end];
        i = end + 1;
    }
    return text;
}

}  // namespace

struct IniFile::Impl {
    Impl(Storage& s, std::string_view p) : storage(s), path(p), ini(true, false, false) {}

    const char* raw(std::string_view section, std::string_view key) const {
        if (!valid_section(section) || !valid_key(key)) return nullptr;
        return ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
    }

    void set(std::string_view section, std::string_view key, const std::string& value) {
        if (!valid_section(section) || !valid_key(key)) return;
        const std::string s(section), k(key);
        const char* old = ini.GetValue(s.c_str(), k.c_str(), nullptr);
        if (old && value == old) return;
        if (ini.SetValue(s.c_str(), k.c_str(), value.c_str()) >= 0) dirty = true;
    }

    Storage& storage;
    std::string path;
    CSimpleIniA ini;
    bool dirty = false;
};

IniFile::IniFile(Storage& storage, std::string_view game_path)
    : impl_(std::make_unique<Impl>(storage, game_path)) {
    const auto bytes = storage.load(game_path, kMaxFileBytes);
    if (!bytes) return;
    const std::string text = clean_text(*bytes);
    if (impl_->ini.LoadData(text.data(), text.size()) < 0) impl_->ini.Reset();
}

IniFile::~IniFile() {
    close();
}

bool IniFile::key_exists(std::string_view section, std::string_view key) const {
    return impl_->raw(section, key) != nullptr;
}

bool IniFile::section_exists(std::string_view section) const {
    return valid_section(section) && impl_->ini.SectionExists(std::string(section).c_str());
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
    std::vector<std::string> out;
    if (!valid_section(section)) return out;
    CSimpleIniA::TNamesDepend names;
    if (!impl_->ini.GetAllKeys(std::string(section).c_str(), names)) return out;
    names.sort(CSimpleIniA::Entry::LoadOrder());
    for (const auto& n : names) out.emplace_back(n.pItem);
    return out;
}

double IniFile::read_real(std::string_view section, std::string_view key, double def) const {
    double v = def;
    return read_real_checked(section, key, v) ? v : def;
}

bool IniFile::read_real_checked(std::string_view section, std::string_view key, double& out) const {
    const char* raw = impl_->raw(section, key);
    return raw && parse_real(unquote(raw), out);
}

std::string IniFile::read_string(std::string_view section, std::string_view key,
                                 std::string_view def) const {
    const char* raw = impl_->raw(section, key);
    return raw ? unquote(raw) : std::string(def);
}

void IniFile::write_real(std::string_view section, std::string_view key, double value) {
    impl_->set(section, key, format_real(value));
}

void IniFile::write_string(std::string_view section, std::string_view key, std::string_view value) {
    impl_->set(section, key, quote(value));
}

void IniFile::remove_key(std::string_view section, std::string_view key) {
    if (!impl_->raw(section, key)) return;
    if (impl_->ini.Delete(std::string(section).c_str(), std::string(key).c_str(), false))
        impl_->dirty = true;
}

void IniFile::remove_section(std::string_view section) {
    if (!section_exists(section)) return;
    if (impl_->ini.Delete(std::string(section).c_str(), nullptr, false)) impl_->dirty = true;
}

bool IniFile::close() {
    if (!impl_->dirty) return true;
    std::string text;
    if (impl_->ini.Save(text, false) < 0) return false;
    const auto* p = reinterpret_cast<const std::uint8_t*>(text.data());
    if (!impl_->storage.save(impl_->path, std::vector<std::uint8_t>(p, p + text.size())))
        return false;
    impl_->dirty = false;
    return true;
}

std::string IniFile::format_real(double v) {
    // The shortest text that reads back as exactly the same double; whole numbers carry no
    // fraction ("100", "0.1", "45.25483399593904").
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

}  // namespace sr
