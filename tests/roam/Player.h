#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "App/Driver/Driver.h"
#include "LocalServer/TestControls.h"
#include "Platform/Core/Node.h"
#include "roam/Dice.h"
#include "roam/Trail.h"

namespace roam {

/// Something on screen that a press can reach.
struct Target {
    std::string path;
    engine::Vec2 point;
};

/// The pieces of interface, and the objects in the world, that a press reaches now, in the order of the tree.
std::vector<Target> ReachableControls();
/// The objects in the world that take the pointer, such as cards, without looking where they can be pressed.
std::vector<engine::Node*> WorldObjects();
std::optional<engine::Vec2> PressPoint(const engine::Node& node);
std::string PathOf(const engine::Node& node);

/// A person who does anything that the screen allows, at random: taps, drags, long presses, keys and text, leaving the
/// application for a while and coming back, or doing nothing.
class Player {
public:
    /// The server's advice stands in for a person's sense of the game, so that whole hands get played.
    Player(Driver& game, server::LocalServer& server, std::uint64_t seed, Trail& trail);

    /// Does one thing, which takes at least a frame.
    void Act();

private:
    double Now() const;
    /// Taps one of the targets at random and writes the action down; false when there is none.
    bool TapOneOf(const std::vector<Target>& targets, std::string_view action);
    void TapControl();
    void GetOn();
    /// Claims, buys, gives or wears something, or goes where that is done.
    void Spend();
    /// What the house's bot would do in the player's place, by pointer; false when it is not the player's turn.
    bool PlayATurn();
    void TapObject();
    void TapAnywhere();
    void Drag();
    void LongPress();
    void Keys();
    void Type();
    void Scroll();
    void Pause();
    void Wait();

    void DragAlong(engine::Vec2 from, engine::Vec2 to, double seconds);
    engine::Vec2 AnyPoint();

    server::TestControls& Server() const { return _server.Controls(); }

    Driver& _game;
    /// Its controls change when it restarts.
    server::LocalServer& _server;
    Dice _dice;
    Trail& _trail;
};

} // namespace roam
