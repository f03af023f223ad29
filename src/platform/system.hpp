#pragma once
#include <cstdint>
#include <string>

namespace sr {

enum class OsType { Linux, Windows, MacOs, Android, Ios };

// What the game asks of the operating system.
class System {
public:
    virtual ~System() = default;
    virtual OsType os() const = 0;
    bool is_phone() const { return os() == OsType::Android || os() == OsType::Ios; }
    virtual bool debug_mode() const = 0;
    virtual void end_program() = 0;  // the program ends after the current step
    virtual bool end_requested() const = 0;
    virtual void set_fullscreen(bool on) = 0;
    virtual bool fullscreen() const = 0;
    virtual void open_url(const std::string& url) = 0;
    // Milliseconds since an arbitrary start, never going back.
    virtual std::int64_t millis() const = 0;
};

}  // namespace sr
