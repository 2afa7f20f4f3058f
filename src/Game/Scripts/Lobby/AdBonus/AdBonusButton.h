#pragma once

#include "Game/Scripts/Claims/BonusButton.h"

/// The button of the lobby's video. The remote configuration paces it; the server's record only names the reward.
class AdBonusButton final : public BonusButton {
public:
    static constexpr const char* BonusId = "lobbyad";

    Ref<Node> badge;
    Ref<Locale> moneyLabel;

    void Refresh() override;

private:
    int Remaining() const override;
};
