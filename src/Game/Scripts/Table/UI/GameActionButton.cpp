/*
 * Runs a single button that stands for pass, gin or knock. Refresh turns a number into one of
 * these types and shows or hides the button; OnFrame then follows the pointer, and a press and
 * release that both land on it report the type last set. SetShown is the gate for input: it sets
 * the flag OnFrame checks, forgets a half-made press and switches the collider. Opacity follows
 * from height, so every move is a fade as well.
 */
#include "Game/Scripts/Table/UI/GameActionButton.h"

#include "Corvane/Managers/AudioManager.h"
#include "Game/Scripts/Table/WorldPointer.h"

namespace {

constexpr float RaisedShadow = 0.8f;
constexpr float PressedShadow = 0.4f;
/// The frame's alpha as a share of the shadow's.
constexpr float FrameShare = 0.43f;
constexpr float ShadowFadeDuration = 0.16f;

} // namespace

void GameActionButton::OnCreate() {
    SetShown(false);
    // At the lowest height the opacity is 0, so this also switches the button's node off.
    SetHeight(buttonMoveDownTweenSettings.to);
    shadowSpriteRenderer->SetAlpha(0);
    frameSpriteRenderer->SetAlpha(0);
    effectSpriteRenderer->SetAlpha(0);
}

void GameActionButton::OnFrame() {
    // The release goes first, so that it ends an earlier press and not one begun in this frame.
    // The flag is read again below because a completed tap hides the button.
    if (_isShown && Input::PointerReleased()) {
        OnRelease();
    }
    if (_isShown && Input::PointerPressed()) {
        OnPress();
    }
}

GameActionButtonType GameActionButton::GetActionButtonType(int value) {
    // Anything outside the range hides the button; within it, 0 is gin.
    if (value < PassValue || value > HighestKnock) {
        return GameActionButtonType::None;
    }
    if (value == PassValue) {
        return GameActionButtonType::Pass;
    }
    return value == 0 ? GameActionButtonType::Gin : GameActionButtonType::Knock;
}

void GameActionButton::Refresh(int buttonFlag) {
    const GameActionButtonType type = GetActionButtonType(buttonFlag);
    knockValueText->GetNode().SetActive(type == GameActionButtonType::Knock);
    if (type == GameActionButtonType::Knock) {
        knockValueText->SetLiteral(std::to_string(buttonFlag));
    }
    if (type == GameActionButtonType::None) {
        Hide();
    } else {
        SetButtonTexture(type);
        Show();
    }
    // Stored last, because SetButtonTexture compares against the previous type; CompleteTap
    // reports this value.
    _lastType = type;
}

void GameActionButton::SetButtonTexture(GameActionButtonType type) {
    if (type == GameActionButtonType::None || type == _lastType) {
        return;
    }
    buttonMeshRenderer->SetSprite(GetButtonTexture(type));
    for (size_t face = 0; face < captions.size(); ++face) {
        // Relies on the captions standing in the order of the enum's values.
        captions[face]->GetNode().SetActive(face == static_cast<size_t>(type));
    }
}

Sprite GameActionButton::GetButtonTexture(GameActionButtonType type) const {
    switch (type) {
    case GameActionButtonType::None:
        return {};
    case GameActionButtonType::Pass:
        return texturePass;
    case GameActionButtonType::Gin:
        return textureGin;
    case GameActionButtonType::Knock:
        return textureKnock;
    }
    throw std::out_of_range("type");
}

void GameActionButton::Show() {
    if (!_isShown) {
        SetShown(true);
        Move(buttonMoveUpTweenSettings);
        FadeShadow(0, RaisedShadow, true);
    }
}

void GameActionButton::Hide() {
    if (_isShown) {
        SetShown(false);
        Move(buttonMoveDownTweenSettings);
        FadeShadow(RaisedShadow, 0, true);
    }
}

bool GameActionButton::IsUnderPointer() const {
    return IsPointerOn(gameActionButtonLayerMask, *_gameCamera, rayDistance);
}

void GameActionButton::OnPress() {
    if (!_isClicked && IsUnderPointer()) {
        _isClicked = true;
        Move(buttonOnMouseDownTweenSettings);
        FadeShadow(RaisedShadow, PressedShadow, false);
    }
}

void GameActionButton::OnRelease() {
    // A release whose press didn't begin on the button is ignored.
    if (!std::exchange(_isClicked, false)) {
        return;
    }
    if (IsUnderPointer()) {
        CompleteTap();
    } else {
        Move(buttonOnMouseUpTweenSettings);
        FadeShadow(PressedShadow, RaisedShadow, false);
    }
}

void GameActionButton::CompleteTap() {
    // Closed before the callback, so that one showing gives one tap. A later Hide then does
    // nothing and leaves the click animation running.
    SetShown(false);
    OnGameActionButtonClick(_lastType);
    AudioManager::PlaySoundEffect(AudioManager::Sounds().gameActionButton);
    Move(buttonOnMouseClickTweenSettings);
    FadeShadow(PressedShadow, 0, true);

    const auto& growth = buttonEffectScaleTweenSettings;
    const auto& fade = buttonEffectFadeTweenSettings;
    Tween::Scale(effectSpriteRenderer->GetNode(), growth.to, growth.settings).From(growth.from);
    Tween::Alpha(effectSpriteRenderer, fade.to, fade.settings).From(fade.from);
}

void GameActionButton::SetShown(bool shown) {
    _isShown = shown;
    _isClicked = false;
    boxCollider->SetEnabled(shown);
}

void GameActionButton::Move(const TweenRange<float>& height) {
    _move.Stop();
    _move = Tween::Value(this, height.from, height.to, height.settings,
                         [this](double y) { SetHeight(static_cast<float>(y)); });
}

void GameActionButton::SetHeight(float height) {
    Vec3 position = buttonTransform->LocalPosition();
    position.y = height;
    buttonTransform->SetLocalPosition(position);

    const float lowest = buttonMoveDownTweenSettings.to;
    // With the lowest height at -2 and the pressed one at 0, a height of -1 gives 0.5. Anything
    // above the pressed height is clamped to 1, so pressing doesn't dim the button.
    const float opacity = Clamp01((height - lowest) / (buttonOnMouseDownTweenSettings.to - lowest));
    buttonTransform->SetActive(opacity > 0);
    buttonMeshRenderer->SetAlpha(opacity);
    knockValueText->SetAlpha(opacity);
    for (const auto& caption : captions) {
        caption->SetAlpha(opacity);
    }
}

void GameActionButton::FadeShadow(float from, float to, bool withFrame) {
    // Completed rather than stopped: a fade that carries the frame has to bring it to its final
    // alpha, as the next one may leave the frame alone.
    _shadowFade.Complete();
    _shadowFade = Tween::Value(this, from, to, {ShadowFadeDuration}, [this, withFrame](double alpha) {
        shadowSpriteRenderer->SetAlpha(static_cast<float>(alpha));
        if (withFrame) {
            frameSpriteRenderer->SetAlpha(static_cast<float>(alpha) * FrameShare);
        }
    });
}
