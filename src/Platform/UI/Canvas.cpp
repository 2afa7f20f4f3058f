/*
 * Paints the canvases and finds the node under the pointer, from one list of running canvases that
 * `OnEnable` and `OnDisable` keep and `InOrder` sorts. Painting goes bottom to top through a
 * cached flat walk; hit testing goes top to bottom through the live tree. Both carry a
 * `CanvasState` downwards, letting running elements modify a copy before their node's turn, and
 * both leave a running inner canvas to its own entry in the list.
 */
#include "Platform/UI/Canvas.h"

#include <algorithm>
#include <span>
#include <typeinfo>
#include <utility>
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
    // Dead references go first, because the sort reads through them.
    std::erase_if(Running(), [](const RunningCanvas& entry) { return !entry.canvas; });
    // Sorted at every call, as `order` can be changed at will. Order 0 with arrival 5 comes before
    // order 1 with arrival 2.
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

/// The trees under the canvases as painting walks them, kept while the trees keep their shape, so that a frame
/// spends nothing on finding the elements: for each node, its elements and where its part of the walk ends.
class PaintWalk {
public:
    void Paint(const Node& root, Painter& painter) {
        // The lists hold raw pointers and indices into one another, so a new shape version
        // discards all four together. The walk relies on that version changing whenever a node, a
        // component or an active flag does.
        if (std::exchange(_shape, Node::ShapeVersion()) != Node::ShapeVersion()) {
            _steps.clear();
            _elements.clear();
            _roots.clear();
            _above.clear();
        }
        const auto known = std::ranges::find(_roots, &root, &Root::node);
        const Root& walk = known != _roots.end() ? *known : Add(root);
        CanvasState state;
        for (const CanvasElement* element :
             std::span(_above).subspan(walk.firstAbove, walk.endAbove - walk.firstAbove)) {
            // Building the walk doesn't filter out elements that aren't running, so this is
            // checked at each paint.
            if (element->IsRunning()) {
                element->Modify(state);
            }
        }
        PaintFrom(walk.step, state, std::nullopt, painter);
    }

private:
    struct Step {
        const Node* node;
        /// Takes the node out of its parent's walk while it runs: an inner canvas has its own turn.
        const Canvas* canvas;
        uint32_t firstElement;
        uint32_t endElement;
        /// The step after the node's part.
        uint32_t end;
    };
    struct Root {
        const Node* node;
        uint32_t step;
        /// The elements at and above the root, from the top down, which make what its tree inherits.
        uint32_t firstAbove;
        uint32_t endAbove;
    };

    const Root& Add(const Node& root) {
        Root& added =
            _roots.emplace_back(&root, static_cast<uint32_t>(_steps.size()), static_cast<uint32_t>(_above.size()), 0);
        const auto first = static_cast<ptrdiff_t>(_above.size());
        for (const Node* node = &root; node; node = node->Parent()) {
            const auto components = node->Components();
            // Collected from the root upwards with components backwards, then reversed: root
            // elements A, B under a parent's P go in as B, A, P and come out as P, A, B.
            for (auto component = components.rbegin(); component != components.rend(); ++component) {
                if (auto* element = dynamic_cast<const CanvasElement*>(component->get())) {
                    _above.push_back(element);
                }
            }
        }
        std::reverse(_above.begin() + first, _above.end());
        added.endAbove = static_cast<uint32_t>(_above.size());
        AddTree(root);
        return added;
    }

    void AddTree(const Node& node) {
        // An index, because adding the children may move the vector's storage.
        const auto index = _steps.size();
        Step step{&node, nullptr, static_cast<uint32_t>(_elements.size()), 0, 0};
        for (const auto& component : node.Components()) {
            if (auto* element = dynamic_cast<CanvasElement*>(component.get())) {
                _elements.push_back(element);
                if (typeid(*element) == typeid(Canvas)) {
                    step.canvas = static_cast<const Canvas*>(element);
                }
            }
        }
        step.endElement = static_cast<uint32_t>(_elements.size());
        _steps.push_back(step);
        for (const Node* child : node.Children()) {
            if (child->ActiveSelf()) {
                AddTree(*child);
            }
        }
        // With children A, holding one child, and B, the steps are root 0, A 1, its child 2 and B
        // 3; A ends at 3, B and the root at 4.
        _steps[index].end = static_cast<uint32_t>(_steps.size());
    }

