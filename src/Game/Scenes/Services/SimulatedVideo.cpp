/*
 * Plays a drawn scene in place of a video and reports when its time is up. AddTo builds the
 * picture and stores the parts that move; OnFrame then advances the elapsed time and has ShowFrame
 * derive the whole picture from it. The same elapsed time decides HasEnded, so picture, countdown
 * and result agree.
 */
#include "Game/Scenes/Services/SimulatedVideo.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Game/Scenes/Theme/CardArt.h"
#include "Platform/UI/Clip.h"

using namespace ui;

namespace {

constexpr theme::PlateLook Cloth{Color::Hex(0x1c9a60), Color::Hex(0x0b4a30), 20, Color::Hex(0x9fffd0, 0.3f)};
constexpr std::array Hand{6, 19, 32, 15, 16, 17, 9, 10, 11, 12};
constexpr Vec2 CardSize{120, 168};
/// The cards turn about a point this far below their middle.
constexpr float FanRadius = 900;
constexpr float FanStepDegrees = 4.2f;
constexpr float FanSeconds = 1.2f;
constexpr float RayDegreesPerSecond = 9;

} // namespace

SimulatedVideo& SimulatedVideo::AddTo(Node& screen, double seconds) {
    AddPlate(screen, "Cloth", Cloth);
    Node& picture = AddNode(screen, "Picture", Filling({4, 4}));
    // Cuts off what reaches past the screen, such as the large square of rays.
    picture.Add<Clip>();

    auto& video = screen.Add<SimulatedVideo>();
    video._seconds = seconds;
    video._rays =
        AddImage(picture, "Rays", Sprite::Load("ui/rays"), Sized({900, 900}), Color::White.WithAlpha(0.2f)).GetNode();
    for (const int card : Hand) {
        // The arm's origin lies 894 below the middle and the card 900 above that origin, so
        // turning the arm swings the card along a wide arc.
        Node& arm = AddNode(picture, "Arm", At(Anchor::Center, {0, 6 - FanRadius}, {0, 0}));
        AddImage(arm, "Shadow", Sprite::Load("cards/shadow"), At(Anchor::Center, {0, FanRadius}, CardSize * 1.2f));
        AddImage(arm, "Card", art::CardFace(card), At(Anchor::Center, {0, FanRadius}, CardSize));
        video._cards.emplace_back(arm);
    }
    AddLabel(picture, "Slogan", Text("Services.videoSlogan"), theme::Heading.Shadowed(), Band(Anchor::Top, -20, 50));
    video._countdown = AddLabel(picture, "Countdown", Text("Services.videoCountdown"),
                                theme::Strong.Sized(26).Shadowed(), Band(Anchor::Bottom, 38, 36));
    video._progress = AddProgressBar(picture, "Progress", Band(Anchor::Bottom, 14, 18, theme::GapL), Tone::Gold);
    // Sets the first picture at time zero. It uses the rays, countdown and progress bar, so they
    // must all be stored before this call.
    video.ShowFrame();
    return video;
}

void SimulatedVideo::OnFrame() {
    // Taken before the time advances, so that onEnded fires just in the frame that crosses the
    // end.
    const bool wasPlaying = !HasEnded();
    _elapsed += Time::UnscaledDelta();
    ShowFrame();
    if (wasPlaying && HasEnded()) {
        _countdown->SetText(Text("Services.videoEnded"));
        onEnded();
    }
}

void SimulatedVideo::ShowFrame() {
    const auto time = static_cast<float>(_elapsed);
    _rays->SetLocalEuler({0, 0, -time * RayDegreesPerSecond});

    const float spread = Easing(Ease::OutBack).Evaluate(Clamp01(time / FanSeconds));
    // Centres the fan: ten cards run from 4.5 down to -4.5, so the outermost ones lean 18.9
    // degrees either way before the sway.
    float place = static_cast<float>(_cards.size() - 1) / 2;
    for (const Ref<Node>& arm : _cards) {
        const float sway = 0.25f * std::sin(3 * time + place);
        arm->SetLocalEuler({0, 0, (place * FanStepDegrees + sway) * spread});
        place -= 1;
    }

    _progress->SetFillAmount(Clamp01(static_cast<float>(_elapsed / _seconds)));
    if (!HasEnded()) {
        // Rounded up, so 4.2 seconds left reads 5 and the countdown doesn't show 0 while the video
        // runs.
        _countdown->SetVariable(static_cast<int>(std::ceil(_seconds - _elapsed)));
    }
}
