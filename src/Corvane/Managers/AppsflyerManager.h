#pragma once

#include "Corvane/Prelude.h"
#include "Platform/Core/Component.h"
#include "Platform/Services/Measuring.h"

namespace KW {

/// Starts the attribution service. It lives on the facade's node.
class AppsflyerManager : public Component, public AttributionService::Listener {
public:
    /// Always true, at once.
    static Task<bool> Init();

    void OnConversionDataSuccess(const std::string& data) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& data) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;

private:
    void OnCreate() override { _instance = this; }

    static inline Ref<AppsflyerManager> _instance;
};

} // namespace KW
