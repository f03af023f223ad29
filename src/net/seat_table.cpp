/*
 * Works on the driver table as the lobby turns into a race: checks readiness, closes the gaps
 * between occupied rows and draws the grid. The two track helpers at the end judge a track's name
 * and content.
 */
#include "net/seat_table.hpp"

#include <algorithm>

#include "engine/random.hpp"
#include "net/net_text.hpp"

namespace sr {

// Empty and computer rows are passed over, so a table without human rows counts as ready.
bool scr_everyone_ready(const DriverTable& car) {
    for (const CarRow& row : car)
        if (is_human_seat(row.type) && (row.ready != 1 || row.havetrack != 1)) return false;
    return true;
}

// With rows 0 and 3 occupied, row 3 swaps with row 1 and prev_carpos[3] becomes 1; no gap is left
// and the loop ends. Each swap lowers the last occupied row, so it must end. ai_names moves along,
// or a leaving client would give back the wrong name. The grid place stays with the row.
void scr_network_carsetup(DriverTable& car, SeatAiNames& ai_names,
                          std::array<int, MAX_RACERS>& prev_carpos) {
    for (int i = 0; i < MAX_RACERS; ++i) prev_carpos[i] = i;
    for (;;) {
        int last = -1;
        for (int i = MAX_RACERS - 1; i >= 0; --i)
            if (car[i].type != SEAT_EMPTY) {
                last = i;
                break;
            }
        int empty = -1;
        for (int i = 0; i < last; ++i)
            if (car[i].type == SEAT_EMPTY) {
                empty = i;
                break;
            }
        if (empty < 0) return;
        CarRow& a = car[last];
        CarRow& b = car[empty];
        std::swap(a.name, b.name);
        std::swap(a.car, b.car);
        std::swap(a.ai, b.ai);
        std::swap(a.type, b.type);
        std::swap(a.ready, b.ready);
        std::swap(a.havetrack, b.havetrack);
        std::swap(a.ainame, b.ainame);
        std::swap(a.aicar, b.aicar);
        std::swap(a.socket, b.socket);
        std::swap(ai_names[last], ai_names[empty]);
        prev_carpos[last] = empty;
    }
}

// Draws again until a spot is free. Spots start at 1, so the zeros set first mark rows not placed
// yet.
void scr_shuffle_grid(DriverTable& car, int antal_racers, Random& random) {
    const int n = std::clamp(antal_racers, 0, MAX_RACERS);
    for (int i = 0; i < n; ++i) car[i].grid = 0;
    for (int i = 0; i < n; ++i) {
        for (;;) {
            const int spot = static_cast<int>(random.whole(n - 1)) + 1;
            bool taken = false;
            for (int j = 0; j < n; ++j) taken = taken || car[j].grid == spot;
            if (!taken) {
                car[i].grid = spot;
                break;
            }
        }
    }
}

// Relies on unsigned 32-bit wrap-around; empty input gives the starting value.
std::uint32_t track_hash(std::span<const std::uint8_t> bytes) {
    std::uint32_t h = 2166136261u;
    for (std::uint8_t b : bytes) {
        h ^= b;
        h *= 16777619u;
    }
    return h;
}

bool plain_track_name(std::string_view name) {
    if (name.empty() || name.front() == '.' || !valid_utf8(name)) return false;
    for (char c : name) {
        // Where char is signed, the bytes of non-ASCII letters are negative and would pass for
        // control characters without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\' || c == '/' || c == ':' || u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

}  // namespace sr
