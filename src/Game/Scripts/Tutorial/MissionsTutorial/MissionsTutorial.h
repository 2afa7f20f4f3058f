#pragma once

#include "Game/Scripts/Tutorial/GuideTutorial.h"

/// The guide points a new player at the missions. Seeing it once is enough to count.
class MissionsTutorial final : public GuideTutorial {
public:
    /// Hides the tutorial, which stays open until it is closed.
    void OnCloseWithMissionButton() { container->SetActive(false); }
    void IdleAnimations() { StartBlink(); }

private:
    void OnOpen() override;
    void OnClose() override { HideGuide(); }
};
