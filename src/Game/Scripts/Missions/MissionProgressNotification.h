#pragma once

#include "Game/Prelude.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
} // namespace engine

/// The toast at the table that shows how far a mission has just come.
class MissionProgressNotification final : public Component {
public:
    Ref<Label> title;
    Ref<Node> progressBar;
    float progressBarMaxWidth = 266;
    Ref<CanvasGroup> canvasGroup;
    /// Slides in from the right, to an anchored x of 0.
    Ref<Node> container;
    /// These three are yellow, and turn green when the mission is complete.
    Ref<Image> containerImage;
    Ref<Image> progressBarImage;
    Ref<Image> progressBarBgImage;
    Color brightGreen{0.321f, 1, 0, 1};
    Color goldenYellow{0.992f, 0.776f, 0.086f, 1};

    /// Shows the first mission that has advanced, if any, and counts every advance as seen.
    void Show();

private:
    Sequence _sequence;
};
