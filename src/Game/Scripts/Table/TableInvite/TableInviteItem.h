#pragma once

#include "Corvane/Model/Friends.h"
#include "Game/Prelude.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"

class Avatar;
class Locale;
class TableInviteManager;

/// One person who can be invited: nick, chips, picture and an invite button that turns into a tick once used.
class TableInviteItem : public Component {
public:
    Ref<Label> nickLabel;
    /// With a 64-bit variable.
    Ref<Locale> moneyLabel;
    Ref<Avatar> avatar;
    Ref<Node> buttonInvite;
    Ref<Node> buttonTick;
    Ref<Node> overlay;
    Ref<Button> button;

    void Refresh(const Friends::Friend& player, TableInviteManager& manager);
    void SetInvitable(bool invitable);
    void SendInvite();
    int PlayerId() const { return _playerId; }

private:
    int _playerId = 0;
    Ref<TableInviteManager> _tableInviteManager;
};
