#pragma once

#include "Game/Prelude.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/Physics.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/Graphics/WorldText.h"

enum class GameActionButtonType { None = -1, Pass, Gin, Knock };

/// The one button that passes, knocks or goes gin. It rises out of the table when there is something to do with it.
/// It belongs to the world, so a card can be carried over it, and it finds the pointer by itself.
class GameActionButton : public Component {
public:
    // What `Refresh` takes besides a knock value.
    static constexpr int PassValue = -1;
    static constexpr int HiddenValue = -2;
    static constexpr int HighestKnock = 10;

    LayerMask gameActionButtonLayerMask = 0;
    float rayDistance = 50;
    Ref<BoxCollider> boxCollider;

    // The height of `buttonTransform`. It fades out between the pressed height and the lowest.
    TweenRange<float> buttonMoveUpTweenSettings;
    TweenRange<float> buttonMoveDownTweenSettings;
    TweenRange<float> buttonOnMouseDownTweenSettings;
    TweenRange<float> buttonOnMouseUpTweenSettings;
    TweenRange<float> buttonOnMouseClickTweenSettings;
    TweenRange<float> buttonEffectScaleTweenSettings;
    TweenRange<float> buttonEffectFadeTweenSettings;

    Sprite textureGin;
    Sprite texturePass;
    Sprite textureKnock;
    Ref<Node> buttonTransform;
    Ref<SpriteRenderer> buttonMeshRenderer;
    /// The word on each face, in the order of the types.
    std::array<Ref<WorldText>, 3> captions;
    Ref<WorldText> knockValueText;
    Ref<SpriteRenderer> shadowSpriteRenderer;
    Ref<SpriteRenderer> frameSpriteRenderer;
    Ref<SpriteRenderer> effectSpriteRenderer;

    Callback<GameActionButtonType> OnGameActionButtonClick;

    static GameActionButtonType GetActionButtonType(int value);
    /// A knock value of 0 shows Gin, one up to `HighestKnock` shows Knock, and a higher one hides the button.
    void Refresh(int buttonFlag);
    void SetButtonTexture(GameActionButtonType type);
    Sprite GetButtonTexture(GameActionButtonType type) const;
    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnStart() override { _gameCamera = Camera::Main(); }
    void OnFrame() override;

    bool IsUnderPointer() const;
    void OnPress();
    void OnRelease();
    void CompleteTap();
    void SetShown(bool shown);
    void Move(const TweenRange<float>& height);
    void SetHeight(float height);
    void FadeShadow(float from, float to, bool withFrame);

    Ref<Camera> _gameCamera;
    Tween _move;
    Tween _shadowFade;
    GameActionButtonType _lastType = GameActionButtonType::None;
    bool _isShown = false;
    bool _isClicked = false;
};
