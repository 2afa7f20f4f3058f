/*
 * After input advances, the dispatcher hit tests the pointer if anything happened and sends hover,
 * then press or drag, then release, then scroll; key strokes follow. Events go to the nearest node
 * upwards with a running handler. The nodes chosen at a press are kept until the release, so the
 * matching calls reach the same node. The functions at the end let other code ask what a press
 * would reach, or click without a pointer.
 */
#include "Platform/UI/EventSystem.h"

#include <algorithm>

#include "Platform/Core/MainLoop.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Input/Input.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/TextInput.h"

namespace engine::EventSystem {
namespace {

template <class Handler>
Handler* AsRunning(Component& component) {
    return component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
bool Handles(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) { return AsRunning<Handler>(*component); });
}

/// The node itself or the nearest one above it with any of these handlers.
template <class... Handlers>
Node* Nearest(Node* node) {
    while (node && !(Handles<Handlers>(*node) || ...)) {
        node = node->Parent();
    }
    return node;
}

// The target is tested before each component, so a null target gets nothing and one that goes null
// midway ends the loop.
template <class Handler>
void Send(const Ref<Node>& target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // By index, because a handler may add components.
    for (size_t i = 0; target && i < target->Components().size(); ++i) {
        if (Handler* handler = AsRunning<Handler>(*target->Components()[i])) {
            MainLoop::Isolate("a pointer handler", [&] { (handler->*method)(event); });
        }
    }
}

/// Follows the one pointer from frame to frame.
class Dispatcher {
public:
    void Step() {
        // Must precede the next line, while the position is still last frame's.
        _event.delta = Input::PointerPosition() - _event.position;
        _event.position = Input::PointerPosition();
        _event.wheel = Input::Wheel();
        _overInterface.reset();

        const bool moved = _event.delta != Vec2(0);
        const bool scrolled = _event.wheel != Vec2(0);
        // Hover is not looked up again either, even if a node moves under a resting pointer.
        if (!moved && !scrolled && !Input::PointerPressed() && !Input::PointerReleased()) {
            return;
        }
        _event.hit = HitTest(_event.position);
        _overInterface = static_cast<bool>(_event.hit);

        Hover();
        // A press and release within one frame are both handled, in that order.
        if (Input::PointerPressed()) {
            Press();
        } else if (moved) {
            Drag();
        }
        if (Input::PointerReleased()) {
            Release();
        }
        if (scrolled) {
            Send(Nearest<ScrollHandler>(_event.hit.Get()), &ScrollHandler::OnScroll, _event);
        }
    }

    /// A resting pointer is only tested when somebody asks.
    bool IsOverInterface() {
        if (!_overInterface) {
            _overInterface = HitTest(Input::PointerPosition()) != nullptr;
        }
        return *_overInterface;
    }

private:
    void Hover() {
        const Ref<Node> hovered = Nearest<HoverHandler>(_event.hit.Get());
        // Moving between two children of one hover handler finds the same node and sends nothing.
        // Over nothing, the new node is null and only the exit goes out.
        if (hovered != _hovered) {
            Send(std::exchange(_hovered, hovered), &HoverHandler::OnPointerExit, _event);
            Send(hovered, &HoverHandler::OnPointerEnter, _event);
        }
    }

    void Press() {
        Node* hit = _event.hit.Get();
        _event.pressPosition = _event.position;
        // A node with only a click handler counts too, which keeps the down from a press handler
        // further up. The three nodes may differ: for a button in a scrolling list, the first two
        // can be the button and the third the list.
        _pressed = Nearest<PressHandler, ClickHandler>(hit);
        _clickable = Nearest<ClickHandler>(hit);
        _dragged = Nearest<DragHandler>(hit);

        // Pressing anything but the focused input ends its edit before the new node hears of the
        // press.
        if (TextInput* input = TextInput::Focused(); input && _pressed != &input->GetNode()) {
            MainLoop::Isolate("the end of an edit", [input] { input->Blur(); });
        }
        Send(_pressed, &PressHandler::OnPointerDown, _event);
        Send(_dragged, &DragHandler::OnPotentialDrag, _event);
    }

