#pragma once

#include <optional>

#include "Corvane/Model/Player.h"
#include "Game/Prelude.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/Physics.h"
#include "Platform/Graphics/WorldText.h"

class Avatar;
class DialogBase;
class SeatGift;
class SeatMoney;
class SeatScore;
class SeatSticker;
class TurnTimer;

/// One of the two places at the table: who sits there, whether it is their turn, and what they have to say.
/// A tap opens the sitter's profile, or the invitations when it is empty.
class Seat : public Component {
public:
    static constexpr float RayDistance = 50;

    Ref<TurnTimer> turnTimer;
    Ref<SeatSticker> sticker;
    Ref<SeatMoney> money;
    Ref<SeatGift> gift;
    Ref<Camera> gameCamera;
    LayerMask buttonLayerMask = 0;
    /// Optional.
    Ref<DialogBase> tableInviteManager;
    Ref<Avatar> avatar;
    Ref<WorldText> nickLabel;
    Ref<WorldText> levelLabel;
    Ref<Node> noPlayerContainer;
    Ref<Node> hasPlayerContainer;
    Ref<Node> readyContainer;
    Ref<Node> infoPanelContainer;
    Ref<Node> passContainer;
    Ref<SeatScore> seatScore;
    /// Its local pose is the seat's at the end of a match.
    Ref<Node> gameOverTarget;

    float buttonClickDuration = 0.1f;
    float buttonClickScaleRatio = 0.9f;
    TweenRange<float> readyTweenSettings;
    TweenRange<float> passTweenSettings;
    Curve turnOnCurve;
    Curve sitDownCurve;

    /// Nothing for an empty seat.
    std::optional<KW::Player> Player;
    /// Turns the seat towards the camera in every frame.
    bool followCamera = false;

    bool Holds(int playerId) const { return Player && Player->Id == playerId; }
    /// Shows `Player`, who without `force` is greeted with a pulse.
    void Refresh(bool force);
    void SetData();
    /// Nick, level and picture, but not the chips, which count up, nor the score, which the end of a hand brings in
    /// with its points.
    void RefreshSitter();
    void StandUpAnimation() {}
    void SitDownAnimation();
    /// Without `force`, a rise counts up.
    void UpdateMoney(bool force);
    void UpdateScore(bool force);
    void ShowScore();
    void HideScore();
    void InfoPanelOn() { infoPanelContainer->SetActive(true); }
    void InfoPanelOff() { infoPanelContainer->SetActive(false); }
    void GameOverOn(bool force);
    void GameOverOff(bool force);

    /// Starts the turn bar with `rem` seconds. The task ends with the bar.
    Task<> SetTurnOn(float rem, CancellationToken token = {});
    void SetTurnOff();
    void ShowReady();
    void HideReady();
    void ShowPass();

    // These play only on the seat of the sender.
    void Sticker(int playerId, const std::string& spriteName);
    void Gift(int playerId, int giftId);

private:
    struct Pose {
        Vec3 position{0};
        Vec3 euler{0};
        Vec3 scale{1};
    };

    void OnCreate() override;
    void OnFrame() override;

    static Pose PoseOf(const Node& node);
    void MoveTo(const Pose& pose, bool force);
    void FaceCamera();
    void OnPress();
    void OnRelease();
    void ScaleTapTarget(float ratio);

    Pose _initialPose;
    Vec3 _avatarScale{1};
    Sequence _moveSequence;
    Sequence _readySequence;
    Sequence _passSequence;
    bool _isClicked = false;
};
