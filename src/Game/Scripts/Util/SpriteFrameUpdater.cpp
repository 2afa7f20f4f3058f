/*
 * Steps through sprites at a fixed rate, where `OnEnable` rewinds and `OnFrame` advances by one
 * sprite at most.
 */
#include "Game/Scripts/Util/SpriteFrameUpdater.h"

void SpriteFrameUpdater::OnEnable() {
    _currentFrame = 0;
    _timer = 0;
    if (spriteRenderer && !sprites.empty()) {
        spriteRenderer->SetSprite(sprites.front());
        _frameUpdate = true;
    }
}

void SpriteFrameUpdater::OnFrame() {
    if (!_frameUpdate || frameRate <= 0) {
        return;
    }
    const float interval = 1.0f / static_cast<float>(frameRate);
    _timer += Time::Delta();
    if (_timer < interval) {
        return;
    }
    _timer -= interval;
    // Without `loop`, three sprites play as 0, 1, 2, and the last one stays on show.
    if (loop || _currentFrame + 1 < sprites.size()) {
        _currentFrame = (_currentFrame + 1) % sprites.size();
        spriteRenderer->SetSprite(sprites[_currentFrame]);
    } else {
        _frameUpdate = false;
    }
}
