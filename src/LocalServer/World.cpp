#include "LocalServer/World.h"

#include <chrono>
#include <stdexcept>

#include "Platform/Base/Files.h"

namespace server {
namespace {

/// Starts at the wall clock's time but runs steadily, so that setting the date does not time a turn out.
std::function<Millis()> RealClock() {
    using namespace std::chrono;
    return [offset = system_clock::now().time_since_epoch() - steady_clock::now().time_since_epoch()] {
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch() + offset).count();
    };
}

Options Complete(Options options) {
    if (!engine::Files::MakePrivateDirectory(options.dataDirectory)) {
        throw std::runtime_error("Cannot make the data folder " + options.dataDirectory.string());
    }
    if (!options.clock) {
        options.clock = RealClock();
    }
    if (!options.seed) {
        std::random_device device;
        options.seed = std::uniform_int_distribution<std::uint64_t>()(device);
    }
    return options;
}

} // namespace

World::World(Options settings)
    : options(Complete(std::move(settings))),
      clock(options.clock()),
      random(*options.seed),
      database(options.dataDirectory / "server.sqlite") {
    ports.Keep(KeptPorts::Realtime, sockets.Port());
    levers.banned = options.banned;
    levers.newestVersion = options.newestVersion;
    HousePlayers::Enrol(database, accounts);
    profiles.opponentOf = [this](int playerId) { return floor.OpponentOf(playerId); };
    friends.locate = [this](int playerId) { return floor.LocationOf(playerId); };
    ledger.onMatchPlayed = [this](int playerId, int opponentId) {
        if (options.sociableHouse) {
            house.AfterMatch(playerId, opponentId);
        }
    };
}

} // namespace server
