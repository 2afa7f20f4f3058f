#pragma once

#include "Game/Scripts/Login/States/LoginStateBase.h"
#include "Game/Scripts/Login/States/Splash.h"

/// The splash: the logo assembles itself while suits and cards fly out around it.
class LandingState final : public ChainedLoginState {
public:
    Splash splash;
    Ref<Image> logoBaseImage;
    Ref<Image> logoNeonImage;
    Ref<Image> logoTopWordImage;
    Ref<Image> logoMiddleWordImage;
    Ref<Image> logoBottomWordImage;

    Task<> Enter() override;

private:
    void AssembleLogo(const Sequence& sequence) const;
};
