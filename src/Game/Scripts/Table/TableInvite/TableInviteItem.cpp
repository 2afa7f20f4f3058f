/*
 * Shows one person and lets the player invite them once. The manager decides on each refresh
 * whether the button or the tick appears, because it remembers past invitations. Sending goes
 * through the manager and then switches to the tick at once, without waiting for a refresh.
 */
#include "Game/Scripts/Table/TableInvite/TableInviteItem.h"

#include "Game/Scripts/Table/TableInvite/TableInviteManager.h"
#include "Game/Scripts/Util/Avatar.h"
#include "Game/Scripts/Util/Locale.h"

void TableInviteItem::Refresh(const Friends::Friend& player, TableInviteManager& manager) {
    _tableInviteManager = manager;
    _playerId = player.Id;
    SetInvitable(manager.IsInvitable(_playerId));
    nickLabel->SetString(player.Nick);
    moneyLabel->Set(player.Money);
    avatar->SetId(player.AvatarId);
}

void TableInviteItem::SetInvitable(bool invitable) {
    buttonInvite->SetActive(invitable);
    buttonTick->SetActive(!invitable);
    overlay->SetActive(!invitable);
    button->SetInteractable(invitable);
}

void TableInviteItem::SendInvite() {
    if (_tableInviteManager) {
        _tableInviteManager->InvitePlayer(_playerId);
    }
    SetInvitable(false);
}
