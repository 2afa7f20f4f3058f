#pragma once

#include <string>

#include "Corvane/Model/LoginResult.h"
#include "Game/Prelude.h"

class Locale;

/// Explains a failed sign-in until the player dismisses it.
class LoginErrorManager final : public Component {
public:
    Ref<Node> errorPanel;
    Ref<Node> banPanel;
    Ref<Locale> errorTitle;
    Ref<Locale> errorDescription;
    Ref<Locale> errorCode;
    /// An entry is the prefix and the code; the prefix alone is the entry for codes that have none.
    std::string errorTitleRefKey;
    std::string errorDescriptionRefKey;

    void Show(LoginErrorType type);
    void ButtonClick();
};
