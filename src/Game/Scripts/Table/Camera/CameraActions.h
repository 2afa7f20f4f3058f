#pragma once

#include "Game/Prelude.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/SpriteRenderer.h"

/// What the table's camera does: it breathes and shakes at a knock-out, and leans over the melds afterwards.
class CameraActions : public Component {
public:
    /// The rig that moves and shakes.
    Ref<Node> gameCameraParent;
    Ref<Camera> gameCamera;
    ShakeSettings shakeSettings;

    // The field of view at the top of the card's rise, and after its fall.
    float incFovEndValue = 0;
    float decFovEndValue = 0;
    Ease incFovEase = Ease::Default;
    Ease decFovEase = Ease::Default;

    /// A sibling of the rig, in the pose that looks at the melds.
    Ref<Node> meldingPos;
    float movementDuration = 0;
    float rotationDuration = 0;
    Ease movementEase = Ease::Default;
    Ease rotationEase = Ease::Default;

    Ref<SpriteRenderer> blackPanel;
    float blackPanelFadeInValue = 0;
    float blackPanelFadeInDuration = 0;
    float blackPanelFadeOutDuration = 0;
    Ease blackPanelFadeInEase = Ease::Default;
    Ease blackPanelFadeOutEase = Ease::Default;

    /// Remembers the rig's pose as the one for play, the first time only.
    void SetInitials();

    Sequence IncreaseFov(float duration);
    Sequence DecreaseFov(float duration);
    Sequence ShakeCamera();
    /// Takes the rig to the melds or back to play, in place of any move under way.
    Sequence CameraMovement(bool toMelding, bool force);
    Sequence BlackPanelFadeIn(float duration);
    Sequence BlackPanelFadeOut(float duration);

    void TestMoveDefault() { CameraMovement(false, false); }
    void TestMoveMelding() { CameraMovement(true, false); }

private:
    Sequence Zoom(float fieldOfView, const TweenSettings& settings);

    Vec3 _gamePosition{0};
    Vec3 _gameRotation{0};
    bool _initialsSet = false;
};
