#pragma once

#include <vector>

#include "Game/Scripts/Util/UI/UIScrollSnapRect.h"

class DialogBase;
class LobbyBox;

/// Chooses the lobby. Each page of the vertical pager on its node is a `LobbyBox`, the highest stakes on top; the page
/// that shows is the current lobby, which is joined when the player can afford it.
class LobbyBoxes final : public Component, public DragHandler {
public:
    /// Added to the node before this component, so that it hears each drag first.
    Ref<UIScrollSnapRect> pager;
    /// Decorations, which are away during a drag.
    Ref<Image> boxShadow;
    Ref<Image> lightEffect;
    Ref<Image> colorEffect;
    /// Of `colorEffect`, for each page.
    std::vector<Color> effectColors;
    Ref<DialogBase> tableListManager;

    /// Rebinds the cards and jumps to the current lobby's page.
    void Refresh();
    void NextScreen() { pager->NextScreen(); }
    void PreviousScreen() { pager->PreviousScreen(); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnStart() override;
    void SetPageSelection(int page);
    void JoinIfAffordable();
    void StopFades();

    std::vector<Ref<LobbyBox>> _lobbyBoxes;
    int _selectedPage = -1;
    bool _selectionJoined = false;
};
