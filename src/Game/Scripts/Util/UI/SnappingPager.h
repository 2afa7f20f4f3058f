#pragma once

#include <vector>

#include "Game/Prelude.h"
#include "Game/Scripts/Util/UI/PagingKeys.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Toggle.h"

/// Sits beside a scroll view and glides one of the content's children, the panels, to the middle of the viewport.
/// Panels that are smaller than the viewport need the view's movement to be unrestricted, or the ends cannot get there.
class SnappingPager : public Component, public DragHandler, public PressHandler {
public:
    enum class MovementType { Fixed, Free };
    enum class MovementAxis { Horizontal, Vertical };
    enum class SizeControl { Manual, Fit };
    enum class SnapTarget { Nearest, Previous, Next };

    /// Lays out and registers the content's children. Call it again whenever they change.
    void Setup();
    /// Logs what is wrong, if anything.
    bool ValidConfig() const;

    /// The index is clamped.
    void GoToPanel(int index);
    void GoToNextPanel() { GoToNeighbour(1); }
    void GoToPreviousPanel() { GoToNeighbour(-1); }
    int GetNearestPanel() const;
    Vec2 GetDisplacementFromCenter(int index) const;

    ScrollView& View() const { return *Ref(GetNode().Get<ScrollView>()); }
    Node& Content() const { return *View().content; }
    Node& Viewport() const { return *View().viewport; }
    int NumberOfPanels() const { return Content().ChildCount(); }
    const std::vector<Ref<Node>>& Panels() const { return _panels; }
    const std::vector<Ref<Toggle>>& Toggles() const { return _toggles; }
    /// The panel that last arrived in the middle.
    int SelectedPanel() const { return _selectedPanel; }
    void SetSelectedPanel(int index) { _selectedPanel = Clamped(index); }
    /// The panel that the content glides to.
    int CenteredPanel() const { return _centeredPanel; }
    void SetCenteredPanel(int index) { _centeredPanel = Clamped(index); }
    Vec2 Velocity() const { return _velocity; }
    /// Flings the content and lets go of the target.
    void SetVelocity(Vec2 velocity);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    MovementType movementType = MovementType::Fixed;
    MovementAxis movementAxis = MovementAxis::Horizontal;
    bool useAutomaticLayout = true;
    /// As a fraction of a panel.
    float automaticLayoutSpacing = 0.25f;
    SizeControl sizeControl = SizeControl::Fit;
    Vec2 size{400, 250};
    Insets automaticLayoutMargins;
    bool useInfiniteScrolling = false;
    /// The gap where the ring closes, as a fraction of a panel.
    float infiniteScrollingSpacing = 0.25f;
    bool useOcclusionCulling = false;
    int startingPanel = 0;
    bool useSwipeGestures = true;
    float minimumSwipeSpeed = 0;
    Ref<Button> previousButton;
    Ref<Button> nextButton;
    /// With one toggle for each panel below it.
    Ref<ToggleGroup> pagination;
    bool useToggleNavigation = true;
    SnapTarget snapTarget = SnapTarget::Next;
    float snapSpeed = 10;
    /// After a release, a target is chosen once the view is no faster than this; -1 chooses at once.
    float thresholdSpeedToSnap = -1;
    bool useHardSnapping = true;
    bool useUnscaledTime = false;
    /// Go to the panel before and after, while the viewport can be reached; unless set, the arrows along the axis.
    PagingKeys keys;

    /// Every frame: each panel with its offset from the centre.
    Event<Node&, float> onTransitionEffects;
    /// During a drag: the nearest panel.
    Event<int> onPanelSelecting;
    /// A target was chosen: the panel that was selected until then.
    Event<int> onPanelSelected;
    /// Every frame in which the selected panel is held in the middle: its index, twice.
    Event<int, int> onPanelCentering;
    /// A new panel arrived: its index and the one before.
    Event<int, int> onPanelCentered;
    /// With each arrival: true for forward.
    Event<bool> onPanelChangedToDirection;

protected:
    /// The panel that `Setup` centres. It is clamped afterwards.
    virtual int ChooseStartingPanel() { return startingPanel; }
    virtual void OnSetUp() {}
    /// The target has come to the middle: makes it the selected panel and reports the direction.
    virtual void Arrive() = 0;

    /// Lets go of the pointer without taking a direction or a speed from it.
    void AbortDrag();
    void OnDisable() override { AbortDrag(); }

private:
    void OnStart() override;
    void OnFrame() override;

    int Axis() const { return movementAxis == MovementAxis::Horizontal ? 0 : 1; }
    bool Moves(int axis) const { return movementType == MovementType::Free || axis == Axis(); }
    int PanelCount() const { return static_cast<int>(_panels.size()); }
    int Clamped(int index) const;
    float FrameTime() const { return useUnscaledTime ? Time::UnscaledDelta() : Time::Delta(); }
    Vec2 PositionThatCenters(int index) const;

    void LayOutPanels();
    void BindControls();
    void AllowMovement();
    void CullPanels();
    void WrapPanels();
    void SelectPanel();
    void GoToNeighbour(int step);
    void SnapToPanel();
    void ReportTransitions();
    void MeasureVelocity();

    std::vector<Ref<Node>> _panels;
    std::vector<Ref<Toggle>> _toggles;
    int _selectedPanel = 0;
    int _centeredPanel = 0;
    /// How far a panel jumps when it wraps round.
    Vec2 _contentSize{0};
    Vec2 _prevAnchoredPosition{0};
    Vec2 _velocity{0};
    /// A unit vector along the movement axis.
    Vec2 _releaseDirection{0, 1};
    float _releaseSpeed = 0;
    bool _isDragging = false;
    bool _isPressing = false;
    bool _isSelected = true;
};
