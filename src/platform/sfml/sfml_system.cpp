/*
 * Gives the game its clock, its full-screen switch and a way to pass web addresses to an opener
 * program.
 */
#include "platform/sfml/sfml_system.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include "platform/sfml/sfml_window.hpp"

namespace sr {

SfmlSystem::SfmlSystem(sf::RenderWindow* window, bool debug, bool fullscreen, bool vsync)
    : window_(window), debug_(debug), fullscreen_(fullscreen), vsync_(vsync) {}

void SfmlSystem::set_fullscreen(bool on) {
    // Without a window the flag keeps its value.
    if (on == fullscreen_ || !window_) return;
    fullscreen_ = on;
    open_window(*window_, on, vsync_);
}

std::int64_t SfmlSystem::millis() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start_)
        .count();
}

bool SfmlSystem::url_allowed(const std::string& url) {
    const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (!web || url.size() > 2048) return false;
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

void SfmlSystem::open_url(const std::string& url) {
    if (!url_allowed(url)) return;
    // The opener runs in a grandchild, so the game never waits for it and leaves no zombie.
    const pid_t child = fork();
    if (child < 0) return;
    if (child == 0) {
        if (fork() == 0) {
            const char* argv[] = {opener_.c_str(), url.c_str(), nullptr};
            execvp(argv[0], const_cast<char* const*>(argv));
        }
        // _exit skips the exit handlers and stream buffers inherited from the game. It ends the
        // child, and also the grandchild when execvp fails.
        _exit(0);
    }
    int status = 0;
    // Short, because the child exits right after its own fork.
    waitpid(child, &status, 0);
}

}  // namespace sr
