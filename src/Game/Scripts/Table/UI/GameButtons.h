#pragma once

#include "Game/Prelude.h"

/// The buttons before a match, which are below this node, and the sort and chat buttons, which are not.
class GameButtons : public Component {
public:
    // The starting phases.
    static constexpr int None = -1;
    static constexpr int Waiting = 0;
    static constexpr int Countdown = 1;
    static constexpr int ReadySent = 2;

    /// By starting phase.
    std::vector<Ref<Node>> startingButtonObjects;
    Ref<Node> sortButtonObject;
    Ref<Node> chatButtonObject;

    void RefreshStartingButton(int index);
    void Refresh(int index) { RefreshStartingButton(index); }
    void SendReady();
    void ExitToLobby();
    void ShowSortButton() { sortButtonObject->SetActive(true); }
    void HideSortButton() { sortButtonObject->SetActive(false); }
    void ShowChatButton() { chatButtonObject->SetActive(true); }
    void HideChatButton() { chatButtonObject->SetActive(false); }

private:
    void OnCreate() override;
};