    void Drag() {
        // With a threshold of 10, a move of (6, 8) is exactly 10 long and begins the drag; (6, 7),
        // about 9.2, does not.
        if (_dragged && !_dragging && glm::distance(_event.position, _event.pressPosition) >= DragThreshold) {
            _dragging = true;
            _clickable = nullptr;
            Send(_dragged, &DragHandler::OnBeginDrag, _event);
            // A node that is both pressed and dragged keeps its up until the release.
            if (_pressed != _dragged) {
                Send(std::exchange(_pressed, nullptr), &PressHandler::OnPointerUp, _event);
            }
        }
        if (_dragging) {
            Send(_dragged, &DragHandler::OnDrag, _event);
        }
    }

    void Release() {
        // A drag begun since the press has already emptied this, so its release sends no click.
        const Ref<Node> clickable = std::exchange(_clickable, nullptr);
        const Ref<Node> dragged = std::exchange(_dragged, nullptr);
        Send(std::exchange(_pressed, nullptr), &PressHandler::OnPointerUp, _event);
        if (clickable && (clickable == Nearest<ClickHandler>(_event.hit.Get()) || SlippedAway(*clickable))) {
            Send(clickable, &ClickHandler::OnPointerClick, _event);
        }
        if (std::exchange(_dragging, false)) {
            Send(dragged, &DragHandler::OnEndDrag, _event);
        }
    }

    /// A button that shrinks while it is held must not lose a press at its edge. One that is covered meanwhile does.
    bool SlippedAway(const Node& pressed) const {
        return glm::distance(_event.position, _event.pressPosition) < DragThreshold &&
               !pressed.WorldRect().Contains(_event.position) && Reaches(pressed.WorldRect().Center(), pressed);
    }

    PointerEvent _event;
    // Empty until a hit test has run in this frame.
    std::optional<bool> _overInterface;
    Ref<Node> _hovered;
    Ref<Node> _pressed;
    Ref<Node> _clickable;
    // Held from press to release even if no drag begins; the flag below tells whether one has.
    Ref<Node> _dragged;
    bool _dragging = false;
};

Dispatcher& TheDispatcher() {
    static Dispatcher dispatcher;
    return dispatcher;
}

void SendKeys() {
    for (const KeyStroke& stroke : Input::KeyStrokes()) {
        // Focus is read anew for each stroke, as the one before may have moved it.
        if (TextInput* input = TextInput::Focused()) {
            MainLoop::Isolate("a text input", [&] { input->Handle(stroke); });
        } else {
            MainLoop::Isolate("a key", [&] { OnKey()(stroke); });
        }
    }
}

} // namespace

void Start() {
    static bool started = false;
    if (std::exchange(started, true)) {
        return;
    }
    Input::OnAdvanced().Add(nullptr, [] {
        TheDispatcher().Step();
        SendKeys();
    });
    MainLoop::On(MainLoop::Phase::Shutdown).Add(nullptr, [] { TheDispatcher() = {}; });
}

Event<const KeyStroke&>& OnKey() {
    [[clang::no_destroy]] static Event<const KeyStroke&> event;
    return event;
}

// Only this node's own click handlers are called: the click does not rise to a parent, and no down
// or up is sent.
void Click(Node& node, Vec2 point) {
    PointerEvent event;
    event.position = event.pressPosition = point;
    event.hit = HitTest(point);
    Send(Ref(&node), &ClickHandler::OnPointerClick, event);
}

bool IsPointerOverInterface() {
    return TheDispatcher().IsOverInterface();
}

Node* HitTest(Vec2 point) {
    // The origin is the middle of the screen: at 800 by 600, x runs from -400 to 400.
    const Vec2 half = Screen::Size() / 2.0f;
    return Rect{-half, half}.Contains(point) ? Canvas::HitTestAll(point) : nullptr;
}

bool Reaches(Vec2 point, const Node& node) {
    Node* hit = HitTest(point);
    if (!hit || !node.ActiveInHierarchy()) {
        return false;
    }
    if (hit->IsWithin(node)) {
        return true;
    }
    // A label in a button is also reached through the button's background, because both lead up to
    // the same control.
    const Node* control = Nearest<PressHandler, ClickHandler>(hit);
    return control && control == Nearest<PressHandler, ClickHandler>(node.Parent());
}

std::optional<Vec2> FindPressPoint(const Node& node) {
    // With the middle first in both loops, the centre is tried before the 24 other points. They
    // are taken in local space and then transformed, so they follow the node's rotation.
    constexpr float Fractions[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    const Rect rect = node.LocalRect();
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            const Vec2 point(node.TransformPoint(Vec3(rect.min + rect.Size() * Vec2(x, y), 0)));
            if (Reaches(point, node)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

} // namespace engine::EventSystem
