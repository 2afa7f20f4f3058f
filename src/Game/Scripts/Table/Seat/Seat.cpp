/*
 * Shows one place at the table and turns taps on it into requests. Callers set `Player` and then
 * refresh, which picks the empty or the taken container and passes the data to labels, chips and
 * score. The badges, the move to the end-of-match pose and the turn bar run as tweens beside that,
 * where badges and moves each keep their own sequence so that a new one can end the old. Each
 * frame handles the camera and the pointer.
 */
#include "Game/Scripts/Table/Seat/Seat.h"

#include "Game/Scripts/StateMachine/DialogBase.h"
#include "Game/Scripts/Table/Seat/SeatGift.h"
#include "Game/Scripts/Table/Seat/SeatMoney.h"
#include "Game/Scripts/Table/Seat/SeatScore.h"
#include "Game/Scripts/Table/Seat/SeatSticker.h"
#include "Game/Scripts/Table/Seat/TurnTimer.h"
#include "Game/Scripts/Table/TableData.h"
#include "Game/Scripts/Table/WorldPointer.h"
#include "Game/Scripts/Util/Avatar.h"

namespace {

constexpr float PulseDuration = 0.5f;
constexpr float SitDownScale = 1.08f;
constexpr float TurnOnScale = 1.05f;
constexpr float PoseDuration = 0.5f;
constexpr float PassHold = 1.5f;
/// Shorter than this is no distance at all.
constexpr float Negligible = 1e-5f;

bool Differ(Vec3 a, Vec3 b) {
    return glm::distance(a, b) >= Negligible;
}

// The badge is shown at its starting scale as soon as this is called, while the sequence is still
// being built, and not when the tween starts.
Tween Grow(Node& badge, const TweenRange<float>& range) {
    badge.SetLocalScale(range.from).SetActive(true);
    return Tween::Scale(badge, range.to, range.settings);
}

// Plays the growth backwards: time runs from 1 to 0 through the same ease, so the scale goes from
// `range.to` back to `range.from` along the same curve. Hiding the badge is left to the
// completion, so a shrink that is stopped leaves it active.
Tween Shrink(Node& badge, const TweenRange<float>& range) {
    const auto scaleAt = [&badge, range](double time) {
        badge.SetLocalScale(Lerp(range.from, range.to, range.settings.ease.Evaluate(static_cast<float>(time))));
    };
    return Tween::Value(badge, 1, 0, {range.settings.duration, Ease::Linear}, scaleAt).OnComplete([&badge] {
        badge.SetActive(false);
    });
}

} // namespace

void Seat::OnCreate() {
    // Both this scale and the pose below are read before anything is animated, since taps and the
    // end of a match later return to them.
    _avatarScale = avatar->GetNode().LocalScale();
    HideScore();
    SetTurnOff();
    InfoPanelOff();
    readyContainer->SetActive(false);
    passContainer->SetActive(false);
    noPlayerContainer->SetActive(true);
    hasPlayerContainer->SetActive(false);
    _initialPose = PoseOf(GetNode());
}

void Seat::OnFrame() {
    if (followCamera) {
        FaceCamera();
    }
    if (Input::PointerReleased()) {
        OnRelease();
    }
    if (Input::PointerPressed()) {
        OnPress();
    }
}

void Seat::Refresh(bool force) {
    SetData();
    noPlayerContainer->SetActive(!Player);
    hasPlayerContainer->SetActive(Player.has_value());
    // The pulse greets a sitter, but chips and score are drawn at once either way, because
    // `SetData` forces both.
    if (Player && !force) {
        SitDownAnimation();
    }
}

void Seat::SetData() {
    if (Player) {
        RefreshSitter();
        UpdateMoney(true);
        UpdateScore(true);
    }
}

void Seat::RefreshSitter() {
    if (!Player) {
        return;
    }
    nickLabel->SetLiteral(Player->Nick);
    levelLabel->SetLiteral(std::to_string(Player->Level));
    avatar->SetId(Player->AvatarId);
}

void Seat::SitDownAnimation() {
    hasPlayerContainer->SetLocalScale(SitDownScale);
    Tween::Scale(hasPlayerContainer, 1, {PulseDuration, sitDownCurve});
}

void Seat::UpdateMoney(bool force) {
    // Empty seats and seats without a chips display are skipped, so callers need not check.
    if (money && Player) {
        money->UpdateMoney(Player->Money, force);
    }
}

void Seat::UpdateScore(bool force) {
    if (seatScore) {
        seatScore->UpdateScore(force, 0);
    }
}

void Seat::ShowScore() {
    seatScore->Show();
}

void Seat::HideScore() {
    seatScore->Hide();
}

void Seat::GameOverOn(bool force) {
    MoveTo(PoseOf(*gameOverTarget), force);
}

void Seat::GameOverOff(bool force) {
    MoveTo(_initialPose, force);
}

