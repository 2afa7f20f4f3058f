/*
 * Turns a scroll view into pages that come to rest one at a time. `OnStart` lays the pages out and
 * stores in `_pagePositions` where the content must be to show them; jumps, glides and the search
 * for the nearest page work from that list. `LerpToPage` sets a target that `OnFrame` approaches,
 * and a drag stops the glide until `OnEndDrag` picks the next target. While the content moves,
 * `SetPageSelection` keeps icons and arrow buttons in step.
 */
#include "Game/Scripts/Util/UI/UIScrollSnapRect.h"

#include <algorithm>

#include "Platform/UI/Button.h"

namespace {

/// A glide that is this near to its page has arrived.
constexpr float ArrivalDistance = 0.5f;

} // namespace

UIScrollSnapRect& UIScrollSnapRect::AddTo(Node& node, ScrollView::Axis axis) {
    ScrollView& view = ScrollView::AddTo(node, axis);
    // Either would carry the content off its page.
    view.inertia = false;
    view.wheelStep = 0;
    // Stretches the content across the paging axis and centres it along that axis, as the offsets
    // in `SetPagePositions` are counted from the middle.
    view.content->SetAnchors(view.horizontal ? Anchor::Bottom : Anchor::Left,
                             view.horizontal ? Anchor::Top : Anchor::Right);
    view.content->SetPivot(Anchor::Center);
    return node.Add<UIScrollSnapRect>();
}

void UIScrollSnapRect::OnStart() {
    const ScrollView& view = View();
    _horizontal = view.horizontal || !view.vertical;
    if (view.horizontal == view.vertical) {
        Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    }

    SetPagePositions();
    SetPage(startingPage);
    InitPageSelection();
    SetPageSelection(_currentPage);
    // Set after the first `SetPageSelection`, so the starting page is marked without a call to
    // `OnPageSelection`.
    _isInitialized = true;

    if (nextButton) {
        Ref(nextButton->Get<Button>())->onClick.Add(this, &UIScrollSnapRect::NextScreen);
    }
    if (prevButton) {
        Ref(prevButton->Get<Button>())->onClick.Add(this, &UIScrollSnapRect::PreviousScreen);
    }
    (keys.IsSet() ? keys : PagingKeys::Along(_horizontal)).Listen(*this, GetNode(), [this](int step) {
        LerpToPage(_currentPage + step);
    });
}

void UIScrollSnapRect::OnFrame() {
    if (!_lerp) {
        return;
    }
    Vec2 position = Lerp(Content().AnchoredPosition(), _lerpTo, Clamp01(decelerationRate * Time::Delta()));
    if (glm::distance(position, _lerpTo) < ArrivalDistance) {
        // A glide by shares only comes closer and closer, so the last bit is closed in one step.
        position = _lerpTo;
        _lerp = false;
        View().StopMovement();
    }
    Content().SetAnchoredPosition(position);
    SetPageSelection(GetNearestPage());
}

void UIScrollSnapRect::SetSelectedPage(int index, bool animate) {
    // Before `OnStart` there are no page positions yet, so the index is left for it to apply.
    if (!_isInitialized) {
        startingPage = index;
    } else if (animate) {
        LerpToPage(index);
    } else {
        SetPage(index);
        SetPageSelection(_currentPage, false);
    }
}

int UIScrollSnapRect::Clamped(int index) const {
    // Needs at least one page, as `std::clamp` is undefined when the upper bound is below the
    // lower; callers check `PageCount` first.
    return std::clamp(index, 0, PageCount() - 1);
}

void UIScrollSnapRect::SetPagePositions() {
    Node& content = Content();
    const Vec2 along = _horizontal ? Vec2(1, 0) : Vec2(0, 1);
    const Vec2 forward = _horizontal ? along : -along;
    const int pageLength = static_cast<int>(glm::dot(GetNode().Size(), along));
    const int totalLength = content.ChildCount() * pageLength;

    _fastSwipeThresholdMaxLimit = pageLength;
    content.SetSizeDelta(along * static_cast<float>(totalLength));
    _pagePositions.clear();
    for (int i = 0; i < content.ChildCount(); ++i) {
        // Three pages of 400 make 1200, so the offsets are 200 - 600 = -400, then 0 and 400, and
        // the content shows them at 400, 0 and -400. Vertical pages run downwards, as `forward` is
        // flipped.
        const int offset = pageLength / 2 - totalLength / 2 + i * pageLength;
        content.Child(i).SetAnchoredPosition(forward * static_cast<float>(offset));
        _pagePositions.push_back(-content.Child(i).AnchoredPosition());
    }
}

