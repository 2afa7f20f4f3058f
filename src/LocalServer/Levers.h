#pragma once

#include <deque>
#include <string>
#include <utility>

#include "Corvane/Util/Dynamic.h"
#include "LocalServer/TestControls.h"

namespace server {

/// The latest entries of a record that would otherwise grow for ever.
template <class T>
class Recent {
public:
    void Add(T entry) {
        if (_entries.size() == Capacity) {
            _entries.pop_front();
        }
        _entries.push_back(std::move(entry));
    }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    static constexpr std::size_t Capacity = 1000;
    std::deque<T> _entries;
};

/// What `TestControls` sets and reads, where it has no better home. Left alone, nothing here changes the game.
struct Levers {
    std::deque<StackedDeal> deals;
    std::deque<Move> botScript;
    bool botIdle = false;
    int openingSeat = 0;
    bool houseJoins = true;

    bool banned = false;
    int newestVersion = 0;
    bool deadFirstPort = false;
    bool withholdAcceptance = false;
    bool silent = false;
    bool closeAfterHandshake = false;
    std::function<bool(int playerId, KW::Dynamic& message)> outgoingHook;

    int lastPlayerId = 0;
    Recent<std::pair<int, KW::Dynamic>> commands;
    Recent<LoggedPost> posts;
    Recent<std::string> refusedMoves;
};

} // namespace server
