#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LocalServer/LocalServer.h"
#include "LocalServer/TestControls.h"
#include "roam/Dice.h"
#include "roam/Trail.h"

namespace roam {

/// What the server does to the player on its own, chosen by chance: it drops and kills the connection, goes silent,
/// refuses new ones, trickles its frames, changes or withholds messages, fails or stalls web requests, restarts, and
/// lets the world around the player move (money, the opponent, invitations). Each spell of trouble ends after a while.
class Mischief {
public:
    /// `links` counts the client's connections so far; `spite` multiplies how often trouble starts.
    Mischief(server::LocalServer& server, std::uint64_t seed, Trail& trail, std::function<int()> links,
             double spite = 1);
    ~Mischief();

    /// Called once a game second or so; `now` is the game time.
    void Tick(double now);
    /// Ends every spell of trouble. Nothing more happens afterwards. A connection on which messages were lost or
    /// spoiled is then dropped, as a network resets a link that has lost data, so that the client may start afresh.
    void Stop(double now);

    /// No trouble is under way, and the connection has lost no message: the client can know what the server holds.
    bool IsCalm() const;

    /// How many tricks have been played.
    int Count() const { return _count; }

private:
    struct Spell {
        double end = 0;
        std::string name;
        std::function<void()> undo;
    };

    void Begin(double now, double lasts, std::string name, const std::function<void()>& start,
               std::function<void()> undo);
    bool IsOn(const std::string& name) const;
    void Play(double now);
    void StirTheWorld(double now, int playerId);
    /// A valid frame of some 60 KB, which takes a slow line many seconds to carry.
    void SendLongFrame(int playerId);
    /// A whole frame whose body the client cannot read, or can only read as noise.
    std::string BadFrame();
    /// From now on the connection has lost or spoiled messages.
    void Spoil() { _spoiledLink = _links(); }

    server::TestControls& Server() const { return _local.Controls(); }

    double _spite;
    /// Its controls change when it restarts.
    server::LocalServer& _local;
    Dice _dice;
    /// The message hook draws from a die of its own, so that traffic does not shift the other choices.
    std::shared_ptr<Dice> _hookDice;
    Trail& _trail;
    std::vector<Spell> _spells;
    std::function<int()> _links;
    /// The connection, counted by `_links`, on which messages were last lost or spoiled; 0 for none.
    int _spoiledLink = 0;
    int _count = 0;
    bool _stopped = false;
};

} // namespace roam
