#include "Game/Scripts/Lobby/TableList/TableListScroll.h"

void TableListScroll::OnBeginDrag(const PointerEvent& event) {
    SnappingPager::OnBeginDrag(event);
    _previousScrollValue = ScrollValue();
}

int TableListScroll::ChooseStartingPanel() {
    if (startingPanel >= NumberOfPanels()) {
        startingPanel = 0;
    }
    return startingPanel;
}

void TableListScroll::OnSetUp() {
    _previousScrollValue = ScrollValue();
}

void TableListScroll::Arrive() {
    SetSelectedPanel(CenteredPanel());
    // The next change may come from a button, with no drag to mark where it began.
    const float before = std::exchange(_previousScrollValue, ScrollValue());
    onPanelChangedToDirection(ScrollValue() > before);
}
