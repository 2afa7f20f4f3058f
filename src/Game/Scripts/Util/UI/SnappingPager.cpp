/*
 * Glides a scroll view's content until a chosen panel sits in the middle, and keeps it there.
 * `Setup` records the panels, places them and binds the controls. After that `OnFrame` either
 * moves the content towards `_centeredPanel` or, once a drag or a throw has cleared `_isSelected`,
 * picks a new target when the view is slow enough. Buttons, toggles, keys and drags meet in
 * `GoToPanel`, which sets the target and leaves the moving to `SnapToPanel` in later frames.
 * `_selectedPanel` stays at the old panel until the glide arrives.
 */
#include "Game/Scripts/Util/UI/SnappingPager.h"

#include <algorithm>
#include <stdexcept>

namespace {

/// A target has arrived when it is within this fraction of the viewport's width from the centre.
constexpr float ArrivalFraction = 0.1f;

// Goes depth first, so the toggles come out in the order of the hierarchy, which pairs toggle i
// with panel i. A child that is switched off is skipped with everything below it.
void CollectToggles(const Node& node, std::vector<Ref<Toggle>>& toggles) {
    if (auto* toggle = node.Get<Toggle>()) {
        toggles.emplace_back(toggle);
    }
    for (const Node* child : node.Children()) {
        if (child->ActiveSelf()) {
            CollectToggles(*child, toggles);
        }
    }
}

Vec2 Along(int axis, float length) {
    return axis == 0 ? Vec2(length, 0) : Vec2(0, length);
}

} // namespace

void SnappingPager::OnStart() {
    const bool horizontal = movementAxis == MovementAxis::Horizontal;
    (keys.IsSet() ? keys : PagingKeys::Along(horizontal)).Listen(*this, Viewport(), [this](int step) {
        GoToNeighbour(step);
    });
    if (!ValidConfig()) {
        throw std::invalid_argument("Invalid configuration.");
    }
    Setup();
}

bool SnappingPager::ValidConfig() const {
    const int toggles = pagination ? pagination->GetNode().ChildCount() : NumberOfPanels();
    if (toggles != NumberOfPanels()) {
        Log::Error("<b>[Slidewise]</b> The number of Toggles should be equivalent to the number of Panels. There are "
                   "currently {} Toggles and {} Panels. If you are adding Panels dynamically during runtime, please "
                   "update your pagination to reflect the number of Panels you will have before adding.",
                   toggles, NumberOfPanels());
    }
    if (snapSpeed < 0) {
        Log::Error("<b>[Slidewise]</b> Snapping speed cannot be negative.");
    }
    return toggles == NumberOfPanels() && snapSpeed >= 0;
}

void SnappingPager::Setup() {
    Node& content = Content();
    _panels.assign(content.Children().begin(), content.Children().end());
    // Without panels no control is bound and `OnSetUp` is not called; `OnFrame` and `GoToPanel`
    // return early as well.
    if (_panels.empty()) {
        return;
    }
    AllowMovement();
    // The wheel would only tug at the glide.
    View().wheelStep = 0;
    if (sizeControl == SizeControl::Fit) {
        size = Viewport().Size();
    }
    if (movementType == MovementType::Free) {
        useOcclusionCulling = useInfiniteScrolling = useAutomaticLayout = false;
    }
    if (useAutomaticLayout) {
        LayOutPanels();
    }

    // Before wrapping and culling, which both go by what is in the middle.
    _centeredPanel = _selectedPanel = Clamped(ChooseStartingPanel());
    // Recording the new position here keeps `MeasureVelocity` from taking the placement for
    // movement.
    _prevAnchoredPosition = PositionThatCenters(_centeredPanel);
    content.SetAnchoredPosition(_prevAnchoredPosition);

    if (useInfiniteScrolling) {
        View().movement = ScrollView::Movement::Unrestricted;
        // With three panels 400 wide and both spacings at 0.25, the content is 1400 long and the
        // gap adds 100. The ring of 1500 is then three pitches of 500, so the joint is as wide as
        // the other gaps.
        _contentSize = content.Size() + size * infiniteScrollingSpacing;
        WrapPanels();
    }
    if (useOcclusionCulling) {
        CullPanels();
    }
    BindControls();
    OnSetUp();
}

void SnappingPager::LayOutPanels() {
    const int axis = Axis();
    const Insets& margins = automaticLayoutMargins;
    const Vec2 anchor = axis == 0 ? Anchor::Left : Anchor::Bottom;
    const Vec2 lopsidedness(margins.right - margins.left, margins.top - margins.bottom);
    const float pitch = (1 + automaticLayoutSpacing) * size[axis];

    // Centres lie one pitch apart: 200, 700, 1200 for a size of 400 and a spacing of 0.25. The
    // margins shrink the panel, and the shifted pivot moves it away from the larger one. The floor
    // of 1 keeps a zero `size` from dividing by zero.
    for (int i = 0; i < PanelCount(); ++i) {
        _panels[i]
            ->SetAnchors(anchor, anchor)
            .SetPivot(Anchor::Center + lopsidedness / (2.0f * glm::max(size, Vec2(1))))
            .SetSizeDelta(size - Vec2(margins.left + margins.right, margins.top + margins.bottom))
            .SetAnchoredPosition(Along(axis, size[axis] / 2 + pitch * static_cast<float>(i)));
    }
    const Vec2 contentSize = size + Along(axis, pitch * static_cast<float>(PanelCount() - 1));
    Content().SetAnchors(anchor, anchor).SetPivot(anchor).SetSizeDelta(contentSize);
}

