#pragma once

#include "Game/Scripts/Login/States/PromptState.h"

/// Asks a player who has not accepted the privacy terms to do so. Declining quits.
class PrivacyState final : public PromptState {
public:
    int playerId = 0;

    void Accept();
    void Deny();
};
