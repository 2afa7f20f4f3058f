#pragma once

#include <map>

#include "Game/Prelude.h"

/// The moving figure of one gift. Its node is active only while it plays.
class GiftAnimation : public Component {
public:
    /// Each puts the figure's parts at their start and returns their keyframes.
    std::map<std::string, std::function<Sequence()>> animations;
    /// The one that a seat plays.
    std::string animationName;

    /// Plays that animation once, in place of any other.
    Sequence SetAnimation(const std::string& name) {
        ClearTracks();
        _track = animations.at(name)();
        return _track;
    }

    /// Stops without completing.
    void ClearTracks() const { _track.Stop(); }

private:
    Sequence _track;
};
