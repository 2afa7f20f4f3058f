/*
 * Runs the picker from its opening to the server's answer. Opening selects the sticker tab and
 * starts a load of the gift catalogue, and closing cancels that load's token. The cells are kept
 * between openings; each carries the click that sends its sticker or gift, after which the dialog
 * closes. A sent gift is at first only marked as awaited: the later call of OnOwnGiftShown or
 * OnRefused clears the mark, then floats the price or opens the store.
 */
#include "Game/Scripts/Table/StickerNGifts/StickerNGifts.h"

#include "Corvane/Api.h"
#include "Corvane/GameNetwork.h"
#include "Corvane/Managers/AnalyticEvents.h"
#include "Corvane/Model/Me.h"
#include "Corvane/OrFailed.h"
#include "Game/Scripts/Store/StoreManager.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Table/UI/UILayer.h"
#include "Game/Scripts/Util/Locale.h"

namespace {

constexpr int StickerType = 0;
constexpr int GiftType = 1;
constexpr std::string_view StoreSource = "emotes";

} // namespace

void StickerNGifts::OnOpen() {
    container->SetActive(true);
    ToggleTab(StickerTab);
    giftTabButton->SetActive(_giftTabShow);
    Refresh().Forget();
}

void StickerNGifts::OnClose() {
    CancelToken();
    container->SetActive(false);
}

// A tab number that is neither of the two hides both panels. The toggle is set without notifying,
// so a listener on it cannot call back into this method.
void StickerNGifts::ToggleTab(int tab) {
    stickerPanel->SetActive(tab == StickerTab);
    giftPanel->SetActive(tab == GiftTab);
    if (tab >= 0 && tab < std::ssize(tabToggles)) {
        tabToggles[static_cast<size_t>(tab)]->SetIsOnWithoutNotify(true);
    }
}

// While the dialog is closed, disabling only records the flag, which OnOpen applies to the tab
// button. While it is open, the whole dialog closes, even with the sticker tab in front.
void StickerNGifts::SetGiftTabEnable(bool enable) {
    _giftTabShow = enable;
    if (!enable && container->ActiveSelf()) {
        Close();
    } else if (enable) {
        // A dialog opened between hands and still open when the next is dealt offers gifts again.
        giftTabButton->SetActive(true);
    }
}

Task<> StickerNGifts::Refresh() {
    const CancellationToken token = _cts.Renew();
    loader->SetActive(true);
    // Without a readable catalogue the stickers are still there, beside an empty gift tab.
    const Gifts gifts = co_await OrFailed(Api::GetGifts());
    // The loader is left alone here, because a dialog that was reopened in the meantime may have
    // turned it on for its own load.
    if (token.IsCancelled()) {
        // The dialog closed while the catalogue was on its way.
        co_return;
    }
    co_await EndOfFrame(token);
    loader->SetActive(false);
    FillGifts(gifts.List);
    FillStickers();
}

void StickerNGifts::FillGifts(const std::vector<Gifts::Gift>& gifts) {
    _gifts = gifts;
    // With 5 gifts and 3 pictures, 3 cells are shown; with no pictures the tab counts as empty,
    // whatever the catalogue holds.
    const size_t shown = std::min(gifts.size(), giftSprites.size());
    if (noGifts) {
        noGifts->SetActive(shown == 0);
    }
    while (_giftItemList.size() < shown) {
        _giftItemList.emplace_back(Instantiate(giftItem, *giftContainer));
    }
    // The loop runs over all cells ever made, not just those in use, so that cells left from a
    // longer catalogue are hidden.
    for (size_t i = 0; i < _giftItemList.size(); ++i) {
        GiftItem& cell = *_giftItemList[i];
        cell.GetNode().SetActive(i < shown);
        if (i < shown) {
            const int index = static_cast<int>(i);
            // The click holds its own copy of the gift, so it does not depend on `_gifts`, which
            // the next load replaces.
            cell.Refresh(giftSprites[i], gifts[i].Price, [this, index, gift = gifts[i]] { SendGift(index, gift); });
        }
    }
}

void StickerNGifts::FillStickers() {
    const size_t count = std::min<size_t>(StickerCount, stickerSprites.size());
    while (_stickerItemList.size() < count) {
        _stickerItemList.emplace_back(Instantiate(stickerItem, *stickerContainer));
    }
    for (size_t i = 0; i < count; ++i) {
        const int index = static_cast<int>(i);
        _stickerItemList[i]->Refresh(stickerSprites[i], [this, index] { SendSticker(index); });
    }
}

void StickerNGifts::SendSticker(int index) {
    GameNetwork::SendStickerEvent(stickerSprites.at(static_cast<size_t>(index)).Name());
    AnalyticEvents::EmoteSend(StickerType, index, 0);
    Close();
}

void StickerNGifts::SendGift(int index, Gifts::Gift gift) {
    const auto& opponent = tableManager->opponentSeat->Player;
    // Without an opponent the click does nothing and the dialog stays open.
    if (!opponent || opponent->Id == 0) {
        return;
    }
    const std::int64_t bet = TableManager::BetKept();
    if (TableManager::SpendableChips() < gift.Price) {
        StoreManager::Show(std::string(StoreSource),
                           bet > 0 ? std::optional(Text("Emotes.betKept").With(bet)) : std::nullopt);
    } else {
        // The chips are shown as spent once the server has taken them: it may still refuse.
        GameNetwork::SendGiftEvent(opponent->Id, gift.Id);
        // Set only when a gift was really sent; the store branch leaves it alone, so a later
        // refusal is not taken for a gift's.
        _giftAwaited = true;
        AnalyticEvents::Sink(AnalyticEvents::ItemType::Free, AnalyticEvents::ItemId::Emote,
                             static_cast<double>(gift.Price));
        AnalyticEvents::EmoteSend(GiftType, index, gift.Price);
    }
    Close();
}

void StickerNGifts::OnRefused() {
    // The flag is cleared as it is read, so one sent gift opens the store at most once.
    if (std::exchange(_giftAwaited, false)) {
        StoreManager::Show(std::string(StoreSource), Text("Emotes.refused"));
    }
}

void StickerNGifts::OnOwnGiftShown(int giftId) {
    // Cleared before the lookup, so the gift counts as answered even if its id is not in the last
    // catalogue; in that case no price floats.
    _giftAwaited = false;
    for (const Gifts::Gift& gift : _gifts) {
        if (gift.Id == giftId) {
            giftMoneyFeedback.Show(gift.Price);
        }
    }
}

Label& StickerNGifts::GiftMoneyFeedBack::Text() {
    if (!_text) {
        _text = moneyLabel->GetLabel();
    }
    return *_text;
}

void StickerNGifts::GiftMoneyFeedBack::Show(std::int64_t money) {
    // The previous float must end before the panel is shown: its completion hides the panel, and
    // would otherwise cut the new float short.
    _sequence.Complete();
    Label& text = Text();
    moneyLabel->Set(money);
    panel->SetActive(true);
    panel->SetAnchoredPosition({panel->AnchoredPosition().x, tweenSettings.from});
    // The last float left the text fully transparent.
    text.SetAlpha(1);
    const TweenSettings& settings = tweenSettings.settings;
    _sequence = Sequence::Create(panel)
                    .Group(Tween::AnchoredPositionY(panel, tweenSettings.to, settings))
                    .Group(Tween::Alpha(text, 0, {settings.duration, settings.ease}))
                    .OnComplete([panel = panel] { panel->SetActive(false); });
}
