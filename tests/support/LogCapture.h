/*
 * Listens to the engine's log and keeps its lines, and the errors among them a second time, for
 * tests to query. A mutex guards both lists, as lines may arrive while a test reads.
 */
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/Base/Log.h"

/// Collects the log's lines while it lives.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetListener([this](engine::Log::Level level, const std::string& line) {
            const std::lock_guard lock(_mutex);
            _lines.push_back(line);
            if (level == engine::Log::Level::Error) {
                _errors.push_back(line);
            }
        });
    }
    // The listener holds `this`, so it must go before the lists do. An earlier listener is not
    // restored.
    ~LogCapture() { engine::Log::SetListener({}); }

    /// How many lines hold `text`.
    long Count(std::string_view text) const {
        const std::lock_guard lock(_mutex);
        return std::ranges::count_if(_lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    }
    bool Has(std::string_view text) const { return Count(text) > 0; }
    std::vector<std::string> Errors() const {
        // Returns a copy, which stays valid while more errors arrive.
        const std::lock_guard lock(_mutex);
        return _errors;
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
};
