#pragma once

#include <algorithm>
#include <chrono>
#include <limits>

/// Microseconds that one call of `work` takes. The best of several rounds counts, as other programs only slow it.
template <class Work>
double BestMicroseconds(int rounds, Work work) {
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best =
            std::min(best, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}