    std::span<CanvasElement* const> ElementsOf(const Step& step) const {
        return std::span(_elements).subspan(step.firstElement, step.endElement - step.firstElement);
    }

    CanvasState Modified(CanvasState state, uint32_t index) const {
        for (const CanvasElement* element : ElementsOf(_steps[index])) {
            if (element->IsRunning()) {
                element->Modify(state);
            }
        }
        return state;
    }

    // `state` already includes this node's own modifiers, and `pushedClip` is the clip the parent
    // left on the painter.
    void PaintFrom(uint32_t index, const CanvasState& state, const std::optional<Rect>& pushedClip,
                   Painter& painter) const {
        // Leaves before anything is pushed, which keeps the clips paired, and drops the whole
        // subtree.
        if (state.opacity < FadedOut || (state.clip && state.clip->IsEmpty())) {
            return;
        }
        const bool narrowsClip = state.clip != pushedClip;
        if (narrowsClip) {
            painter.PushClip(*state.clip);
        }
        const Step& step = _steps[index];
        for (CanvasElement* element : ElementsOf(step)) {
            if (element->IsRunning()) {
                // Set again for each element, since the one before may have left another
                // transform.
                painter.SetTransform(step.node->LocalToWorld());
                element->Paint(painter, state);
            }
        }
        // Jumping to `end` visits direct children and steps over whole subtrees, including that of
        // a running inner canvas.
        for (uint32_t child = index + 1; child < step.end; child = _steps[child].end) {
            if (const Canvas* inner = _steps[child].canvas; !inner || !inner->IsRunning()) {
                PaintFrom(child, Modified(state, child), state.clip, painter);
            }
        }
        if (narrowsClip) {
            painter.PopClip();
        }
    }

    uint64_t _shape = 0;
    std::vector<Step> _steps;
    std::vector<CanvasElement*> _elements;
    std::vector<Root> _roots;
    std::vector<const CanvasElement*> _above;
};

Node* HitTree(Node& node, const CanvasState& state, Vec2 point) {
    if (state.opacity < FadedOut || !state.blocksPointer || (state.clip && !state.clip->Contains(point))) {
        return nullptr;
    }
    // Backwards, and children before the node itself: the reverse of painting, so whatever is
    // drawn last is found first.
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
    // `OnCreate` doesn't size a canvas that lies inside another, so this covers those too.
    canvas.GetNode().SetSize(Screen::Size());
    return canvas;
}

void Canvas::PaintAll(Painter& painter) {
    [[clang::no_destroy]] static PaintWalk walk;
    // Painting must not enable or disable a canvas, which would alter the list during the loop.
    for (const RunningCanvas& entry : InOrder()) {
        walk.Paint(entry.canvas->GetNode(), painter);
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
    // Recurses to the top first, so modifiers apply from the outermost node down to this one.
    return Modified(node.Parent() ? StateOf(*node.Parent()) : CanvasState(), node);
}

void Canvas::OnCreate() {
    const Node* parent = GetNode().Parent();
    // Asks from the parent upwards, so that this canvas doesn't find itself.
    if (!parent || !parent->GetInParents<Canvas>()) {
        GetNode().SetSize(Screen::Size());
    }
}

void Canvas::OnEnable() {
    static uint64_t arrivals = 0;
    EventSystem::Start();
    // The count grows with each enable, so a canvas disabled and enabled again comes to lie on top
    // of its equals.
    Running().push_back({this, ++arrivals});
}

void Canvas::OnDisable() {
    std::erase_if(Running(), [this](const RunningCanvas& entry) { return entry.canvas == this; });
}

} // namespace engine