void UIScrollSnapRect::SetPage(int index) {
    if (PageCount() > 0) {
        _currentPage = Clamped(index);
        _lerp = false;
        Content().SetAnchoredPosition(_pagePositions[_currentPage]);
    }
}

void UIScrollSnapRect::LerpToPage(int index) {
    if (PageCount() > 0) {
        // Moves on at once, before the glide: two quick calls of `NextScreen` from page 0 head for
        // page 2.
        _currentPage = Clamped(index);
        _lerpTo = _pagePositions[_currentPage];
        _lerp = true;
    }
}

void UIScrollSnapRect::InitPageSelection() {
    if (!unselectedPage || !selectedPage) {
        return;
    }
    if (!pageSelectionIcons || pageSelectionIcons->ChildCount() != PageCount()) {
        Log::Warning("Different count of pages and selection icons - will not show page selection");
        return;
    }
    _showPageSelection = PageCount() > 0;
    for (int i = 0; i < PageCount(); ++i) {
        Node& icon = pageSelectionIcons->Child(i);
        // A missing image still takes its place in the list, so that indexes match the pages;
        // `ShowIcon` skips it.
        if (!_pageSelectionImages.emplace_back(icon.Get<Image>())) {
            Log::Warning("Page selection icon at position {} is missing Image component", i);
        }
        // An icon looks like a way to its page, and is one.
        icon.Add<Button>().onClick.Add(*this, [this, i] { SetSelectedPage(i, true); });
    }
}

void UIScrollSnapRect::SetPageSelection(int index, bool callback) {
    // Glides and drags call this again and again; the comparison lets a page through once per
    // change.
    if (!_showPageSelection || index == _previousPageSelectionIndex) {
        return;
    }
    ShowIcon(_previousPageSelectionIndex, unselectedPage);
    ShowIcon(index, selectedPage);
    _previousPageSelectionIndex = index;

    if (prevButton) {
        prevButton->SetActive(index != 0);
    }
    if (nextButton) {
        nextButton->SetActive(index + 1 != PageCount());
    }
    if (_isInitialized && callback) {
        OnPageSelection(index);
    }
}

void UIScrollSnapRect::ShowIcon(int index, const Sprite& sprite) {
    if (Image* icon = index >= 0 ? _pageSelectionImages[index].Get() : nullptr) {
        icon->sprite = sprite;
        icon->SetNativeSize();
    }
}

int UIScrollSnapRect::GetNearestPage() const {
    const Vec2 position = Content().AnchoredPosition();
    const auto nearest =
        std::ranges::min_element(_pagePositions, {}, [position](Vec2 page) { return glm::distance(page, position); });
    // With no pages `nearest` is the end of the list, so it must not be used.
    return _pagePositions.empty() ? _currentPage : static_cast<int>(nearest - _pagePositions.begin());
}

void UIScrollSnapRect::OnBeginDrag(const PointerEvent&) {
    _lerp = false;
    _dragging = false;
}

void UIScrollSnapRect::OnDrag(const PointerEvent&) {
    if (std::exchange(_dragging, true)) {
        SetPageSelection(GetNearestPage());
    } else {
        // The first move of a drag just notes where and when it began, for `OnEndDrag` to measure
        // from.
        _timeStamp = Time::Real();
        _startPosition = Content().AnchoredPosition();
    }
}

void UIScrollSnapRect::OnEndDrag(const PointerEvent&) {
    const Vec2 moved = Content().AnchoredPosition() - _startPosition;
    // Positive means forward: content moving left, or up when vertical. With pages of 400 and the
    // default limits, 150 forward in 0.2 seconds turns the page. The same 150 in 0.5 seconds goes
    // by the nearest page and falls back, being less than half of 400. A swipe of a full page or
    // more also goes by the nearest.
    const float swipe = _horizontal ? -moved.x : moved.y;
    const bool isFastSwipe = Time::Real() - _timeStamp < fastSwipeThresholdTime &&
                             std::abs(swipe) > static_cast<float>(fastSwipeThresholdDistance) &&
                             std::abs(swipe) < static_cast<float>(_fastSwipeThresholdMaxLimit);
    LerpToPage(isFastSwipe ? _currentPage + (swipe > 0 ? 1 : -1) : GetNearestPage());
    _dragging = false;
}
