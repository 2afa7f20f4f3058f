#pragma once

#include <vector>

#include "Game/Prelude.h"
#include "Game/Scripts/Util/UI/PagingKeys.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ScrollView.h"

/// Pages the scroll view on its node: each child of the content is one page, as large as the view.
class UIScrollSnapRect final : public Component, public DragHandler {
public:
    /// Makes the node a paged scroll view. Pages go under `Content()`, anchored at its centre.
    static UIScrollSnapRect& AddTo(Node& node, ScrollView::Axis axis = ScrollView::Axis::Horizontal);

    Node& Content() const { return *View().content; }

    /// The page that shows, or that a glide is heading for.
    int CurrentPage() const { return _currentPage; }
    /// A jump does not call `OnPageSelection`; a glide calls it for every page that it passes.
    void SetSelectedPage(int index, bool animate = false);
    void NextScreen() { LerpToPage(_currentPage + 1); }
    void PreviousScreen() { LerpToPage(_currentPage - 1); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    int startingPage = 0;
    /// A swipe that is quicker and longer than these turns the page even when it stops short of halfway.
    float fastSwipeThresholdTime = 0.3f;
    int fastSwipeThresholdDistance = 100;
    float decelerationRate = 10;
    /// Optional nodes with a button.
    Ref<Node> prevButton;
    Ref<Node> nextButton;
    Sprite unselectedPage;
    Sprite selectedPage;
    /// One child with an image for each page. Without these icons no page is marked or reported.
    Ref<Node> pageSelectionIcons;

    Callback<int> OnPageSelection;
    /// Glide a page back and on, while the view can be reached; unless set, the arrows along its axis.
    PagingKeys keys;

private:
    void OnStart() override;
    void OnFrame() override;

    ScrollView& View() const { return *Ref(GetNode().Get<ScrollView>()); }
    int PageCount() const { return static_cast<int>(_pagePositions.size()); }
    int Clamped(int index) const;
    void SetPagePositions();
    void SetPage(int index);
    void LerpToPage(int index);
    void InitPageSelection();
    void SetPageSelection(int index, bool callback = true);
    void ShowIcon(int index, const Sprite& sprite);
    int GetNearestPage() const;

    int _fastSwipeThresholdMaxLimit = 0;
    bool _horizontal = true;
    int _currentPage = 0;
    bool _lerp = false;
    Vec2 _lerpTo{0};
    /// For each page, the content's position that shows it.
    std::vector<Vec2> _pagePositions;
    bool _dragging = false;
    double _timeStamp = 0;
    Vec2 _startPosition{0};
    bool _showPageSelection = false;
    int _previousPageSelectionIndex = -1;
    std::vector<Ref<Image>> _pageSelectionImages;
    bool _isInitialized = false;
};
