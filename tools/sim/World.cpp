#include "sim/World.h"

#include <chrono>
#include <cstdlib>
#include <tuple>

#include "platform/desktop/Files.h"

namespace vantorra::sim {
namespace {

/// A real server keeps its accounts from one run to the next, and with them the keys of the adds that it has booked.
/// The clients stamp those keys with their clock: on the wall's time, a later run of the same seed makes none that an
/// earlier one has booked, which would add nothing.
Time startOf(const WorldOptions& options) {
    if (options.serverUrl.empty()) return options.start;
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

}  // namespace

World::World(WorldOptions options)
    : clock(startOf(options)),
      random(options.seed),
      config(loadClientConfig(dataFolder() / "config/client.json")),
      options_(std::move(options)),
      isTracing_(std::getenv("VANTORRA_TRACE") != nullptr),
      server_(options_.serverUrl.empty() ? simulateServer(clock, random(), options_.titleData)
                                         : connectToServer(options_.serverUrl, options_.caFile)) {
    config.serverUrl = options_.serverUrl;
}

World::~World() = default;

Player& World::addPlayer(PlayerOptions options) {
    return players_.emplace_back(*this, fmt::format("player{}", players_.size() + 1), std::move(options));
}

Player& World::launchPlayer(PlayerOptions options) {
    Player& player = addPlayer(std::move(options));
    player.launch();
    return player;
}

void World::step() {
    clock.advance(frame);
    elapsed_ += frame;
    for (Player& player : players_) player.pumpNetwork();
    server_->advance(frame);
    for (Player& player : players_) player.pumpNetwork();
    for (Player& player : players_) player.update(frame);
    if (eachFrame) eachFrame();
}

void World::runFor(Seconds time) {
    for (const Seconds end = elapsed_ + time; elapsed_ < end;) step();
}

bool World::runUntil(const std::function<bool()>& holds, Seconds limit) {
    for (const Seconds end = elapsed_ + limit; !holds(); step()) {
        if (elapsed_ >= end) return false;
    }
    return true;
}

const TextMetrics& World::textMetrics() const {
    return options_.textMetrics ? *options_.textMetrics : approximateMetrics_;
}

const PreferenceCipher& World::preferenceCipher() {
    const auto secrets = [](const ClientConfig& config) {
        return std::tie(config.PasswordHash, config.SaltKey, config.VIKey);
    };
    if (!cipher_ || secrets(cipher_->first) != secrets(config))
        cipher_.emplace(config, PreferenceCipher(config.PasswordHash, config.SaltKey, config.VIKey));
    return cipher_->second;
}

void World::trace(std::string_view who, std::string_view line) const {
    if (isTracing_) fmt::print(stderr, "{:9.2f} {}: {}\n", Seconds(elapsed_).count(), who, line);
}

}  // namespace vantorra::sim
