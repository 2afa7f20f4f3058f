#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Game/Scripts/StateMachine/DialogBase.h"

namespace KW {
struct OfferArtwork;
}

class ErrorPulse;
class LobbyOffer;
class LobbyOfferBundle;

/// The offer dialog. It shows a queue of offers one at a time, and closes after the last one or after a purchase.
class LobbyOfferManager final : public DialogBase {
public:
    static constexpr int NoOffer = -1;

    Ref<Node> loadingOverlay;
    Ref<ErrorPulse> errorPanel;
    Ref<ErrorPulse> noticePanel;
    /// The parent of the offers, under the overlay and the error panel.
    Ref<Node> stage;
    std::function<LobbyOfferBundle&(Node& parent, const OfferArtwork& artwork)> offerTemplate;

    /// Shows `ids`, or without any `id` alone. With neither it opens and closes, so that a flow state moves on.
    void Show(std::vector<int> ids, int id = NoOffer);
    /// Shows the next offer that has both products and artwork, or closes.
    Task<> Next();

    void OnOfferClose();
    void OnOfferBuy(const std::string& externalRefCode, float price);

private:
    void OnOpen() override;
    void OnClose() override;

    bool TryShowOffer(int id);
    void HideCurrentOffer();

    std::map<int, Ref<LobbyOffer>> _instantiatedOffers;
    std::deque<int> _offerList;
    Ref<LobbyOffer> _currentOffer;
    CancellationSource _cts;
};
