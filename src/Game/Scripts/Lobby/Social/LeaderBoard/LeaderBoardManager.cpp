/*
 * Shows the daily, all-time and experience rankings, one tab at a time. Opening or changing the
 * tab goes through StartLoading, which puts the loader in place of the rows and starts Refresh.
 * Each load fetches the boards together and then picks the one for the current tab. Closing
 * cancels the load under way.
 */
#include "Game/Scripts/Lobby/Social/LeaderBoard/LeaderBoardManager.h"

#include "Corvane/Api.h"
#include "Corvane/Managers/AudioManager.h"
#include "Corvane/OrFailed.h"
#include "Game/Scripts/Lobby/Social/LeaderBoard/LeaderBoardItem.h"
#include "Game/Scripts/Lobby/Social/SocialManager.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Toggle.h"

namespace {

const std::vector<Player>& RankingOf(const LeaderBoards& boards, int tab) {
    switch (tab) {
    case LeaderBoardManager::Daily:
        return boards.Daily;
    case LeaderBoardManager::AllTime:
        return boards.General;
    default:
        return boards.Experienced;
    }
}

} // namespace

void LeaderBoardManager::OnOpen() {
    container->SetActive(true);
    // StartLoading is called below, so the toggle is set without a notice that could start a
    // second load through ChangeTab.
    tabToggles.at(Daily)->SetIsOnWithoutNotify(true);
    socialManager->ChangeTab(SocialManager::LeaderBoardTab);
    HideScene();
    StartLoading(Daily);
}

void LeaderBoardManager::OnClose() {
    CancelToken();
    container->SetActive(false);
    ShowScene();
    socialManager->Hide();
}

void LeaderBoardManager::ChangeTab(int tab) {
    if (tab != _currentTab) {
        AudioManager::PlaySoundEffect(AudioManager::Sounds().buttonClick);
        StartLoading(tab);
    }
}

void LeaderBoardManager::StartLoading(int tab) {
    _currentTab = tab;
    loader->SetActive(true);
    contentTransform->SetActive(false);
    emptyBoard->SetActive(false);
    Refresh().Forget();
}

Task<> LeaderBoardManager::Refresh() {
    if (!IsOpen) {
        co_return;
    }
    const CancellationToken token = _cts.Renew();
    const LeaderBoards boards = co_await OrFailed(Api::GetLeaderBoard());
    // An older load, overtaken by a tab change or ended by closing, stops here before it touches
    // the rows.
    co_await EndOfFrame(token);

    const std::vector<Player>& ranking = RankingOf(boards, _currentTab);
    loader->SetActive(false);
    contentTransform->SetActive(true);
    emptyBoard->SetActive(ranking.empty());
    items.ReleaseAll();
    for (const Player& player : ranking) {
        items.Take().Refresh(player);
    }
    scrollRect->SetVerticalNormalizedPosition(1);
}
