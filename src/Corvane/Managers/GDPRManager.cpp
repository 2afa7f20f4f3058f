/*
 * Refreshes the player's consent, shows the form while ads may not be requested, and hands the
 * last error, if there is one, to the callback.
 */
#include "Corvane/Managers/GDPRManager.h"

#include "Platform/Base/Log.h"
#include "Platform/Services/Services.h"

namespace KW {

bool GDPRManager::CanRequestAds() {
    return Services::Consent().CanRequestAds();
}

void GDPRManager::ResetConsentInformation() {
    Services::Consent().Reset();
}

Task<> GDPRManager::GatherConsent(Completion onComplete) {
    Log::Info("Gathering consent.");
    ConsentService::Error error = co_await Services::Consent().Update(
        {.underAgeOfConsent = false, .debugGeography = ConsentRequest::Geography::EuropeanEconomicArea});
    // A failed update skips the form, so its error reaches the callback.
    if (!error && !CanRequestAds()) {
        error = co_await Services::Consent().ShowFormIfRequired();
    }
    onComplete(error);
}

} // namespace KW
