#pragma once

#include <string>

#include "Game/Prelude.h"
#include "Game/Scripts/Util/Utils.h"
#include "Platform/UI/CanvasGroup.h"

/// Puts a text on the clipboard, and swaps the copy button for a short "copied" blink.
class CopyFeedback final : public Component {
public:
    Ref<Node> button;
    Ref<CanvasGroup> copied;

    void Copy(std::string text) {
        Utils::CopyToClipboard(std::move(text));
        Rest();
        button->SetActive(false);
        _blink = Tween::Alpha(copied, 1, Blink).OnComplete([this] { Rest(); });
    }

private:
    static inline const TweenSettings Blink{.duration = 0.2f, .endDelay = 0.2f, .cycles = 2, .mode = CycleMode::Rewind};

    /// Brings the button back even when the blink was stopped from outside.
    void OnEnable() override { Rest(); }

    void Rest() {
        _blink.Stop();
        copied->SetAlpha(0);
        button->SetActive(true);
    }

    Tween _blink;
};
