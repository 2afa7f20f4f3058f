#pragma once

#include <vector>

#include "Game/Scenes/Theme/Kit.h"

/// What plays in place of a rewarded video: a gin hand fans out while a countdown runs on real time.
class SimulatedVideo final : public Component {
public:
    static SimulatedVideo& AddTo(Node& screen, double seconds);

    bool HasEnded() const { return _elapsed >= _seconds; }

    Event<> onEnded;

private:
    void OnFrame() override;
    void ShowFrame();

    double _seconds = 0;
    double _elapsed = 0;
    Ref<Node> _rays;
    std::vector<Ref<Node>> _cards;
    Ref<Label> _countdown;
    Ref<Image> _progress;
};
