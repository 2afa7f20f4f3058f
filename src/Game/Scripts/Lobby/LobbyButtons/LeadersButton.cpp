/*
 * Fills the rows once from the day's ranking and then runs them through the window in an endless
 * loop. OnStart launches Setup, which sets _filled at the end; until then Restart does nothing.
 * Restart parks the rows at Travel, and AnimateRow schedules a whole round whose end starts the
 * next.
 */
#include "Game/Scripts/Lobby/LobbyButtons/LeadersButton.h"

#include "Corvane/Api.h"
#include "Game/Scripts/Util/Avatar.h"
#include "Game/Scripts/Util/Locale.h"
#include "Game/Scripts/Util/UI/UIExtensions.h"
#include "Platform/UI/Label.h"

void LeadersButton::OnStart() {
    notAnyLeaderTextObject->SetActive(false);
    Setup().Forget();
}

Task<> LeadersButton::Setup() {
    std::vector<Player> leaders;
    try {
        leaders = (co_await Api::GetLeaderBoard()).Daily;
    } catch (const JsonError& failure) {
        Log::Warning("The leaderboards are unreadable: {}", failure.what());
    }
    // An unreadable answer leaves the list empty, so it gets the same message as a ranking with
    // too few players for the rows.
    if (leaders.size() < leaderRows.size()) {
        notAnyLeaderTextObject->SetActive(true);
        co_return;
    }
    for (size_t i = 0; i < leaderRows.size(); ++i) {
        leaderRows[i].avatar->SetId(leaders[i].AvatarId);
        leaderRows[i].nickNameText->SetString(leaders[i].Nick);
        leaderRows[i].moneyLocale->Set(leaders[i].Money);
    }
    _filled = true;
    Restart();
}

void LeadersButton::Restart() {
    if (!_filled) {
        return;
    }
    for (const Row& row : leaderRows) {
        Tween::StopAll(row.node);
        UIExtensions::SetAnchoredPosition(row.node, {}, Travel);
    }
    AnimateRow();
}

void LeadersButton::AnimateRow() {
    // With 0.4 s to move and 2 s to stay, a turn is 2.4 s: row 0 arrives by 0.4 and leaves from
    // 2.4 to 2.8, just as row 1 arrives.
    const float turn = moveDuration + delayEachRow;
    float start = 0;
    Tween hold;
    for (const Row& row : leaderRows) {
        Tween::AnchoredPositionY(row.node, 0, {moveDuration, Ease::InBack, start}).From(Travel);
        hold = Tween::AnchoredPositionY(row.node, 0, {delayEachRow, Ease::InBack, start + moveDuration}).From(0);
        start += turn;
        Tween::AnchoredPositionY(row.node, -Travel, {moveDuration, Ease::InBack, start}).From(0);
    }
    // Hangs on the last row's hold, not its exit, so the first row comes in while the last goes
    // out.
    hold.OnComplete([this] { AnimateRow(); });
}
