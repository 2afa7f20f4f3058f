#pragma once

#include <array>

#include "Game/Prelude.h"
#include "Platform/UI/Image.h"

/// The parts of the title picture that come with the splash and go with the end of the login.
struct Splash {
    Ref<Image> backgroundImage;
    Ref<Node> logoContainer;
    std::array<Ref<Image>, 4> suits;
    std::array<Ref<Image>, 4> cards;
};