Seat::Pose Seat::PoseOf(const Node& node) {
    return {node.LocalPosition(), node.LocalEuler(), node.LocalScale()};
}

void Seat::MoveTo(const Pose& pose, bool force) {
    // A move still under way jumps to its end first, so that it cannot go on pulling the node away
    // from the new pose.
    _moveSequence.Complete();
    Node& node = GetNode();
    if (force) {
        node.SetLocalPosition(pose.position).SetLocalEuler(pose.euler).SetLocalScale(pose.scale);
        return;
    }
    _moveSequence = Sequence::Create(this);
    // Parts of the pose that already match get no tween. A seat sent back to its initial pose when
    // it never left it, as after a hand in the middle of a match, gets an empty sequence.
    if (Differ(node.LocalPosition(), pose.position)) {
        _moveSequence.Group(Tween::LocalPosition(node, pose.position, {PoseDuration}));
    }
    if (Differ(node.LocalEuler(), pose.euler)) {
        _moveSequence.Group(Tween::LocalEuler(node, pose.euler, {PoseDuration}));
    }
    if (Differ(node.LocalScale(), pose.scale)) {
        _moveSequence.Group(Tween::Scale(node, pose.scale, {PoseDuration}));
    }
}

Task<> Seat::SetTurnOn(float rem, CancellationToken token) {
    // The scale is reset first so that each turn's pulse starts from 1, whatever an earlier pulse
    // had reached.
    hasPlayerContainer->SetLocalScale(1);
    Tween::Scale(hasPlayerContainer, TurnOnScale, {PulseDuration, turnOnCurve});
    // The pulse is not waited for; the task follows the bar, or ends early through the token.
    co_await turnTimer->Run(rem, TableData::TurnSeconds).Until(token);
}

void Seat::SetTurnOff() {
    if (turnTimer) {
        turnTimer->Stop();
    }
}

void Seat::ShowReady() {
    // A shrink that is still running would hide the badge at its end, so it is stopped before the
    // badge grows again.
    _readySequence.Stop();
    _readySequence = Sequence::Create(this).Chain(Grow(*readyContainer, readyTweenSettings));
}

void Seat::HideReady() {
    // A badge that is not shown is left alone: a shrink starts at full size, and the sequence
    // would run for nothing.
    if (readyContainer->ActiveSelf()) {
        _readySequence.Stop();
        _readySequence = Sequence::Create(this).Chain(Shrink(*readyContainer, readyTweenSettings));
    }
}

// Needs no counterpart that hides it: the badge grows, stays for 1.5 seconds and shrinks away.
// With a tween of 0.3 seconds it is gone after 2.1. Passing again while it shows starts the whole
// run anew.
void Seat::ShowPass() {
    _passSequence.Stop();
    _passSequence = Sequence::Create(this)
                        .Chain(Grow(*passContainer, passTweenSettings))
                        .ChainDelay(PassHold)
                        .Chain(Shrink(*passContainer, passTweenSettings));
}

void Seat::Sticker(int playerId, const std::string& spriteName) {
    if (Holds(playerId) && sticker) {
        sticker->Play(spriteName);
    }
}

void Seat::Gift(int playerId, int giftId) {
    if (Holds(playerId) && gift) {
        gift->Play(giftId);
    }
}

void Seat::FaceCamera() {
    // Parallel to the picture: aimed at the lens itself, a seat near the screen's edge would be drawn stretched.
    GetNode().SetRotation(gameCamera->GetNode().Rotation());
}

void Seat::OnPress() {
    if (!_isClicked && IsPointerOn(buttonLayerMask, *gameCamera, RayDistance)) {
        _isClicked = true;
        ScaleTapTarget(buttonClickScaleRatio);
    }
}

// A release counts if the press began on this seat, and it acts if the pointer is still on it.
// Sliding off before letting go cancels the tap, but the target still gets its size back. The flag
// is cleared in the same step as it is read, so one press acts once at most.
void Seat::OnRelease() {
    if (!std::exchange(_isClicked, false)) {
        return;
    }
    if (IsPointerOn(buttonLayerMask, *gameCamera, RayDistance)) {
        if (Player) {
            Avatar::ProfileRequested(Player->Id);
        } else if (tableInviteManager) {
            tableInviteManager->Open();
        }
    }
    ScaleTapTarget(1);
}

// The avatar may have a scale of its own, so the ratio is applied to the one read at creation: 2
// becomes 1.8 at a ratio of 0.9, and a ratio of 1 gives 2 again. The empty container is taken to
// rest at 1.
void Seat::ScaleTapTarget(float ratio) {
    if (hasPlayerContainer->ActiveSelf()) {
        Tween::Scale(avatar->GetNode(), _avatarScale * ratio, {buttonClickDuration});
    } else {
        Tween::Scale(noPlayerContainer, ratio, {buttonClickDuration});
    }
}
