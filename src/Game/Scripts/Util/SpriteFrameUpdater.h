#pragma once

#include <vector>

#include "Game/Prelude.h"
#include "Platform/Graphics/SpriteRenderer.h"

/// Plays pictures one after another on a sprite renderer, from the first each time it is enabled.
class SpriteFrameUpdater final : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    std::vector<Sprite> sprites;
    bool loop = false;
    int frameRate = 0;

private:
    void OnEnable() override;
    void OnFrame() override;

    size_t _currentFrame = 0;
    float _timer = 0;
    bool _frameUpdate = false;
};
