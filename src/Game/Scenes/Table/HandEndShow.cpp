#include "Game/Scenes/Table/HandEndShow.h"

#include "Game/Scenes/Table/KnockOutShow.h"
#include "Game/Scenes/Table/MeldShow.h"
#include "Game/Scenes/Table/ShowArt.h"
#include "Game/Scenes/Table/TallyShow.h"
#include "Game/Scenes/Theme/Shapes.h"
#include "Game/Scripts/Table/Camera/CameraActions.h"
#include "Game/Scripts/Table/Seat/SeatScore.h"

namespace {

/// To look at the melds the camera swings up by this angle and steps back a little. It swings about the middle of the
/// plane in which the seats stand, so that they stay in their corners.
constexpr float MeldingSwing = 9;
constexpr float MeldingStepBack = 1.03f;

Node& AddMeldingPose(const CardWorld& world) {
    const Node& rig = *world.cameraRig;
    Node& pose = world.AddFacing("MeldingView", {0, 0});
    const Vec3 pivot = pose.Position();
    const float distance = glm::distance(pivot, rig.Position()) * MeldingStepBack;
    pose.SetParent(*rig.Parent());
    pose.SetLocalEuler(rig.LocalEuler() + Vec3(MeldingSwing, 0, 0));
    return pose.SetPosition(pivot - pose.TransformDirection({0, 0, distance}));
}

CameraActions& BuildCameraActions(const CardWorld& world) {
    auto& actions = world.cameraRig->Add<CameraActions>();
    actions.gameCameraParent = world.cameraRig;
    actions.gameCamera = world.camera;
    actions.shakeSettings = {.strength = {0.2f, 0.26f, 0.14f}, .duration = 0.45f, .frequency = 24};
    actions.decFovEndValue = world.camera->FieldOfView();
    actions.incFovEndValue = actions.decFovEndValue + 3;
    actions.incFovEase = Ease::OutCubic;
    actions.decFovEase = Ease::InCubic;

    actions.meldingPos = AddMeldingPose(world);
    actions.movementDuration = actions.rotationDuration = 0.7f;
    actions.movementEase = actions.rotationEase = Ease::InOutCubic;

    Node& panel = world.cameraRig->AddChild("BlackPanel").SetLocalPosition({0, 0, 2});
    actions.blackPanel = panel.Add<SpriteRenderer>(art::Disc(), Vec2(8), show::Order::BlackPanel);
    actions.blackPanel->SetTint(Color::Clear);
    actions.blackPanelFadeInValue = 0.6f;
    actions.SetInitials();
    return actions;
}

} // namespace

void BuildHandEndShow(const CardWorld& world, SeatScore& playerScore, SeatScore& opponentScore) {
    CameraActions& camera = BuildCameraActions(world);
    world.cardLayer->cameraActions = camera;
    BuildKnockOutShow(world);

    // The rest is laid out by what the camera sees when it looks at the melds.
    CardWorld overMelds = world;
    overMelds.view = camera.meldingPos;
    camera.CameraMovement(true, true);
    BuildMeldShow(overMelds);
    BuildTallyShow(overMelds, {playerScore, opponentScore});
    camera.CameraMovement(false, true);
}
