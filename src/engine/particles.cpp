/*
 * Simulates and draws particles kept in two slot tables, systems and types, whose ids are plain
 * indexes. A burst rolls each particle's starting values from its type, update ages, moves and
 * expires them, and draw turns each one into a sprite_ext call. A particle stores only its type's
 * id, so editing a live type also changes particles already in flight. The ready-made effects run
 * on the same calls, with two shared systems and a cache of types.
 */
#include "engine/particles.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/draw.hpp"
#include "engine/real.hpp"

namespace sr {
namespace {

// A range whose max is not above its min is a fixed value, min, and skips the random call.
double pick(Random& r, const Range3& v) { return v.max > v.min ? r.range(v.min, v.max) : v.min; }

// Three colours split the life in two halves: at 0.75 the result lies (0.75 - 0.5) * 2 = 0.5 of
// the way from the second to the third.
Color color_at(const PartType& t, double life_frac) {
    if (t.colors <= 1) return t.color[0];
    if (t.colors == 2) return merge_color(t.color[0], t.color[1], life_frac);
    if (life_frac < 0.5) return merge_color(t.color[0], t.color[1], life_frac * 2);
    return merge_color(t.color[1], t.color[2], (life_frac - 0.5) * 2);
}

// Same split as color_at. For alphas 0.6, 0.4, 0, a fraction of 0.25 gives 0.5 and 0.75 gives 0.2.
double alpha_at(const PartType& t, double f) {
    if (t.alphas <= 1) return t.alpha[0];
    if (t.alphas == 2) return t.alpha[0] + (t.alpha[1] - t.alpha[0]) * f;
    if (f < 0.5) return t.alpha[0] + (t.alpha[1] - t.alpha[0]) * f * 2;
    return t.alpha[1] + (t.alpha[2] - t.alpha[1]) * (f - 0.5) * 2;
}

// The built-in shapes are pictures in the asset catalogue named pt_<shape>.
const char* shape_sprite(PartShape s) {
    switch (s) {
        case PartShape::Pixel: return "pt_pixel";
        case PartShape::Disk: return "pt_disk";
        case PartShape::Square: return "pt_square";
        case PartShape::Line: return "pt_line";
        case PartShape::Star: return "pt_star";
        case PartShape::Circle: return "pt_circle";
        case PartShape::Ring: return "pt_ring";
        case PartShape::Spark: return "pt_spark";
        case PartShape::Flare: return "pt_flare";
        case PartShape::Smoke: return "pt_smoke";
        case PartShape::Cloud: return "pt_cloud";
        case PartShape::Snow: return "pt_snow";
    }
    return "pt_pixel";
}

constexpr double kAboveDepth = -1e9;  // ring bursts: over every instance
constexpr double kBelowDepth = 1e9;   // smoke puffs: under every instance

}  // namespace

PartSystemId Particles::system_create(double depth) {
    // The first dead slot is reused before the table grows, so a freed id can be handed out again.
    for (std::size_t i = 0; i < systems_.size(); ++i)
        if (!systems_[i].alive) {
            systems_[i] = System{true, depth, {}};
            return static_cast<PartSystemId>(i);
        }
    systems_.push_back(System{true, depth, {}});
    return static_cast<PartSystemId>(systems_.size() - 1);
}

void Particles::system_free(PartSystemId s) {
    if (!system_exists(s)) return;
    // The slot is emptied rather than erased, because erasing would shift the ids of the systems
    // after it.
    systems_[static_cast<std::size_t>(s)] = System{};
}

bool Particles::system_exists(PartSystemId s) const {
    return s >= 0 && static_cast<std::size_t>(s) < systems_.size() &&
           systems_[static_cast<std::size_t>(s)].alive;
}

double Particles::system_depth_of(PartSystemId s) const {
    return system_exists(s) ? systems_[static_cast<std::size_t>(s)].depth : 0;
}

std::size_t Particles::count(PartSystemId s) const {
    return system_exists(s) ? systems_[static_cast<std::size_t>(s)].parts.size() : 0;
}

const std::vector<Particle>* Particles::particles(PartSystemId s) const {
    return system_exists(s) ? &systems_[static_cast<std::size_t>(s)].parts : nullptr;
}

PartTypeId Particles::type_create() {
    for (std::size_t i = 0; i < types_.size(); ++i)
        if (!types_[i].alive) {
            // A fresh PartType keeps the freed type's settings from leaking into the new one.
            types_[i] = TypeSlot{true, PartType{}};
            return static_cast<PartTypeId>(i);
        }
    types_.push_back(TypeSlot{true, PartType{}});
    return static_cast<PartTypeId>(types_.size() - 1);
}

void Particles::type_free(PartTypeId t) {
    if (!type_exists(t)) return;
    // update and draw index types_ without checking this flag, so particles left behind would take
    // on whatever type reuses the slot.
    types_[static_cast<std::size_t>(t)].alive = false;
    // Particles of a freed type go with it.
    for (auto& sys : systems_)
        sys.parts.erase(std::remove_if(sys.parts.begin(), sys.parts.end(),
                                       [t](const Particle& p) { return p.type == t; }),
                        sys.parts.end());
}

bool Particles::type_exists(PartTypeId t) const {
    return t >= 0 && static_cast<std::size_t>(t) < types_.size() &&
           types_[static_cast<std::size_t>(t)].alive;
}

// The pointer goes into a vector: a later type_create may grow it and leave the pointer dangling,
// so fetch it again after creating types.
PartType* Particles::type(PartTypeId t) {
    return type_exists(t) ? &types_[static_cast<std::size_t>(t)].type : nullptr;
}

void Particles::burst(PartSystemId s, PartTypeId t, double x, double y, int n) {
    if (!system_exists(s) || !type_exists(t) || n <= 0) return;
    const PartType& ty = types_[static_cast<std::size_t>(t)].type;
    auto& parts = systems_[static_cast<std::size_t>(s)].parts;
    constexpr std::size_t kMaxPerSystem = 20000;
    // The cap cuts a burst short without notice: with 19995 particles present, a burst of 10 adds
    // 5.
    for (int i = 0; i < n && parts.size() < kMaxPerSystem; ++i) {
        Particle p;
        p.type = t;
        p.x = x;
        p.y = y;
        p.size = pick(random_, ty.size);
        p.speed = pick(random_, ty.speed);
        p.direction = pick(random_, ty.direction);
        p.orientation = pick(random_, ty.orientation);
        // Life is at least 1, and hi is never below lo: limits 0 and 0 give 1, limits 30 and 10
        // give 30.
        const int lo = std::max(1, ty.life_min), hi = std::max(lo, ty.life_max);
        p.life = static_cast<int>(random_.whole_range(lo, hi));
        // A random phase keeps particles of one burst from wiggling in unison.
        p.wiggle_phase = random_.uniform(2 * PI);
        p.frame = 0;
        parts.push_back(p);
    }
}

PartTypeId Particles::effect_type(EffectKind k, Color c) {
    const PartTypeId t = type_create();
    // This reference stays valid because no other type is created before the return.
    PartType& ty = *type(t);
    if (k == EffectKind::Ring) {
        ty.shape = PartShape::Ring;
        // The ring starts at 0.1 and grows 0.06 a step, reaching 0.1 + 11 * 0.06 = 0.76 at age 11,
        // the last age that update keeps.
        ty.size = {0.1, 0.1, 0.06, 0};
        ty.life_min = ty.life_max = 12;
        ty.alphas = 2;
        ty.alpha[0] = 1;
        ty.alpha[1] = 0;
    } else {
        ty.shape = PartShape::Smoke;
        ty.size = {0.3, 0.5, 0.01, 0};
        // Even the slowest puff, at 0.2, takes about 20 steps to lose its speed, within the
        // shortest life of 25.
        ty.speed = {0.2, 0.6, -0.01, 0};
        ty.direction = {0, 360, 0, 0};
        ty.life_min = 25;
        ty.life_max = 35;
        ty.alphas = 3;
        ty.alpha[0] = 0.6;
        ty.alpha[1] = 0.4;
        ty.alpha[2] = 0;
    }
    ty.color[0] = c;
    return t;
}

void Particles::effect(EffectKind kind, double x, double y, Color c) {
    // Taken by reference so that a newly created system's id is stored in the member and shared by
    // later effects.
    PartSystemId& sys = kind == EffectKind::Ring ? above_ : below_;
    if (!system_exists(sys)) sys = system_create(kind == EffectKind::Ring ? kAboveDepth : kBelowDepth);
    // One type per effect and colour, made on first use and kept.
    const std::uint32_t key = (kind == EffectKind::Ring ? 1u << 24 : 0u) | (c.r << 16) |
                              (c.g << 8) | c.b;
    // The key packs blue, green and red into the low 24 bits and the kind into bit 24: a ring of
    // colour (255, 128, 0) has key 0x1FF8000.
    auto it = effect_types_.find(key);
    if (it == effect_types_.end() || !type_exists(it->second))
        it = effect_types_.insert_or_assign(key, effect_type(kind, c)).first;
    burst(sys, it->second, x, y, kind == EffectKind::Ring ? 1 : 6);
}

void Particles::update() {
    for (auto& sys : systems_) {
        if (!sys.alive) continue;
        auto& parts = sys.parts;
        for (Particle& p : parts) {
            const PartType& t = types_[static_cast<std::size_t>(p.type)].type;
            ++p.age;
            // Size and speed stop at zero, so a negative increment never turns a particle inside
            // out or sends it backwards.
            p.size = std::max(0.0, p.size + t.size.incr);
            p.speed = std::max(0.0, p.speed + t.speed.incr);
            p.direction += t.direction.incr;
            p.orientation += t.orientation.incr;
            // Wiggle is added to copies, so it swings around the stored values instead of building
            // up in them. At 0.8 radians a step, one swing takes about 7.9 steps.
            double dir = p.direction, sp = p.speed;
            if (t.direction.wiggle != 0) dir += std::sin(p.wiggle_phase + p.age * 0.8) * t.direction.wiggle;
            if (t.speed.wiggle != 0) sp += std::sin(p.wiggle_phase + p.age * 0.8) * t.speed.wiggle;
            p.x += lengthdir_x(sp, dir);
            p.y += lengthdir_y(sp, dir);
            if (t.gravity != 0) {
                // Gravity shifts the position by an amount that grows with age and leaves p.speed
                // alone: a gravity of 0.5 moves the particle 0.5, then 1, then 1.5.
                p.x += lengthdir_x(t.gravity * p.age, t.gravity_direction);
                p.y += lengthdir_y(t.gravity * p.age, t.gravity_direction);
            }
        }
        parts.erase(std::remove_if(parts.begin(), parts.end(),
                                   [](const Particle& p) { return p.age >= p.life; }),
                    parts.end());
    }
}

std::vector<PartSystemId> Particles::systems_by_depth() const {
    std::vector<PartSystemId> out;
    for (std::size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].alive) out.push_back(static_cast<PartSystemId>(i));
    // Larger depths come first, to be drawn further back. The stable sort keeps equal depths in
    // slot order, which is not always creation order, since slots are reused.
    std::stable_sort(out.begin(), out.end(), [this](PartSystemId a, PartSystemId b) {
        return systems_[static_cast<std::size_t>(a)].depth > systems_[static_cast<std::size_t>(b)].depth;
    });
    return out;
}

