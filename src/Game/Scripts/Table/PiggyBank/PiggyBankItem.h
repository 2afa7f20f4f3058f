#pragma once

#include "Corvane/Model/Bonus.h"
#include "Game/Prelude.h"

class Locale;

/// One step of the piggy bank's ladder: paid out, being filled, or still to come.
class PiggyBankItem : public Component {
public:
    Ref<Node> progressPanel;
    Ref<Node> todoPanel;
    Ref<Node> completePanel;
    /// One variable: the hands needed.
    Ref<Locale> todoDescriptionLabel;
    /// Two variables: hands played and hands needed.
    Ref<Locale> progressDescriptionLabel;
    /// One variable: the step's chips.
    Ref<Locale> completeDescriptionLabel;
    /// One variable: the step's chips.
    Ref<Locale> rewardMoneyLabel;

    void Refresh(const Bonus::Item& step, int playedHand);
    void SetComplete(std::int64_t money, bool active);
    void SetProgress(int playedHand, int goalHand, std::int64_t money, bool active);
    void SetToDo(int goalHand, bool active);
};
