#pragma once

#include <array>
#include <string>
#include <vector>

#include "Corvane/Model/Missions.h"
#include "Game/Prelude.h"
#include "Platform/Graphics/Sprite.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

class Locale;
class MissionManager;

/// One row of the missions dialog. Its node needs a `CanvasGroup`.
class MissionItem final : public Component {
public:
    Ref<Label> title;
    Ref<Label> description;
    Ref<Label> progressText;
    /// Gets the minutes and the hours that are left.
    Ref<Locale> remainingTimeLabel;
    Ref<Locale> moneyLabel;
    /// The fill, whose width shows the progress.
    Ref<Node> progressBar;
    /// The whole bar with its count, which a claimed mission no longer shows.
    Ref<Node> progressTrack;
    float progressBarMaxWidth = 0;
    /// In progress, and complete.
    std::array<Sprite, 2> progressBarSprites;
    Ref<Image> progressBarImage;
    Ref<Button> claimButton;
    Ref<Node> claimedOverlay;
    Ref<Image> icon;
    /// By mission id.
    std::vector<Sprite> missionIconSprites;

    /// A mission that has run out of time is marked so, and the server is asked for its successor.
    void Refresh(MissionManager& missionManager, Missions::Mission& mission);
    void Claim();

private:
    std::string _missionId;
    Ref<MissionManager> _missionManager;
};
