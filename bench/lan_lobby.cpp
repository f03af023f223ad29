// A LAN lobby under load: the host's decoder on a mix of lobby messages (messages decoded per
// second), and a host with seven connected clients on loopback, every client toggling its ready
// flag and choosing a car each step, which the host takes in and sends on as seat updates to all
// seven (the host's step time).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/headless_session.hpp"
#include "net/net_codec.hpp"
#include "net/net_menu.hpp"
#include "net/obj_client.hpp"
#include "net/obj_server.hpp"
#include "support/scratch_dir.hpp"

namespace {

// One of each of five message kinds, already encoded, so a pass over the mix decodes short numeric
// messages and one that carries a name.
std::vector<sr::Bytes> lobby_mix() {
    std::vector<sr::Bytes> m;
    m.push_back(sr::encode(sr::MsgJoin{3, "A player with a longer name"}));
    m.push_back(sr::encode(sr::MsgCar{7}));
    m.push_back(sr::encode(sr::MsgReady{1}));
    m.push_back(sr::encode(sr::MsgReadyTrack{1, 1}));
    m.push_back(sr::encode(sr::MsgPing{123456}));
    return m;
}

void BM_HostDecodesLobbyMessages(benchmark::State& state) {
    // Encoded once before the loop, so that the timing covers decoding alone.
    const std::vector<sr::Bytes> mix = lobby_mix();
    std::size_t decoded = 0;
    for (auto _ : state) {
        for (const sr::Bytes& b : mix) {
            auto m = sr::decode_message(b, sr::Receiver::Host);
            benchmark::DoNotOptimize(m);
            // Adds 1 for a decoded message and 0 for a refused one. A message the host refuses
            // would therefore lower the reported rate rather than pass as work done.
            decoded += m.has_value();
        }
    }
    state.counters["messages/s"] =
        benchmark::Counter(static_cast<double>(decoded), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HostDecodesLobbyMessages);

// One machine in the lobby: a headless session with a storage folder of its own, so that players
// share no saved files. The folder is declared first and so outlives the session. The constructor
// leaves the game started and one step in, with drawing off.
struct Player {
    sr::test::ScratchDir dir{"bench-lan"};
    std::unique_ptr<sr::HeadlessSession> s;
    explicit Player(const sr::Assets& assets) {
        sr::HeadlessOptions o;
        o.storage_dir = dir.path();
        o.record_world = false;
        s = std::make_unique<sr::HeadlessSession>(o, assets);
        s->game().draw_enabled = false;
        s->game().start_game();
        s->game().step();
    }
    sr::Game& game() { return s->game(); }
};

void BM_HostStepWithSevenClients(benchmark::State& state) {
    sr::Assets assets;
    assets.load(sr::data_dir() / "assets");
    Player host(assets);
    // Row 0 is left alone; the other rows are emptied before the server exists, so that clients
    // can take them.
    for (int row = 1; row < sr::MAX_RACERS; ++row) host.game().g.Car[row].type = sr::SEAT_EMPTY;
    sr::obj_server& server = host.game().world().create<sr::obj_server>(0, 0);
    std::vector<std::unique_ptr<Player>> clients;
    for (int i = 0; i < 7; ++i) {
        auto p = std::make_unique<Player>(assets);
        p->game().g.Name = "Client " + std::to_string(i);
        p->game().g.serverlist = {"127.0.0.1"};
        // The port is read from the running server, which is why the server is created before the
        // clients.
        p->game().g.serverport = {server.Server_Port};
        if (sr::NetMenu* m = sr::net_menu(p->game().world())) m->net_selected_serverlist() = 0;
        p->game().world().create<sr::obj_client>(0, 0);
        clients.push_back(std::move(p));
    }
    // Looks for the prefix given to the client names above, at position 0 only. Row 0 is not
    // checked.
    auto all_seated = [&] {
        for (int row = 1; row < sr::MAX_RACERS; ++row)
            if (host.game().g.Car[row].name.rfind("Client", 0) != 0) return false;
        return true;
    };
    // Everything runs in this one thread, so joining advances only as host and clients are stepped
    // in turn. The cap of 2000 rounds turns a failed join into a reported error instead of an
    // endless loop.
    for (int i = 0; i < 2000 && !all_seated(); ++i) {
        host.game().step();
        for (auto& c : clients) c->game().step();
    }
    if (!all_seated()) {
        state.SkipWithError("the clients were not seated");
        return;
    }
    int flip = 0;
    for (auto _ : state) {
        // The clients' sending and stepping stay outside the clock; only the host's step is timed.
        state.PauseTiming();
        // Alternates 1, 0, 1, so each round differs from the last: ready with car 4, then not
        // ready with car 5. Repeating the same values could leave the host with no change to pass
        // on.
        flip ^= 1;
        for (auto& c : clients) {
            sr::obj_client* cl = c->game().world().first<sr::obj_client>();
            cl->send(sr::encode(sr::MsgReady{flip}));
            cl->send(sr::encode(sr::MsgCar{flip ? 4 : 5}));
            c->game().step();
        }
        state.ResumeTiming();
        host.game().step();
    }
    // The rate is taken over the timed part only, so it is the host's own speed and not that of
    // the whole lobby.
    state.counters["host steps/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HostStepWithSevenClients)->Unit(benchmark::kMicrosecond);

}  // namespace
