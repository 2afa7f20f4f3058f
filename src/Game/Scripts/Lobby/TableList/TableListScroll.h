#pragma once

#include "Game/Scripts/Util/UI/SnappingPager.h"

/// The pager of the table list: a ring of panels, so forward is the way that the content moved, not a higher index.
class TableListScroll final : public SnappingPager {
public:
    void OnBeginDrag(const PointerEvent& event) override;

private:
    int ChooseStartingPanel() override;
    void OnSetUp() override;
    void Arrive() override;

    /// Grows as the content moves forward. Unlike the normalised position, it also does for a ring that fits the view.
    float ScrollValue() const { return -Content().AnchoredPosition().x; }

    float _previousScrollValue = 0;
};
