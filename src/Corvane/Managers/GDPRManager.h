#pragma once

#include <optional>
#include <string>

#include "Corvane/Prelude.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/Task.h"

namespace KW {

/// Asks for the player's consent to advertising, unless it has been given. It lives on the facade's node.
class GDPRManager : public Component {
public:
    /// Hears the error's message, or nothing when all went well.
    using Completion = Callback<const std::optional<std::string>&>;

    static bool CanRequestAds();
    static void Gather(Completion onComplete) { _instance->GatherConsent(std::move(onComplete)).Forget(); }
    static void ResetConsentInformation();

private:
    void OnCreate() override { _instance = this; }
    Task<> GatherConsent(Completion onComplete);

    static inline Ref<GDPRManager> _instance;
};

} // namespace KW
