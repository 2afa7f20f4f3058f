#pragma once

#include "Game/Scripts/Login/States/LoginStateBase.h"
#include "Platform/UI/Image.h"

/// A step of the login that waits in a modal prompt when that is due, and passes on at once when it is not.
class PromptState : public ChainedLoginState {
public:
    /// The prompt is due.
    bool show = false;
    Ref<Node> canvasObject;
    /// Carries a `CanvasGroup`.
    Ref<Node> dialogPanel;
    Ref<Image> backgroundImage;
    /// The scene's own wait, which the prompt hides while it is up: a dimmed "connecting" under a question reads
    /// as if the game were busy without it.
    Ref<Node> waitBehind;

    Task<> Enter() override;

    virtual void Show();
    Sequence Hide();

protected:
    /// True from the showing until the press that ends the prompt, so that a second press counts for nothing.
    bool AwaitsAnswer() const { return _awaitsAnswer; }
    Task<> DismissAndMoveOn();

private:
    void OnCreate() override;
    void SetVisible(bool visible);

    bool _awaitsAnswer = false;
    bool _hidesWait = false;
    float _restingY = 0;
    float _dimAlpha = 1;
    Tween _dimming;
    Tween _slide;
    Tween _fade;
};