void SnappingPager::BindControls() {
    for (const auto& [button, step] : {std::pair(previousButton, -1), std::pair(nextButton, 1)}) {
        if (button) {
            // Removed first, so that a second `Setup` does not leave two handlers on one button.
            button->onClick.Remove(this);
            button->onClick.Add(this, [this, step] { GoToNeighbour(step); });
        }
    }

    _toggles.clear();
    if (pagination) {
        CollectToggles(pagination->GetNode(), _toggles);
    }
    for (int i = 0; i < std::ssize(_toggles); ++i) {
        Toggle& toggle = *_toggles[i];
        if (i == _centeredPanel) {
            toggle.SetIsOnWithoutNotify(true);
        }
        toggle.onValueChanged.Remove(this);
        toggle.onValueChanged.Add(this, [this, i](bool on) {
            if (on && useToggleNavigation) {
                GoToPanel(i);
            }
        });
    }
}

void SnappingPager::OnFrame() {
    if (_panels.empty() || NumberOfPanels() == 0) {
        return;
    }
    const bool moving = _velocity != Vec2(0);
    if (useOcclusionCulling && moving) {
        CullPanels();
    }
    if (_isSelected) {
        if (!useSwipeGestures || !(_isPressing || _isDragging)) {
            SnapToPanel();
        }
    } else if (!_isDragging && (thresholdSpeedToSnap == -1 || glm::length(View().velocity) <= thresholdSpeedToSnap)) {
        SelectPanel();
    }
    if (useInfiniteScrolling && moving) {
        WrapPanels();
    }
    ReportTransitions();
    if (useSwipeGestures) {
        AllowMovement();
    } else {
        View().horizontal = View().vertical = !_isDragging;
    }
    // Comes last so that the speed covers this frame's glide. `WrapPanels` moves panels and not
    // the content, so its jumps do not count as speed.
    MeasureVelocity();
}

void SnappingPager::AllowMovement() {
    View().horizontal = Moves(0);
    View().vertical = Moves(1);
}

void SnappingPager::CullPanels() {
    const int axis = Axis();
    // With viewport and panels both 400 wide the reach is 600: neighbours at 500 stay active,
    // panels at 1000 do not. A panel comes into view at 400, so it is switched on before that.
    const float reach = Viewport().Size()[axis] / 2 + size[axis];
    for (int i = 0; i < PanelCount(); ++i) {
        _panels[i]->SetActive(std::abs(GetDisplacementFromCenter(i)[axis]) <= reach);
    }
}

void SnappingPager::WrapPanels() {
    const int axis = Axis();
    // Half the whole ring, closing gap included: a panel that has jumped is then never due to jump back.
    const float reach = _contentSize[axis] / 2;
    for (int i = 0; i < PanelCount(); ++i) {
        const float offset = GetDisplacementFromCenter(i)[axis];
        // In a ring of 1500 the reach is 750: a panel at -1000 moves by 1500 to 500, ready to come
        // in from the other side.
        if (std::abs(offset) > reach) {
            const Vec2 jump = Along(axis, std::copysign(_contentSize[axis], offset));
            _panels[i]->SetAnchoredPosition(_panels[i]->AnchoredPosition() - jump);
        }
    }
}

void SnappingPager::ReportTransitions() {
    for (int i = 0; i < PanelCount(); ++i) {
        const Vec2 offset = GetDisplacementFromCenter(i);
        onTransitionEffects(*_panels[i], movementType == MovementType::Free ? glm::length(offset) : offset[Axis()]);
    }
}

void SnappingPager::MeasureVelocity() {
    const Vec2 position = Content().AnchoredPosition();
    // A frame of no length counts as standing still, which avoids a division by zero.
    _velocity = FrameTime() > 0 ? (position - _prevAnchoredPosition) / FrameTime() : Vec2(0);
    _prevAnchoredPosition = position;
}

void SnappingPager::SetVelocity(Vec2 velocity) {
    _velocity = View().velocity = velocity;
    _isSelected = false;
}

int SnappingPager::Clamped(int index) const {
    // In this order an empty list gives 0, where `std::clamp` would be undefined with its upper
    // bound below the lower.
    return std::max(std::min(index, PanelCount() - 1), 0);
}

