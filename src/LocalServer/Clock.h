#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>

namespace server {

/// A span of time, or a moment in Unix time, in milliseconds.
using Millis = std::int64_t;

constexpr Millis Second = 1000;
constexpr Millis Minute = 60 * Second;
constexpr Millis Hour = 60 * Minute;
constexpr Millis Day = 24 * Hour;
constexpr Millis Never = std::numeric_limits<Millis>::max();

/// The server's time, moved from outside, and the jobs that wait for it.
class Clock {
public:
    explicit Clock(Millis now) : _now(now) {}

    Millis Now() const { return _now; }
    /// Days since 1970, in UTC.
    std::int64_t Today() const { return _now / Day; }

    void After(Millis delay, std::function<void()> job) { _jobs.emplace(_now + delay, std::move(job)); }

    /// Runs the jobs that have become due, in order. Each sees the time at which it was due.
    void AdvanceTo(Millis now) {
        while (!_jobs.empty() && _jobs.begin()->first <= now) {
            const auto due = _jobs.extract(_jobs.begin());
            _now = due.key();
            due.mapped()();
        }
        _now = std::max(_now, now);
    }

private:
    Millis _now;
    std::multimap<Millis, std::function<void()>> _jobs;
};

} // namespace server
