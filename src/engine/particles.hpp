#pragma once
// Particle systems and particle types, simulated on the CPU (the same in both backends) and drawn
// in the world at their system's depth.
//
// A type gives each particle, at birth, values picked from ranges: size, speed, direction and
// orientation each as min..max plus an increment per step plus a wiggle (a ± swing that follows a
// sine over a few steps); a life in steps; up to three colours and alphas over its life (start,
// middle, end). A particle is one of the built-in shapes or a sprite. A system is created and
// freed by its owner; emitting into a freed system does nothing.
#include <cstdint>
#include <unordered_map>
#include <string_view>
#include <vector>

#include "engine/random.hpp"
#include "platform/color.hpp"

namespace sr {

class Draw;
using SpriteId = int;
using PartSystemId = int;
using PartTypeId = int;
inline constexpr PartSystemId NO_PARTSYSTEM = -1;
inline constexpr PartTypeId NO_PARTTYPE = -1;

enum class PartShape { Pixel, Disk, Square, Line, Star, Circle, Ring, Spark, Flare, Smoke, Cloud,
                       Snow };

struct Range3 {
    double min = 0, max = 0, incr = 0, wiggle = 0;
};

struct PartType {
    PartShape shape = PartShape::Pixel;
    SpriteId sprite = -1;  // when >= 0, drawn instead of the shape
    bool sprite_random_frame = false;
    Range3 size{1, 1, 0, 0};
    double xscale = 1, yscale = 1;
    Range3 speed{0, 0, 0, 0};
    Range3 direction{0, 0, 0, 0};
    Range3 orientation{0, 0, 0, 0};
    bool orientation_relative = false;  // orientation follows the direction of motion
    double gravity = 0, gravity_direction = 270;
    int life_min = 100, life_max = 100;
    int colors = 1;  // 1 to 3
    Color color[3] = {C_WHITE, C_WHITE, C_WHITE};
    int alphas = 1;  // 1 to 3
    double alpha[3] = {1, 1, 1};
    bool additive = false;
};

struct Particle {
    PartTypeId type = 0;
    double x = 0, y = 0;
    double size = 1, speed = 0, direction = 0, orientation = 0;
    int age = 0, life = 1;
    double wiggle_phase = 0;
    int frame = 0;
};

// The two ready-made effects.
enum class EffectKind { Ring, Smoke };

class Particles {
public:
    explicit Particles(std::uint64_t seed = 7) : random_(seed) {}
    void reseed(std::uint64_t seed) { random_.seed(seed); }

    PartSystemId system_create(double depth = 0);
    void system_free(PartSystemId s);
    bool system_exists(PartSystemId s) const;
    double system_depth_of(PartSystemId s) const;
    std::size_t count(PartSystemId s) const;

    PartTypeId type_create();
    void type_free(PartTypeId t);
    bool type_exists(PartTypeId t) const;
    PartType* type(PartTypeId t);

    // Emits n particles of type t at (x, y). Harmless for a freed system or type.
    void burst(PartSystemId s, PartTypeId t, double x, double y, int n);
    // A small ring burst above the instances, or a smoke puff below them, of a colour.
    void effect(EffectKind kind, double x, double y, Color c);

    // Ages and moves every particle by one step.
    void update();
    // Systems that exist, deepest first, for the world pass to interleave with instances.
    std::vector<PartSystemId> systems_by_depth() const;
    void draw(PartSystemId s, Draw& d) const;
    const std::vector<Particle>* particles(PartSystemId s) const;

private:
    struct System {
        bool alive = false;
        double depth = 0;
        std::vector<Particle> parts;
    };
    struct TypeSlot {
        bool alive = false;
        PartType type;
    };
    PartTypeId effect_type(EffectKind k, Color c);
    std::vector<System> systems_;
    std::vector<TypeSlot> types_;
    PartSystemId above_ = NO_PARTSYSTEM, below_ = NO_PARTSYSTEM;
    std::unordered_map<std::uint32_t, PartTypeId> effect_types_;
    Random random_;
};

}  // namespace sr
