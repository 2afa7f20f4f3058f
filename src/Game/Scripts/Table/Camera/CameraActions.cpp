/*
 * Builds the camera's zooms, shakes, moves and panel fades as sequences that the caller can wait
 * for or combine. Zooms act on the camera itself, while shakes and moves act on its parent rig, so
 * a zoom and a move can play together.
 */
#include "Game/Scripts/Table/Camera/CameraActions.h"

namespace {

// Euler angles are compared as plain numbers, so 0 and 360 degrees count as different.
bool Differ(Vec3 a, Vec3 b) {
    return glm::distance(a, b) >= 1e-5f;
}

} // namespace

void CameraActions::SetInitials() {
    // The exchange lets only the first call through. A later one could find the rig over the melds
    // and store that pose as the one for play.
    if (!std::exchange(_initialsSet, true)) {
        _gamePosition = gameCameraParent->LocalPosition();
        _gameRotation = gameCameraParent->LocalEuler();
    }
}

Sequence CameraActions::IncreaseFov(float duration) {
    return Zoom(incFovEndValue, {duration, incFovEase});
}

Sequence CameraActions::DecreaseFov(float duration) {
    return Zoom(decFovEndValue, {duration, decFovEase});
}

Sequence CameraActions::Zoom(float fieldOfView, const TweenSettings& settings) {
    return Sequence::Create(this).Group(
        Tween::Property(gameCamera, &Camera::FieldOfView, &Camera::SetFieldOfView, fieldOfView, settings));
}

Sequence CameraActions::ShakeCamera() {
    return Sequence::Create(this).Group(Tween::ShakeLocalPosition(gameCameraParent, shakeSettings));
}

Sequence CameraActions::CameraMovement(bool toMelding, bool force) {
    // Has to come before the rig is moved, or the pose for play would be lost.
    SetInitials();
    Node& rig = *gameCameraParent;
    // Also ends a shake, which pulls at the same node's position.
    Tween::StopAll(rig);
    const Vec3 position = toMelding ? meldingPos->LocalPosition() : _gamePosition;
    const Vec3 rotation = toMelding ? meldingPos->LocalEuler() : _gameRotation;

    const Sequence move = Sequence::Create(this);
    // A forced move is finished on return, and its sequence holds no tweens.
    if (force) {
        rig.SetLocalPosition(position).SetLocalEuler(rotation);
        return move;
    }
    // A part that is already in place adds no tween, so a rig at its goal does not hold the caller
    // up for the full duration.
    if (Differ(rig.LocalPosition(), position)) {
        move.Group(Tween::LocalPosition(rig, position, {movementDuration, movementEase}));
    }
    if (Differ(rig.LocalEuler(), rotation)) {
        move.Group(Tween::LocalEuler(rig, rotation, {rotationDuration, rotationEase}));
    }
    return move;
}

Sequence CameraActions::BlackPanelFadeIn(float duration) {
    const Color dark = Color::Black.WithAlpha(blackPanelFadeInValue);
    return Sequence::Create(this).Group(Tween::Tint(blackPanel, dark, {duration, blackPanelFadeInEase}));
}

Sequence CameraActions::BlackPanelFadeOut(float duration) {
    return Sequence::Create(this).Group(Tween::Tint(blackPanel, Color::Clear, {duration, blackPanelFadeOutEase}));
}
