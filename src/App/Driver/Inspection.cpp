/*
 * Answers questions about the running game from its live node tree: what is active, where it lies
 * on the screen, what it says and where a press would reach it. The queries that take a node split
 * on whether it sits under a Canvas. Interface nodes already have their rectangle in screen units,
 * while world nodes are projected through the main camera and so have no rectangle without one.
 * Nothing is remembered between calls, so each answer holds for the moment of asking.
 */
#include "App/Driver/Inspection.h"

#include <limits>

#include "Game/Scripts/StateMachine/DialogBase.h"
#include "Game/Scripts/StateMachine/StateMachine.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/Physics.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/Graphics/WorldText.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Label.h"

namespace inspect {
namespace {

/// Samples along each side of an object, when looking for a part of it that nothing covers.
constexpr int Samples = 24;

// Screen units have their origin in the middle: a screen of 800 by 600 runs from (-400, -300) to
// (400, 300).
Rect WholeScreen() {
    return {Screen::Size() * -0.5f, Screen::Size() * 0.5f};
}

// Visits each parent before its children. An inactive child is skipped with its whole subtree, and
// `parent` itself is not visited.
void VisitActive(const Node& parent, const std::function<void(Node&)>& visit) {
    for (Node* child : parent.Children()) {
        if (child->ActiveSelf()) {
            visit(*child);
            VisitActive(*child, visit);
        }
    }
}

// Matches from the last name backwards, one parent for each slash: "Panel/Close" needs a node
// "Close" whose parent is "Panel". Whole names are compared, so "Close" does not match
// "CloseButton". Running out of parents before names is a mismatch.
bool PathEndsWith(const Node* node, std::string_view end) {
    const size_t slash = end.rfind('/');
    if (!node || node->Name() != end.substr(slash + 1)) {
        // Without a slash `rfind` gives npos, and npos + 1 wraps to 0, so the comparison above
        // takes the whole text.
        return false;
    }
    return slash == std::string_view::npos || PathEndsWith(node->Parent(), end.substr(0, slash));
}

// Takes the box in the node's own space and returns the upright screen rectangle around its eight
// projected corners, so a turned object gets a larger rectangle than its outline.
Rect Project(const Camera& camera, const Node& node, Vec3 centre, Vec3 size) {
    constexpr float Far = std::numeric_limits<float>::max();
    // Starts inside out, so that the first corner sets both ends.
    Rect box{Vec2(Far), Vec2(-Far)};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose the sides: 5 is binary 101 and gives (0.5, -0.5, 0.5).
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f;
        const Vec2 point = camera.WorldToScreen(node.TransformPoint(centre + side * size));
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

// Needs a main camera, which PressPointOf checks first. Only the collider's own layer is searched,
// so colliders on other layers do not block the ray, but any interface hit at the point does.
bool RayReaches(Vec2 point, const BoxCollider& collider) {
    const auto hit =
        Physics::Raycast(Camera::Main()->ScreenPointToRay(point), Physics::Unlimited, MaskOf(collider.layer));
    return hit && hit->collider == &collider && !EventSystem::HitTest(point);
}

/// Of the points that reach the collider, the one nearest to their middle.
std::optional<Vec2> WorldPressPoint(const BoxCollider& collider, const Rect& box) {
    std::vector<Vec2> reaching;
    Vec2 sum{0};
    for (int i = 0; i < Samples * Samples && !box.IsEmpty(); ++i) {
        // Samples the middles of a grid of cells: i = 25 is column 1, row 1, which lies 1.5 / 24 =
        // 0.0625 of the way along each side.
        const Vec2 point = box.min + box.Size() * (Vec2(i % Samples, i / Samples) + 0.5f) / float(Samples);
        if (RayReaches(point, collider)) {
            reaching.push_back(point);
            sum += point;
        }
    }
    if (reaching.empty()) {
        return std::nullopt;
    }
    const Vec2 middle = sum / static_cast<float>(reaching.size());
    // The middle itself may be covered, as when only a ring around a button is free, so a point
    // that was tested is returned instead.
    return std::ranges::min(reaching, {}, [middle](Vec2 point) { return glm::distance(point, middle); });
}

} // namespace

std::string StateName() {
    const auto* machine = Scenes::Find<StateMachine>();
    return machine && machine->CurrentStateBase ? machine->CurrentStateBase->TypeName() : "";
}

std::vector<std::string> DialogNames() {
    std::vector<std::string> names;
    for (const auto& dialog : DialogBase::Dialogs) {
        names.push_back(dialog->TypeName());
    }
    return names;
}

// The scene's nodes come before the kept ones, and FindAll returns its matches in that order.
void ForEachActiveNode(const std::function<void(Node&)>& visit) {
    VisitActive(Scenes::Root(), visit);
    VisitActive(Scenes::KeptRoot(), visit);
}

std::vector<Node*> FindAll(std::string_view nameOrPathEnd) {
    std::vector<Node*> found;
    ForEachActiveNode([&](Node& node) {
        if (PathEndsWith(&node, nameOrPathEnd)) {
            found.push_back(&node);
        }
    });
    return found;
}

std::optional<Rect> ScreenRectOf(const Node& node) {
    if (node.GetInParents<Canvas>()) {
        return node.WorldRect();
    }
    const Camera* camera = Camera::Main();
    // The collider comes first because it decides where a press lands; picture and text serve only
    // for nodes without one.
    if (const auto* collider = node.Get<BoxCollider>(); camera && collider) {
        return Project(*camera, node, collider->center, collider->size);
    }
    if (const auto* picture = node.Get<SpriteRenderer>(); camera && picture) {
        // The pivot is a fraction of the picture: (0.5, 0.5) puts the centre on the node, while
        // (0, 0) with a size of 2 by 1 puts it at (1, 0.5).
        return Project(*camera, node, Vec3((0.5f - picture->pivot) * picture->Size(), 0), Vec3(picture->Size(), 0));
    }
    if (const auto* text = node.Get<WorldText>(); camera && text) {
        return Project(*camera, node, Vec3(0), Vec3(text->Box(), 0));
    }
    return std::nullopt;
}

std::optional<std::string> TextOf(const Node& node) {
    if (const auto* label = node.Get<Label>()) {
        return label->String();
    }
    if (const auto* text = node.Get<WorldText>()) {
        return text->Shown();
    }
    return std::nullopt;
}

bool IsVisible(const Node& node) {
    if (!node.ActiveInHierarchy() || node.WorldScale().x == 0) {
        return false;
    }
    if (!node.GetInParents<Canvas>()) {
        // For world nodes the position is not looked at here; IsOnScreen answers that.
        return true;
    }
    const CanvasState state = Canvas::StateOf(node);
    const Rect shown = node.WorldRect().Intersection(WholeScreen()).Intersection(state.clip.value_or(WholeScreen()));
    // A size of zero still counts as visible here, while IsOnScreen requires a real area.
    return state.opacity > 0 && shown.Width() >= 0 && shown.Height() >= 0;
}

bool IsOnScreen(const Node& node) {
    const auto rect = ScreenRectOf(node);
    if (!rect) {
        return false;
    }
    const Rect shown = rect->Intersection(WholeScreen());
    return shown.Width() > 0 && shown.Height() > 0;
}

std::optional<Vec2> PressPointOf(const Node& node) {
    if (node.GetInParents<Canvas>()) {
        return EventSystem::FindPressPoint(node);
    }
    // The collider may sit on a child, so the rectangle below is taken from the collider's node
    // and not from `node`.
    const auto* collider = node.GetInChildren<BoxCollider>();
    if (!collider || !collider->IsRunning() || !Camera::Main()) {
        return std::nullopt;
    }
    // The rectangle exists, since the collider and the camera were checked above. Cutting it to
    // the screen spends the samples only on points that can be pressed.
    return WorldPressPoint(*collider, ScreenRectOf(collider->GetNode())->Intersection(WholeScreen()));
}

} // namespace inspect
