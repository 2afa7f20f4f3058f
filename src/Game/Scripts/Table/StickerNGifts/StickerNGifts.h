#pragma once

#include <vector>

#include "Corvane/Model/Gifts.h"
#include "Game/Scripts/StateMachine/DialogBase.h"
#include "Game/Scripts/Table/StickerNGifts/GiftItem.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Toggle.h"

class Locale;
class TableManager;

/// The table's sticker and gift picker. A sticker is free; a gift costs chips and needs an opponent. Either is shown
/// on the sender's seat when the server echoes it to both players.
class StickerNGifts final : public DialogBase {
public:
    static constexpr int StickerCount = 18;
    static constexpr int GiftStartIdIndex = 100;
    static constexpr int StickerTab = 0;
    static constexpr int GiftTab = 1;

    /// The chips that a gift cost, floating away from the gift tab.
    struct GiftMoneyFeedBack {
        /// With a 64-bit variable.
        Ref<Locale> moneyLabel;
        Ref<Node> panel;
        /// Of the panel's anchored y.
        TweenRange<float> tweenSettings;

        void Show(std::int64_t money);

    private:
        Label& Text();

        Ref<Label> _text;
        Sequence _sequence;
    };

    Ref<TableManager> tableManager;
    Template<StickerItem> stickerItem;
    Template<GiftItem> giftItem;
    Ref<Node> loader;
    /// Shown when the catalogue brought no gift. Optional.
    Ref<Node> noGifts;
    Ref<Node> giftContainer;
    Ref<Node> stickerContainer;
    /// By catalogue position. A gift without a picture gets no cell.
    std::vector<Sprite> giftSprites;
    /// A picture's name is the sticker's id on the wire.
    std::vector<Sprite> stickerSprites;
    Ref<Node> stickerPanel;
    Ref<Node> giftPanel;
    GiftMoneyFeedBack giftMoneyFeedback;
    Ref<Node> giftTabButton;
    /// The tab strip's choices, in tab order, so that the strip follows `ToggleTab`. Optional.
    std::vector<Ref<Toggle>> tabToggles;

    void ToggleTab(int tab);
    /// The gift tab is offered only while it is enabled; disabling it closes an open dialog.
    void SetGiftTabEnable(bool enable);
    bool IsGiftTabEnabled() const { return _giftTabShow; }
    void CancelToken() { _cts.Cancel(); }
    /// Loads the catalogue and fills both tabs, unless the dialog closes first.
    Task<> Refresh();
    void TestRefresh() { Refresh().Forget(); }
    void TestMoneyFeedback() { giftMoneyFeedback.Show(5000); }
    /// The server took the chips for the player's own gift, which now plays.
    void OnOwnGiftShown(int giftId);
    /// The server has refused something; when that is the gift just sent, the player is told why.
    void OnRefused();

private:
    /// The catalogue as last shown, for the prices.
    std::vector<Gifts::Gift> _gifts;
    /// Sent, and neither shown nor refused yet.
    bool _giftAwaited = false;
    void OnOpen() override;
    void OnClose() override;
    void FillGifts(const std::vector<Gifts::Gift>& gifts);
    void FillStickers();
    void SendSticker(int index);
    void SendGift(int index, Gifts::Gift gift);

    CancellationSource _cts;
    std::vector<Ref<GiftItem>> _giftItemList;
    std::vector<Ref<StickerItem>> _stickerItemList;
    bool _giftTabShow = true;
};
