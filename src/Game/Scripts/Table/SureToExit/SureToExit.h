#pragma once

#include "Game/Scripts/StateMachine/DialogBase.h"
#include "Platform/UI/Image.h"

/// Asks before the player forfeits a match by leaving.
class SureToExit : public DialogBase {
public:
    Ref<Image> overlay;

    void Leave();

private:
    void OnOpen() override;
    void OnClose() override { container->SetActive(false); }
};
