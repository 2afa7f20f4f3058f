#pragma once

#include <cstdint>
#include <string>

namespace roam {

struct RoamPlan {
    std::uint64_t seed = 1;
    /// Game seconds of random play with the server's mischief, before the trouble stops.
    double seconds = 120;
    /// Game seconds in which the player must then reach an idle lobby by pointer, with the server's balance.
    double recoverySeconds = 240;
    /// How much more often than usual the server's trouble starts.
    double spite = 1;
};

struct RoamOutcome {
    bool passed = false;
    /// Where the run went wrong, what was done last and the log's last lines; a summary when it passed.
    std::string report;
    double gameSeconds = 0;
    std::size_t actions = 0;
    int tricks = 0;
};

/// Runs the whole client in this process against its own server, as a random player under random trouble, then
/// checks that the player can find the way back to an idle lobby. The seed fixes everything. A process runs once.
RoamOutcome Roam(const RoamPlan& plan);

} // namespace roam
