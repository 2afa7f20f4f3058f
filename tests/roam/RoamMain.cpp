// roam [--seed N] [--seconds S] [--recovery S] [--spite X]: one run of the random player, as `./run fuzz` makes many.
// Prints one line when the run passes, and the whole report, with status 1, when it does not. ROAM_TRAIL=1 prints
// everything done as it is done, ROAM_LOG=1 the whole log.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "roam/Roam.h"

int main(int argc, char** argv) {
    roam::RoamPlan plan;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        const char* value = argv[i + 1];
        if (option == "--seed") {
            plan.seed = std::strtoull(value, nullptr, 10);
        } else if (option == "--seconds") {
            plan.seconds = std::strtod(value, nullptr);
        } else if (option == "--spite") {
            plan.spite = std::strtod(value, nullptr);
        } else if (option == "--recovery") {
            plan.recoverySeconds = std::strtod(value, nullptr);
        } else {
            std::fprintf(stderr, "roam: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (argc % 2 == 0) {
        std::fprintf(stderr, "usage: roam [--seed N] [--seconds S] [--recovery S] [--spite X]\n");
        return 2;
    }
    const roam::RoamOutcome outcome = roam::Roam(plan);
    std::printf("%s (%zu actions, %d tricks by the server)\n", outcome.report.c_str(), outcome.actions, outcome.tricks);
    return outcome.passed ? 0 : 1;
}
