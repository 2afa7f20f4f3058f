#pragma once

#include <optional>

#include "Game/Scripts/StateMachine/DialogBase.h"
#include "Platform/Services/Outreach.h"

/// Asks the store for its rating prompt. The dialog itself shows for a second, whatever the store does.
class RateManager final : public DialogBase {
public:
    void Rate();

private:
    void OnOpen() override;
    void OnClose() override;
    Task<> Review();
    Task<> CloseSoon(CancellationToken token);

    /// The store's review client, from the start of the review.
    ReviewService* _reviewManager = nullptr;
    std::optional<ReviewTicket> _playReviewInfo;
    /// The close that is due, which a closing from elsewhere cancels so that it cannot end a later opening.
    CancellationSource _closing;
};
