/*
 * Draws one player of a ranking into a row, setting each part anew so that a reused row keeps
 * nothing of its last player.
 */
#include "Game/Scripts/Lobby/Social/LeaderBoard/LeaderBoardItem.h"

#include "Corvane/Model/Me.h"
#include "Game/Scripts/Util/Avatar.h"
#include "Game/Scripts/Util/Locale.h"
#include "Platform/UI/Label.h"

void LeaderBoardItem::Refresh(const Player& player) {
    rank->SetString(std::to_string(player.Rank));
    // With three medals, ranks 1 to 3 show a medal, while rank 4, or 0, shows its number.
    rank->GetNode().SetActive(player.Rank < 1 || player.Rank > std::ssize(medals));
    for (int place = 1; const auto& medal : medals) {
        medal->SetActive(player.Rank == place++);
    }
    avatar->SetId(player.AvatarId);
    avatar->SetPlayerId(player.Id);
    nick->SetString(player.Nick);
    ownMark->SetActive(player.Id == Me::Player.Id);

    const bool hasChips = player.Money >= 1;
    moneyXpLabel->Set(hasChips ? player.Money : player.Xp);
    moneyIcon->SetActive(hasChips);
    xpIcon->SetActive(!hasChips);
}
