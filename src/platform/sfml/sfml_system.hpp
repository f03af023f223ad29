#pragma once
#include <SFML/Graphics/RenderWindow.hpp>
#include <chrono>
#include <string>

#include "platform/system.hpp"

namespace sr {

class SfmlSystem : public System {
  public:
    // window may be null (no full screen to switch then).
    SfmlSystem(sf::RenderWindow* window, bool debug, bool fullscreen, bool vsync);

    OsType os() const override { return OsType::Linux; }
    bool debug_mode() const override { return debug_; }
    void end_program() override { end_ = true; }
    bool end_requested() const override { return end_; }
    void set_fullscreen(bool on) override;
    bool fullscreen() const override { return fullscreen_; }
    // Hands an http or https address to the desktop's opener, as one argument and without a
    // shell; anything else is ignored.
    void open_url(const std::string& url) override;
    std::int64_t millis() const override;

    // The program that opens addresses (xdg-open); tests point it at a recorder.
    void set_url_opener(std::string program) { opener_ = std::move(program); }
    static bool url_allowed(const std::string& url);

  private:
    sf::RenderWindow* window_;
    bool debug_, fullscreen_, vsync_;
    bool end_ = false;
    std::string opener_ = "xdg-open";
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace sr
