// Steps per second of the runtime alone: 1,000 instances that each have a step handler and a
// timer that keeps rearming, on the headless platform.
#include <benchmark/benchmark.h>

#include "app/headless_session.hpp"
#include "engine/instance.hpp"
#include "support/scratch_dir.hpp"

namespace {

class Ticker : public sr::Kind<Ticker> {
public:
    static constexpr std::string_view kName = "Ticker";
    double acc = 0;
    int fired = 0;
    // The first delay is 1 to 7, depending on the id, so the timers do not all fire in the same
    // step. An id of 10 gives 1 + 3 = 4.
    void on_create() override { set_timer(0, 1 + static_cast<int>(id() % 7)); }
    void on_step() override { acc += x * 0.5 + 1; }
    void on_timer(int) override {
        ++fired;
        // Rearming from inside the handler keeps the timer going; from the second firing on, the
        // delay is 3 for every instance.
        set_timer(0, 3);
    }
};

void BM_StepsWith1000Instances(benchmark::State& state) {
    const sr::test::ScratchDir dir("bench-runtime");  // a fresh one each run: nothing carried over
    sr::Assets assets;
    assets.load(sr::data_dir() / "assets");
    sr::HeadlessOptions o;
    o.storage_dir = dir.path();
    o.seed = 1;
    o.record_world = false;
    sr::HeadlessSession s(o, assets);
    sr::Game& g = s.game();
    g.draw_enabled = state.range(0) != 0;
    g.start_game();
    for (int i = 0; i < 1000; ++i) g.world().create<Ticker>(i % 800, i / 800);
    for (auto _ : state) g.step();
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StepsWith1000Instances)->Arg(0)->Arg(1)->ArgName("draw");

}  // namespace
