#pragma once

#include "Game/Scripts/StateMachine/DialogBase.h"
#include "Game/Scripts/Tutorial/GuideBlink.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
} // namespace engine

class Locale;

/// The first greeting: the guide counts down from five, or is waved on, and then offers a first game with the number
/// of players online. Its play-now button and its closing both retire it.
class Tutorial final : public DialogBase {
public:
    Ref<CanvasGroup> girlParts;
    Ref<Node> eyesSmile;
    Ref<Node> eyesLaugh;
    Ref<Node> headSmile;
    Ref<Node> headLaugh;
    Ref<Node> waveHand;
    Ref<Node> hipHand;
    Ref<Node> firstMessagePopUp;
    Ref<Node> secondMessagePopUp;
    float fadeDuration = 0.5f;
    float blinkDuration = 4;
    float playButtonHighlightDuration = 2;
    /// The glow's colour; the pulse sets its alpha.
    Color playButtonColor = Color::White;
    Ref<Label> countDownText;
    Ref<Node> helloButton;
    /// Makes the play-now button, with its own way to a game.
    Template<Node> playNowButton;
    /// The lobby's own play-now button: the copy sits exactly over it.
    Ref<Node> playNowButtonOriginal;
    Ref<Image> playNowButtonHighlighter;
    Ref<Node> girlLight;
    Ref<Locale> playNowOnlinePlayersLocale;

    void OnClickHelloButton();
    void OnClickPlayNowButton();
    void SetPlayNowButton();
    void HelloSequence();
    void SetPlayNowScreen();
    void IdleAnimations(bool toggle);

    const Ref<Node>& PlayNowCopy() const { return _playNowBut; }

private:
    void OnOpen() override;
    void OnClose() override;
    /// Keeps the copy over the original when the lobby's layout moves it (a resized window).
    void OnLateFrame() override;
    void CoverOriginal();

    Sequence _helloSequence;
    GuideBlink _eyeAnimation;
    Tween _playNowHighlighter;
    Ref<Node> _playNowBut;
};
