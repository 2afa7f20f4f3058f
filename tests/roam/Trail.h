#pragma once

#include <cstddef>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>

#include <fmt/format.h>

/// The last things that happened, each with the game time at which it did, for a report of how a run went wrong.
class Trail {
public:
    /// With `echo`, every line goes to standard error as well, as it happens.
    explicit Trail(std::size_t length, bool echo = false) : _length(length), _echo(echo) {}

    template <class... Args>
    void Add(double seconds, fmt::format_string<Args...> format, Args&&... args) {
        Push(fmt::format("{:9.2f} {}", seconds, fmt::format(format, std::forward<Args>(args)...)));
    }
    void Push(std::string line) {
        const std::lock_guard lock(_mutex);
        if (_echo) {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        _lines.push_back(std::move(line));
        if (_lines.size() > _length) {
            _lines.pop_front();
        }
        ++_total;
    }
    std::string Text() const {
        const std::lock_guard lock(_mutex);
        std::string text;
        for (const std::string& line : _lines) {
            text += "  " + line + "\n";
        }
        return text;
    }
    std::size_t Total() const {
        const std::lock_guard lock(_mutex);
        return _total;
    }

private:
    mutable std::mutex _mutex;
    std::deque<std::string> _lines;
    std::size_t _length;
    bool _echo;
    std::size_t _total = 0;
};
