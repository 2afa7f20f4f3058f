#include "Platform/UI/Canvas.h"

#include <algorithm>
#include <vector>

#include "Platform/Graphics/Painter.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/UI/EventSystem.h"

namespace engine {
namespace {

/// Below this opacity a group counts as faded out.
constexpr float FadedOut = 1.0f / 255;

struct RunningCanvas {
    Ref<Canvas> canvas;
    uint64_t arrival;
};

std::vector<RunningCanvas>& Running() {
    static std::vector<RunningCanvas> running;
    return running;
}

/// From the bottom to the top.
const std::vector<RunningCanvas>& InOrder() {
    std::erase_if(Running(), [](const RunningCanvas& entry) { return !entry.canvas; });
    std::ranges::sort(Running(), {},
                      [](const RunningCanvas& entry) { return std::pair(entry.canvas->order, entry.arrival); });
    return Running();
}

template <class Visit>
void ForEachElement(const Node& node, Visit&& visit) {
    for (const auto& component : node.Components()) {
        if (auto* element = component->IsRunning() ? dynamic_cast<CanvasElement*>(component.get()) : nullptr) {
            visit(*element);
        }
    }
}

CanvasState Modified(CanvasState state, const Node& node) {
    ForEachElement(node, [&](const CanvasElement& element) { element.Modify(state); });
    return state;
}

/// Whether a walk from above enters the child: an inner canvas has its own turn.
bool BelongsToParent(const Node& child) {
    return child.ActiveSelf() && std::ranges::none_of(child.Components(), [](const auto& owned) {
               const Component& component = *owned;
               return component.IsRunning() && typeid(component) == typeid(Canvas);
           });
}

void PaintTree(const Node& node, const CanvasState& state, const std::optional<Rect>& pushedClip, Painter& painter) {
    if (state.opacity < FadedOut || (state.clip && state.clip->IsEmpty())) {
        return;
    }
    const bool narrowsClip = state.clip != pushedClip;
    if (narrowsClip) {
        painter.PushClip(*state.clip);
    }
    ForEachElement(node, [&](CanvasElement& element) {
        painter.SetTransform(node.LocalToWorld());
        element.Paint(painter, state);
    });
    for (const Node* child : node.Children()) {
        if (BelongsToParent(*child)) {
            PaintTree(*child, Modified(state, *child), state.clip, painter);
        }
    }
    if (narrowsClip) {
        painter.PopClip();
    }
}

Node* HitTree(Node& node, const CanvasState& state, Vec2 point) {
    if (state.opacity < FadedOut || !state.blocksPointer || (state.clip && !state.clip->Contains(point))) {
        return nullptr;
    }
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        Node& child = node.Child(i);
        if (Node* hit = BelongsToParent(child) ? HitTree(child, Modified(state, child), point) : nullptr) {
            return hit;
        }
    }
    bool caught = false;
    ForEachElement(node, [&](const CanvasElement& element) { caught = caught || element.Catches(point); });
    return caught ? &node : nullptr;
}

} // namespace

Canvas& Canvas::Create(Node& parent, std::string name, int order) {
    Canvas& canvas = parent.AddChild(std::move(name)).Add<Canvas>(order);
    canvas.GetNode().SetSize(Screen::Size());
    return canvas;
}

void Canvas::PaintAll(Painter& painter) {
    for (const RunningCanvas& entry : InOrder()) {
        const Node& root = entry.canvas->GetNode();
        PaintTree(root, StateOf(root), std::nullopt, painter);
    }
}

Node* Canvas::HitTestAll(Vec2 point) {
    const auto& canvases = InOrder();
    for (auto entry = canvases.rbegin(); entry != canvases.rend(); ++entry) {
        Node& root = entry->canvas->GetNode();
        if (Node* hit = HitTree(root, StateOf(root), point)) {
            return hit;
        }
    }
    return nullptr;
}

CanvasState Canvas::StateOf(const Node& node) {
    return Modified(node.Parent() ? StateOf(*node.Parent()) : CanvasState(), node);
}

void Canvas::OnCreate() {
    const Node* parent = GetNode().Parent();
    if (!parent || !parent->GetInParents<Canvas>()) {
        GetNode().SetSize(Screen::Size());
    }
}

void Canvas::OnEnable() {
    static uint64_t arrivals = 0;
    EventSystem::Start();
    Running().push_back({this, ++arrivals});
}

void Canvas::OnDisable() {
    std::erase_if(Running(), [this](const RunningCanvas& entry) { return entry.canvas == this; });
}

} // namespace engine
