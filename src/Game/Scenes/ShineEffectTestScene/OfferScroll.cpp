/*
 * Hands pointer events on to `SnappingPager`, but cuts a drag short when the pointer is no longer
 * over a holder. From then on `_outOfBounds` swallows the drag events, until the drag ends or the
 * pager is disabled.
 */
#include "Game/Scenes/ShineEffectTestScene/OfferScroll.h"

void OfferScroll::OnPointerDown(const PointerEvent& event) {
    Log::Info("OnPointerDown");
    SnappingPager::OnPointerDown(event);
}

void OfferScroll::OnPointerUp(const PointerEvent& event) {
    Log::Info("OnPointerUp");
    SnappingPager::OnPointerUp(event);
}

void OfferScroll::OnBeginDrag(const PointerEvent& event) {
    Log::Info("OnBeginDrag");
    SnappingPager::OnBeginDrag(event);
}

void OfferScroll::OnDrag(const PointerEvent& event) {
    if (_outOfBounds) {
        return;
    }
    // No hit at all counts as outside too.
    if (event.hit && event.hit->Name() == HolderName) {
        SnappingPager::OnDrag(event);
        return;
    }
    _outOfBounds = true;
    Log::Info("OutOfBounds");
    AbortDrag();
    View().OnEndDrag(event);
}

void OfferScroll::OnEndDrag(const PointerEvent& event) {
    Log::Info("OnEndDrag");
    SnappingPager::OnEndDrag(event);
    _outOfBounds = false;
}

void OfferScroll::Arrive() {
    // Compared before the selection is updated, since afterwards both would be equal. Going from
    // panel 1 to 2 reports true.
    onPanelChangedToDirection(SelectedPanel() < CenteredPanel());
    SetSelectedPanel(CenteredPanel());
}

void OfferScroll::OnDisable() {
    SnappingPager::OnDisable();
    _outOfBounds = false;
}