Vec2 SnappingPager::PositionThatCenters(int index) const {
    // Needs a valid index, and content anchored at the start of the axes it moves along, as
    // `LayOutPanels` leaves it. In a viewport of 400, the panel at 700 needs the content at 200 -
    // 700 = -500.
    return Viewport().Size() / 2.0f * Vec2(Moves(0), Moves(1)) - _panels[index]->AnchoredPosition();
}

Vec2 SnappingPager::GetDisplacementFromCenter(int index) const {
    if (_panels.empty()) {
        return Vec2(0);
    }
    const Node& content = Content();
    const Vec2 center = Viewport().Size() * (Anchor::Center - content.AnchorMin());
    return _panels[Clamped(index)]->AnchoredPosition() + content.AnchoredPosition() - center;
}

int SnappingPager::GetNearestPanel() const {
    int nearest = 0;
    for (int i = 1; i < PanelCount(); ++i) {
        if (glm::length(GetDisplacementFromCenter(i)) < glm::length(GetDisplacementFromCenter(nearest))) {
            nearest = i;
        }
    }
    return nearest;
}

void SnappingPager::SelectPanel() {
    const int nearest = GetNearestPanel();
    // Positive when the nearest panel is already off centre the way that it was flung.
    const float lead = glm::dot(GetDisplacementFromCenter(nearest), _releaseDirection);
    // Content thrown towards the negative side brings up higher indexes, hence the opposite sign.
    // If panel 2 is nearest at -100 in such a throw, `lead` is 100: it is already leaving, so
    // `Next` goes on to 3. At +100 it is still coming in and is itself the target.
    const int flingStep = _releaseDirection[Axis()] > 0 ? -1 : 1;
    const bool flung = _releaseSpeed > minimumSwipeSpeed;

    if (flung && snapTarget == SnapTarget::Next && lead > 0) {
        GoToNeighbour(flingStep);
    } else if (flung && snapTarget == SnapTarget::Previous && lead < 0) {
        GoToNeighbour(-flingStep);
    } else {
        GoToPanel(nearest);
    }
}

void SnappingPager::GoToNeighbour(int step) {
    // Counts from the panel now nearest the middle, not from `_centeredPanel`: a second press
    // before the glide is halfway picks the same neighbour again. When wrapping, adding the count
    // first keeps the remainder from going negative: (-1 + 5) % 5 = 4.
    const int neighbour = GetNearestPanel() + step;
    GoToPanel(useInfiniteScrolling && !_panels.empty() ? (neighbour + PanelCount()) % PanelCount() : neighbour);
}

void SnappingPager::GoToPanel(int index) {
    if (_panels.empty()) {
        return;
    }
    _centeredPanel = Clamped(index);
    _isSelected = true;
    onPanelSelected(_selectedPanel);
    if (_centeredPanel < std::ssize(_toggles)) {
        // This can come back into `GoToPanel` through the handler from `BindControls`, with the
        // same index; the target is already set by then.
        _toggles[_centeredPanel]->SetIsOn(true);
    }
    if (useHardSnapping) {
        // The view's own momentum would work against the glide; `OnBeginDrag` turns it on again.
        View().inertia = false;
    }
}

void SnappingPager::SnapToPanel() {
    Node& content = Content();
    const Vec2 wanted = PositionThatCenters(_centeredPanel);
    // Covers a share of what is left: a sixth per frame at 60 frames a second and a speed of 10.
    // The clamp stops a long frame from overshooting.
    content.SetAnchoredPosition(Lerp(content.AnchoredPosition(), wanted, Clamp01(FrameTime() * snapSpeed)));

    if (_selectedPanel == _centeredPanel) {
        onPanelCentering(_selectedPanel, _selectedPanel);
    } else if (glm::length(GetDisplacementFromCenter(_centeredPanel)) < Viewport().Size().x * ArrivalFraction) {
        // Called before `Arrive`, while `_selectedPanel` still names the old panel. `Arrive` has
        // to make the two indexes equal, or this would fire again in the next frame.
        onPanelCentered(_centeredPanel, _selectedPanel);
        Arrive();
    }
}

void SnappingPager::OnPointerDown(const PointerEvent&) {
    _isPressing = true;
}

void SnappingPager::OnPointerUp(const PointerEvent&) {
    _isPressing = false;
}

void SnappingPager::OnBeginDrag(const PointerEvent&) {
    if (useHardSnapping) {
        View().inertia = true;
    }
    _isSelected = false;
    _isDragging = true;
}

void SnappingPager::OnDrag(const PointerEvent&) {
    if (_isDragging) {
        onPanelSelecting(GetNearestPanel());
    }
}

void SnappingPager::OnEndDrag(const PointerEvent&) {
    _isDragging = false;
    // Kept for `SelectPanel`, which may run many frames later if it waits for the view to slow
    // down.
    _releaseDirection = Along(Axis(), _velocity[Axis()] > 0 ? 1 : -1);
    _releaseSpeed = glm::length(_velocity);
}

void SnappingPager::AbortDrag() {
    _isDragging = false;
    _isPressing = false;
}
