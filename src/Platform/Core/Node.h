#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Ref.h"

namespace engine {

/// What stays the same when a node gets another parent.
enum class Keep { WorldPose, LocalValues };

/// Points of a rectangle, as anchors and pivots name them.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Anchor

/// One object of a scene: a named place in the tree, with a transform, a rectangle and components.
/// The rectangle is empty and centred until it is given a size, so nodes in the world can ignore it.
class Node final : public Object {
public:
    explicit Node(std::string name) : _name(std::move(name)) { ++shapeVersion; }
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override { ++shapeVersion; }

    /// Grows whenever the shape of any tree changes: a node or component comes or goes, a node moves among its
    /// siblings or to another parent, an active flag changes. What walks the trees in each frame can keep what it
    /// found for as long as this stays.
    static uint64_t ShapeVersion() { return shapeVersion; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down to this node, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    // The tree.

    /// A new, active last child.
    Node& AddChild(std::string name);
    Node* Parent() const { return _parent; }
    void SetParent(Node& parent, Keep keep = Keep::WorldPose);
    /// In drawing order. Adding, moving or reparenting a child invalidates the view.
    std::span<Node* const> Children() const { return _childOrder; }
    int ChildCount() const { return static_cast<int>(_childOrder.size()); }
    Node& Child(int index) const { return *_childOrder.at(static_cast<size_t>(index)); }
    /// The first descendant of that name, depth first.
    Node* Find(std::string_view name) const;
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Destroys the node with all below it at the frame's end.
    void Destroy();

    // Components.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The first component of that class or interface, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    /// On this node or the nearest one above.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }
    /// On this node or below, depth first, inactive nodes included.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < _childOrder.size(); ++i) {
            found = _childOrder[i]->GetInChildren<T>();
        }
        return found;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    // The transform. Setters return the node, so that builders can chain them.

    Vec3 LocalPosition() const;
    Node& SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _rotation; }
    Node& SetLocalRotation(Quat rotation);
    /// Reads back as written, whole turns included, until the rotation is set some other way.
    Vec3 LocalEuler() const;
    Node& SetLocalEuler(Vec3 degrees);
    Vec3 LocalScale() const { return _scale; }
    Node& SetLocalScale(Vec3 scale);
    Node& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    /// In the world. For the interface that is the screen: canvas units from its centre, y up.
    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Node& SetPosition(Vec3 position);
    Quat Rotation() const;
    Node& SetRotation(Quat rotation);
    /// The product of the scales down to this node.
    Vec3 WorldScale() const;

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * glm::vec4(local, 1)); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    // The rectangle. Anchors are fractions of the parent's rectangle; the pivot is a fraction of this one.

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Node& SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    Node& SetPivot(Vec2 pivot);
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return Vec2(_position); }
    Node& SetAnchoredPosition(Vec2 position);
    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    Node& SetSizeDelta(Vec2 size);
    Vec2 Size() const;
    /// Sets the size delta that gives this size, whatever the anchors are.
    Node& SetSize(Vec2 size) { return SetSizeDelta(size - Size() + _sizeDelta); }
    /// In the node's own space, around its pivot.
    Rect LocalRect() const;
    /// The upright box around the rectangle in the world.
    Rect WorldRect() const;

    /// Pins the rectangle's point `anchor` to the same point of the parent's, moved by `offset`.
    Node& Place(Vec2 anchor, Vec2 offset, Vec2 size);
    /// The same, keeping the size.
    Node& Place(Vec2 anchor, Vec2 offset = {0, 0}) { return Place(anchor, offset, Size()); }
    /// Pins the rectangle's centre to the parent's point `anchor`, so that it scales and turns about its middle.
    Node& CenterAt(Vec2 anchor, Vec2 offset, Vec2 size);
    Node& CenterAt(Vec2 anchor, Vec2 offset = {0, 0}) { return CenterAt(anchor, offset, Size()); }
    /// Fills the parent's rectangle, less the margins.
    Node& Stretch(Insets margins = {});

private:
    friend class Lifecycle;

    Component& Attach(std::unique_ptr<Component> component);
    void Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Release(Node& child);
    void RefreshActive();
    bool InheritActive();
    void SyncComponents();
    Vec2 AnchorPoint() const;
    void Invalidate();
    void Recompute() const;
    template <class Value>
    Node& Change(Value& field, const Value& value);

    inline static uint64_t shapeVersion = 0;

    std::string _name;
    std::string _tag;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _ownedChildren;
    std::vector<Node*> _childOrder;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;

    /// x and y count from the anchor point.
    Vec3 _position{0};
    Quat _rotation = NoRotation;
    std::optional<Vec3> _writtenEuler;
    Vec3 _scale{1};
    Vec2 _anchorMin = Anchor::Center;
    Vec2 _anchorMax = Anchor::Center;
    Vec2 _pivot = Anchor::Center;
    Vec2 _sizeDelta{0};

    /// When a node is stale, so is everything below it.
    mutable bool _stale = true;
    mutable Vec2 _size{0};
    mutable Mat4 _localToWorld{1};
};

} // namespace engine
