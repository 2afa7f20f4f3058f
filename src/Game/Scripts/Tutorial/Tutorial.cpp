/*
 * Runs the greeting from the fade and countdown to the offer of a game. Opening makes a hidden
 * copy of the play-now button before the sequence starts, because `SetPlayNowScreen` needs that
 * copy to reveal. The end of the countdown and the hello button both lead to that screen. From
 * then on each late frame lays the visible copy over the lobby's own button, and the glow lives
 * under the copy until the next one is made.
 */
#include "Game/Scripts/Tutorial/Tutorial.h"

#include <cmath>

#include "Corvane/Managers/AnalyticEvents.h"
#include "Corvane/Model/Lobbies.h"
#include "Corvane/Model/Me.h"
#include "Game/Scripts/Util/Locale.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"

namespace {

constexpr float FirstPause = 0.2f;
/// Counting from a little above five shows each digit for about as long, the five a little shorter.
constexpr double CountFrom = 5.5;
// The value falls by 1.1 a second, so 5 stays for about 0.45 seconds and each digit from 4 to 0
// for about 0.91.
constexpr float CountTime = 5;
constexpr float GlowScale = 1.1f;
constexpr float GlowFaint = 0.5f;
constexpr float GlowBright = 0.95f;

} // namespace

void Tutorial::OnOpen() {
    container->SetActive(true);
    SetPlayNowButton();
    IdleAnimations(true);
    HelloSequence();
}

void Tutorial::OnClose() {
    container->SetActive(false);
    _helloSequence.Stop();
    IdleAnimations(false);
    // A player who waves the greeting away has seen it: it must not come back, nor stand before the bonus guide.
    Me::SetPlayedTutorial(true);
}

void Tutorial::SetPlayNowButton() {
    if (_playNowBut) {
        // The glow went under the old copy; it must not go with it.
        playNowButtonHighlighter->GetNode().SetParent(*container, Keep::LocalValues);
        _playNowBut->Destroy();
    }
    Node& copy = Instantiate(playNowButton, *container);
    _playNowBut = copy;
    // Placed once by hand, because `OnLateFrame` skips a hidden copy.
    CoverOriginal();
    copy.SetActive(false);
    Button* button = copy.Get<Button>();
    if (!button) {
        Log::Error("Button ref exception!");
        return;
    }
    button->onClick.Add(*this, &Tutorial::OnClickPlayNowButton);
}

void Tutorial::CoverOriginal() {
    if (!_playNowBut || !playNowButtonOriginal) {
        return;
    }
    Node& copy = *_playNowBut;
    const Node& original = *playNowButtonOriginal;
    const Vec3 parentScale = copy.Parent()->WorldScale();
    // A flat parent would mean dividing by zero below, so the copy keeps its last place.
    if (parentScale.x == 0 || parentScale.y == 0) {
        return;
    }
    // With the pivot and size of the original, an equal position puts both on the same spot.
    copy.SetAnchors(Anchor::Center, Anchor::Center).SetPivot(original.Pivot()).SetSizeDelta(original.Size());
    // The two may have parents of different scale: an original at 1.2 in the world, under a copy's
    // parent at 0.8, needs a local scale of 1.5.
    copy.SetRotation(original.Rotation()).SetLocalScale(Vec3(Vec2(original.WorldScale()) / Vec2(parentScale), 1));
    copy.SetPosition(original.Position());
}

void Tutorial::OnLateFrame() {
    if (_playNowBut && _playNowBut->ActiveInHierarchy()) {
        CoverOriginal();
    }
}

void Tutorial::HelloSequence() {
    _helloSequence.Stop();
    girlParts->SetAlpha(0);
    _helloSequence =
        Sequence::Create(this)
            .ChainDelay(FirstPause)
            .Chain(Tween::Alpha(girlParts, 1, {fadeDuration}).From(0))
            .Chain(Tween::Value(this, CountFrom, 0, {CountTime, Ease::Linear},
                                [this](double value) { countDownText->SetString(std::to_string(int(value))); }))
            .OnComplete([this] { SetPlayNowScreen(); });
}

void Tutorial::OnClickHelloButton() {
    _helloSequence.Stop();
    // The click can come in the middle of the fade, which would leave the guide half transparent.
    girlParts->SetAlpha(1);
    SetPlayNowScreen();
}

void Tutorial::SetPlayNowScreen() {
    helloButton->SetActive(false);
    firstMessagePopUp->SetActive(false);
    secondMessagePopUp->SetActive(true);
    // Without a copy the messages still change, but there is nothing to reveal or to put the glow
    // under.
    if (!_playNowBut) {
        return;
    }
    if (auto* online = _playNowBut->GetInChildren<Locale>()) {
        online->Set(Lobbies::TotalOnlinePlayers());
    }
    _playNowBut->SetActive(true);

    Node& glow = playNowButtonHighlighter->GetNode();
    // As a child of the copy, the glow follows each move that `CoverOriginal` makes.
    glow.SetParent(*_playNowBut, Keep::LocalValues);
    glow.SetLocalScale(GlowScale).SetAnchoredPosition({0, 0}).SetSiblingIndex(0);
    glow.SetActive(true);

    waveHand->SetActive(false);
    hipHand->SetActive(true);
    headSmile->SetActive(false);
    headLaugh->SetActive(true);
}

void Tutorial::IdleAnimations(bool toggle) {
    _eyeAnimation.Stop();
    _playNowHighlighter.Stop();
    // The glow stays dark although its pulse starts below; `SetPlayNowScreen` switches it on.
    playNowButtonHighlighter->GetNode().SetActive(false);
    if (!toggle) {
        return;
    }
    _eyeAnimation.Start(*this, {eyesLaugh, eyesSmile}, blinkDuration);
    const TweenSettings pulse{
        .duration = playButtonHighlightDuration, .ease = Ease::Linear, .cycles = Endless, .mode = CycleMode::Rewind};
    _playNowHighlighter = Tween::Value(this, GlowFaint, GlowBright, pulse, [this](double alpha) {
        // The pulse replaces the colour's own alpha, so an alpha set in `playButtonColor` has no
        // effect.
        playNowButtonHighlighter->SetTint(playButtonColor.WithAlpha(static_cast<float>(alpha)));
    });
}

void Tutorial::OnClickPlayNowButton() {
    AnalyticEvents::TutorialPlayNow();
    Me::SetPlayedTutorial(true);
}
