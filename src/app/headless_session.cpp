#include "app/headless_session.hpp"

namespace sr {

HeadlessSession::HeadlessSession(const HeadlessOptions& options, const Assets& assets)
    : assets_(assets), platform_(make_headless_platform(options, assets_)) {
    game_ = std::make_unique<Game>(*platform_, assets_);
    game_->fixed_seed = options.seed;
}

// The game goes first: its instances may still hand resources back to the platform, whose
// renderer then hands its run-time sprites back to the catalogue.
HeadlessSession::~HeadlessSession() {
    game_.reset();
    platform_.reset();
}

}  // namespace sr
