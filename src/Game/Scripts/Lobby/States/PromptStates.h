#pragma once

#include <functional>

#include "Game/Scripts/Lobby/States/LobbyStateBase.h"

class DailyBonusTutorial;
class LobbyOfferManager;
class MissionsTutorial;
class RateManager;
class StayUpToDateManager;
class Tutorial;

// The steps of the lobby's start-up flow. Each decides on entry whether its prompt is due: if so it opens one dialog
// and moves on when the last open dialog has closed, and if not it moves on at once.

class FlowPromptState : public LobbyStateBase {
public:
    void OnDialogClose() override { MoveOn(); }

protected:
    /// Opens the prompt when it is due, or moves on.
    void ShowOrSkip(bool due, const std::function<void()>& show);
};

class OfferState final : public FlowPromptState {
public:
    Ref<LobbyOfferManager> offerManager;

    Task<> Enter() override;
};

class SpecialOfferState final : public FlowPromptState {
public:
    Ref<LobbyOfferManager> offerManager;

    Task<> Enter() override;
};

class RateState final : public FlowPromptState {
public:
    Ref<RateManager> rateManager;

    Task<> Enter() override;
};

class StayUpToDateState final : public FlowPromptState {
public:
    Ref<StayUpToDateManager> stayUpToDateManager;

    Task<> Enter() override;
};

class TutorialState final : public FlowPromptState {
public:
    Ref<Tutorial> tutorial;

    Task<> Enter() override;
};

/// Shown only while the time bonus can be claimed; a start without a claimable bonus retires it for good.
class DailyBonusTutorialState final : public FlowPromptState {
public:
    Ref<DailyBonusTutorial> tutorial;

    Task<> Enter() override;
};

class MissionsTutorialState final : public FlowPromptState {
public:
    Ref<MissionsTutorial> tutorial;

    Task<> Enter() override;
};
