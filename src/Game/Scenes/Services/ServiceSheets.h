#pragma once

#include "Game/Prelude.h"
#include "Platform/Services/StandIns/SheetPresenter.h"

class Sheet;

/// The visible side of the simulated phone services, on a canvas of its own that covers every scene.
class ServiceSheets final : public SheetPresenter {
public:
    /// Makes the stand-ins show these sheets.
    static void Install();

    Task<std::optional<size_t>> PickAccount(AccountKind kind, std::vector<std::string> names) override;
    Task<Payment> AskPayment(std::string productId, std::string price) override;
    Task<Consent> AskConsent() override;
    Task<Video> PlayVideo(double seconds) override;
    Task<bool> EditNotificationSettings(bool enabled) override;
    Task<> ShowFaqs() override;
    Task<std::string> AskFeedback() override;
    Task<int> AskRating() override;
    Task<bool> OfferToShare(std::string subject, std::string text) override;
    Task<> ShowLink(std::string url) override;

private:
    /// `name` also finds the sheet's texts: "<name>Title" and "<name>Note".
    Sheet& Open(const std::string& name, Vec2 bodySize);

    Ref<Node> _canvas;
};
