#pragma once

#include <cstdint>

#include "Game/Prelude.h"
#include "Platform/Graphics/WorldText.h"

/// The jackpot banner: it counts the amount up while chips shower on the winner's side.
class JackPotManager : public Component {
public:
    /// Its variable is the amount.
    Ref<WorldText> jackPotLabel;
    Ref<Node> amountPanel;
    Ref<Node> opponentJackPotParticle;
    Ref<Node> playerJackPotParticle;
    /// Whichever of those two was chosen last.
    Ref<Node> jackPotParticleParent;
    Ref<Node> jackPotImage;
    Curve jackPotImageCurve;

    Sequence OpenJackPot(int winnerIndex, int64_t earnedJackpot);

private:
    void Show(bool shown) const;
};
