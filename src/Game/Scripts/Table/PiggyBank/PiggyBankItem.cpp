/*
 * Shows one step through three panels, chosen by its claimed and current flags, and fills in the
 * labels of the panels that are shown.
 */
#include "Game/Scripts/Table/PiggyBank/PiggyBankItem.h"

#include "Game/Scripts/Util/Locale.h"

void PiggyBankItem::Refresh(const Bonus::Item& step, int playedHand) {
    const int goal = step.Duration;
    SetComplete(step.Money, step.IsClaimed);
    SetProgress(playedHand, goal, step.Money, step.IsCurrent);
    // To-do is what remains when a step is neither claimed nor current.
    SetToDo(goal, !step.IsClaimed && !step.IsCurrent);
}

void PiggyBankItem::SetComplete(std::int64_t money, bool active) {
    completePanel->SetActive(active);
    if (active) {
        completeDescriptionLabel->Set(money);
    }
}

void PiggyBankItem::SetProgress(int playedHand, int goalHand, std::int64_t money, bool active) {
    progressPanel->SetActive(active);
    // A hidden panel keeps its old text, which is written again before it next shows.
    if (active) {
        progressDescriptionLabel->SetValues({playedHand, goalHand});
        rewardMoneyLabel->Set(money);
    }
}

void PiggyBankItem::SetToDo(int goalHand, bool active) {
    todoPanel->SetActive(active);
    if (active) {
        todoDescriptionLabel->Set(goalHand);
    }
}
