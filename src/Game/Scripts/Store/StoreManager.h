#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Scripts/StateMachine/DialogBase.h"

class ErrorPulse;
class LobbyMeManager;
class StoreItem;

/// The chip store. The lobby and the table each hold one.
class StoreManager final : public DialogBase {
public:
    Template<StoreItem> storeItem;
    Ref<Node> storeContentTransform;
    /// Unset at the table.
    Ref<LobbyMeManager> lobbyMeManager;
    /// Shown when the catalogue cannot be had. Optional.
    Ref<Node> storeLoadError;
    Ref<ErrorPulse> errorPanel;
    /// Tells of a payment that is pending or still on its way.
    Ref<ErrorPulse> noticePanel;
    Ref<Node> loader;

    /// Opens the scene's store. `source` tells analytics what led the player here.
    /// `why`, when given, is told to the player as the store opens.
    static void Show(const std::string& source, std::optional<Text> why = std::nullopt);

    /// Loads the catalogue into the cells.
    Task<> Refresh();
    /// Does nothing while another purchase is under way. Closing the store does not end it.
    void BuyProduct(const std::string& externalRefCode, float price);
    void CancelToken() { _cts.Cancel(); }

private:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void ShowProducts();

    static inline Ref<StoreManager> _instance;

    std::vector<Ref<StoreItem>> _storeItems;
    CancellationSource _cts;
    Task<> _purchase;
};
