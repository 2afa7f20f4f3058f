#pragma once

#include <vector>

#include "Game/Scripts/StateMachine/DialogBase.h"
#include "Game/Scripts/Util/UI/RowPool.h"

namespace engine {
class ScrollView;
class Toggle;
} // namespace engine

class LeaderBoardItem;
class SocialManager;

/// The social bar's page of rankings.
class LeaderBoardManager final : public DialogBase {
public:
    enum Tab { Daily, AllTime, Experienced };

    Ref<Node> contentTransform;
    RowPool<LeaderBoardItem> items;
    Ref<SocialManager> socialManager;
    std::vector<Ref<Toggle>> tabToggles;
    Ref<Node> loader;
    Ref<Node> emptyBoard;
    Ref<ScrollView> scrollRect;

    void ChangeTab(int tab);
    /// Fills the rows of the current tab. Only the newest load does.
    Task<> Refresh();
    void CancelToken() { _cts.Cancel(); }

private:
    void OnOpen() override;
    void OnClose() override;
    void StartLoading(int tab);

    int _currentTab = -1;
    CancellationSource _cts;
};
