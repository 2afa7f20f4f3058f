#pragma once

#include <functional>

#include "Game/Prelude.h"

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

/// A blurred still of the screen that fades in behind a dialog, so that what it shows need not be drawn any more.
/// Each fade replaces the one before it, whose callback then never runs.
class SnapshotPanel final : public Component {
public:
    Ref<Image> image;
    Ref<CanvasGroup> group;

    /// Takes the picture at once: call it before the dialog is visible.
    void Show(std::function<void()> onReady);
    void Hide(std::function<void()> onHidden);

private:
    void FadeTo(float alpha, std::function<void()> then);

    Sequence _fade;
};
