/*
 * Builds a running game and writes its state out as JSON. The constructor fills the world's kind
 * registry and room list, and start_game then enters the menu room by its name, so a Game is ready
 * to start once it is constructed. dump gathers the globals, the view, the sound and the instances
 * into one object, using the two helpers for view and sound.
 */
#include "top/game.hpp"

#include <nlohmann/json.hpp>

#include "engine/instance.hpp"
#include "game/rooms.hpp"
#include "platform/audio_model.hpp"
#include "top/Gamestart.hpp"

namespace sr {

namespace {

// The world view: the part of the room shown, its size (the camera's zoom: larger than
// 800 x 480 shows more of the room), and how it follows.
nlohmann::json view_json(const View& v) {
    // A braced list made up only of pairs that start with a string becomes a JSON object, so each
    // entry here has to keep its name first.
    return {{"x", v.x},
            {"y", v.y},
            {"w", v.w},
            {"h", v.h},
            {"follow", v.follow},
            {"hborder", v.hborder},
            {"vborder", v.vborder},
            {"hspeed", v.hspeed},
            {"vspeed", v.vspeed}};
}

// What the sound holds: the master gain, the listener's place, and every emitter with its place,
// gain, pitch and the gain it is heard at. Empty for an audio service without that state.
nlohmann::json sound_json(const Audio& audio) {
    nlohmann::json out = nlohmann::json::object();
    const auto* model = dynamic_cast<const AudioModel*>(&audio);
    if (!model) return out;
    const ListenerState& l = model->listener();
    out["master_gain"] = model->master_gain();
    out["listener"] = {{"x", l.x}, {"y", l.y}, {"z", l.z}};
    // Made as an array up front, so that a model without emitters gives [] where a default json
    // value would give null.
    nlohmann::json emitters = nlohmann::json::array();
    for (const auto& [id, e] : model->emitters())
        emitters.push_back({{"id", id},
                            {"x", e.x},
                            {"y", e.y},
                            {"z", e.z},
                            {"gain", e.gain},
                            {"pitch", e.pitch},
                            {"heard_gain", model->emitter_heard_gain(id)}});
    out["emitters"] = std::move(emitters);
    return out;
}

}  // namespace

// Declared by hand here, so a parameter list that differs from the definition shows up only when
// linking.
void register_game_kinds(KindRegistry& kinds);
void register_track_kinds(KindRegistry& kinds);
void register_trackfile_kinds(KindRegistry& kinds);
void register_race_kinds(KindRegistry& kinds);
void register_menu_kinds(KindRegistry& kinds);
void register_editor_kinds(KindRegistry& kinds);
void register_net_kinds(KindRegistry& kinds);

void register_all_kinds(KindRegistry& kinds) {
    kinds.add<Gamestart>();
    register_game_kinds(kinds);
    register_track_kinds(kinds);
    register_trackfile_kinds(kinds);
    register_race_kinds(kinds);
    register_menu_kinds(kinds);
    register_editor_kinds(kinds);
    register_net_kinds(kinds);
}

// GameBase is a virtual base, so the arguments given here are the ones that build it; any that the
// layer classes name for it are ignored when a Game is made.
Game::Game(Platform& platform, Assets& assets) : GameBase(platform, assets, GlobalsHolder::g) {
    register_all_kinds(world().kinds());
    register_rooms(world());
}

Game::~Game() = default;

void Game::start_game() {
    start(ROOM_MENU);
}

// Globals inherits its blocks through several scopes, and nothing collects them by itself: a new
// block needs its own call here, or its fields stay out of the dump.
void Globals::dump(nlohmann::json& out) const {
    GameGlobals::dump(out);
    TrackGlobals::dump(out);
    TrackfileGlobals::dump(out);
    RaceGlobals::dump(out);
    MenuGlobals::dump(out);
    EditorGlobals::dump(out);
    NetGlobals::dump(out);
}

void Game::dump(nlohmann::json& out) const {
    nlohmann::json globals = nlohmann::json::object();
    g.dump(globals);
    out["step"] = world().step_number();
    out["room"] = world().room().name;
    out["globals"] = std::move(globals);
    out["view"] = view_json(view());
    out["sound"] = sound_json(audio());
    nlohmann::json list = nlohmann::json::array();
    for (Instance* p : world().all_instances()) {
        nlohmann::json o;
        o["kind"] = std::string(p->kind_name());
        o["id"] = p->id();
        o["x"] = p->x;
        o["y"] = p->y;
        o["speed"] = p->speed;
        o["direction"] = p->direction;
        o["sprite"] = p->sprite_index;
        const SpriteInfo* si = assets().sprite_info(p->sprite_index);
        // An index without sprite info gives an empty name, while the raw index still stands in
        // "sprite".
        o["sprite_name"] = si ? si->name : "";
        o["image_index"] = p->image_index;
        o["image_angle"] = p->image_angle;
        o["image_xscale"] = p->image_xscale;
        o["image_yscale"] = p->image_yscale;
        o["image_alpha"] = p->image_alpha;
        // Three plain numbers in braces become a JSON array in the order red, green, blue.
        o["image_blend"] = {p->image_blend.r, p->image_blend.g, p->image_blend.b};
        o["depth"] = p->depth;
        o["visible"] = p->visible;
        o["persistent"] = p->persistent;
        o["active"] = p->active();
        // Starts as an object, so an instance that writes no fields shows {} and not null.
        nlohmann::json f = nlohmann::json::object();
        p->dump_fields(f);
        o["fields"] = std::move(f);
        list.push_back(std::move(o));
    }
    out["instances"] = std::move(list);
}

}  // namespace sr