void Particles::draw(PartSystemId s, Draw& d) const {
    if (!system_exists(s)) return;
    // The shapes' pictures, looked up by name once a draw rather than once a particle.
    constexpr std::size_t kShapes = static_cast<std::size_t>(PartShape::Snow) + 1;
    // The array size relies on Snow being the last PartShape; a shape added after it would index
    // past the end.
    std::array<SpriteId, kShapes> shape_ids;
    shape_ids.fill(-2);  // not looked up yet
    for (const Particle& p : systems_[static_cast<std::size_t>(s)].parts) {
        const PartType& t = types_[static_cast<std::size_t>(p.type)].type;
        const double f = p.life > 0 ? static_cast<double>(p.age) / p.life : 1;
        SpriteId spr = t.sprite;
        if (spr < 0) {
            SpriteId& id = shape_ids[static_cast<std::size_t>(t.shape)];
            // The -2 marker differs from NO_SPRITE (-1), so a lookup that gave -1 is not repeated
            // for each particle.
            if (id == -2) id = d.sprite_id(shape_sprite(t.shape));
            spr = id;
        }
        if (spr < 0) continue;
        double size = p.size;
        if (t.size.wiggle != 0) size += std::sin(p.wiggle_phase + p.age * 0.8) * t.size.wiggle;
        double angle = p.orientation;
        if (t.orientation.wiggle != 0)
            angle += std::sin(p.wiggle_phase + p.age * 0.8) * t.orientation.wiggle;
        if (t.orientation_relative) angle += p.direction;
        if (t.additive) d.set_blend(BlendMode::Add);
        d.sprite_ext(spr, p.frame, p.x, p.y, size * t.xscale, size * t.yscale, angle,
                     color_at(t, f), std::clamp(alpha_at(t, f), 0.0, 1.0));
        // Goes back to Normal after each additive particle, so the next one and later drawing are
        // not added too.
        if (t.additive) d.set_blend(BlendMode::Normal);
    }
}

}  // namespace sr
