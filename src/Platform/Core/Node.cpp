/*
 * Keeps a tree of nodes in which a parent owns its children, while a second list of plain pointers
 * holds their sibling order. Setters of the transform and the rectangle store local values through
 * Change, which marks the node and all below it stale; the size and world matrix are worked out
 * again on the next read, parents first. Changes to the tree or to active flags raise
 * shapeVersion, and a change of effective activity settles the flags below before the components
 * are synced.
 */
#include "Platform/Core/Node.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "Platform/Core/Lifecycle.h"

namespace engine {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 by) {
    return {by.x == 0 ? 0 : value.x / by.x, by.y == 0 ? 0 : value.y / by.y, by.z == 0 ? 0 : value.z / by.z};
}

} // namespace

std::string Node::Path() const {
    return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name;
}

Node& Node::AddChild(std::string name) {
    Adopt(std::make_unique<Node>(std::move(name)));
    Node& child = *_childOrder.back();
    child._activeInHierarchy = _activeInHierarchy;
    return child;
}

void Node::Adopt(std::unique_ptr<Node> child) {
    ++shapeVersion;
    child->_parent = this;
    child->Invalidate();
    _childOrder.push_back(child.get());
    _ownedChildren.push_back(std::move(child));
}

// The child must belong to this node. Its pointer is moved out before the slot is erased, or the
// erase would destroy it; the caller then owns it.
std::unique_ptr<Node> Node::Release(Node& child) {
    const auto slot = std::ranges::find(_ownedChildren, &child, &std::unique_ptr<Node>::get);
    auto released = std::move(*slot);
    _ownedChildren.erase(slot);
    std::erase(_childOrder, &child);
    child._parent = nullptr;
    ++shapeVersion;
    return released;
}

void Node::SetParent(Node& parent, Keep keep) {
    if (&parent == _parent) {
        return;
    }
    // A root has no owner to release it, and a node under its own descendant would close a loop.
    // Both throw before anything has changed.
    if (!_parent || parent.IsWithin(*this)) {
        throw std::logic_error("Node " + _name + " cannot be moved under " + parent._name);
    }
    // Read while the old parent is still in place, since all three depend on it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    parent.Adopt(_parent->Release(*this));
    if (keep == Keep::WorldPose) {
        // A world scale of 2 under a parent scaled by 4 becomes 0.5; an axis on which the parent
        // is scaled to 0 becomes 0.
        SetPosition(position).SetRotation(rotation).SetLocalScale(DivideOrZero(scale, parent.WorldScale()));
    }
    RefreshActive();
}

Node* Node::Find(std::string_view name) const {
    for (Node* child : _childOrder) {
        if (Node* found = child->_name == name ? child : child->Find(name)) {
            return found;
        }
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    return _parent ? static_cast<int>(std::ranges::find(_parent->_childOrder, this) - _parent->_childOrder.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (_parent) {
        ++shapeVersion;
        auto& siblings = _parent->_childOrder;
        // Taking the node out first makes the index count among the others: A moved to 1 in A, B,
        // C gives B, A, C.
        std::erase(siblings, this);
        siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    }
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Node::SetActive(bool active) {
    if (active != _activeSelf) {
        ++shapeVersion;
    }
    _activeSelf = active;
    RefreshActive();
}

/// All flags change before any hook runs, so that hooks see a consistent tree.
void Node::RefreshActive() {
    if (InheritActive()) {
        SyncComponents();
    }
}

// Returns whether the effective flag changed. The walk stops where it did not, since the flags
// below depend only on it and on their own settings.
bool Node::InheritActive() {
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (active == _activeInHierarchy) {
        return false;
    }
    _activeInHierarchy = active;
    for (Node* child : _childOrder) {
        child->InheritActive();
    }
    return true;
}

/// Hooks may add components and rearrange children, hence the index and the copy.
void Node::SyncComponents() {
    for (size_t i = 0; i < _components.size(); ++i) {
        Lifecycle::Sync(*_components[i]);
    }
    for (Node* child : std::vector(_childOrder)) {
        child->SyncComponents();
    }
}

void Node::Destroy() {
    Lifecycle::Doom(*this);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->_node = this;
    ++shapeVersion;
    Lifecycle::Added(*component);
    return *_components.emplace_back(std::move(component));
}

template <class Value>
Node& Node::Change(Value& field, const Value& value) {
    if (field != value) {
        field = value;
        Invalidate();
    }
    return *this;
}

void Node::Invalidate() {
    if (!_stale) {
        _stale = true;
        for (Node* child : _childOrder) {
            child->Invalidate();
        }
    }
}

// Asking the parent for its size and matrix refreshes it first, so a fresh node never has a stale
// parent. With a parent 200 wide, anchors at 0 and 1 and a size delta of -40, the width is 160.
void Node::Recompute() const {
    _size = _sizeDelta + (_parent ? _parent->Size() * (_anchorMax - _anchorMin) : Vec2(0));
    Mat4 local = glm::mat4_cast(_rotation);
    local[0] *= _scale.x;
    local[1] *= _scale.y;
    local[2] *= _scale.z;
    local[3] = glm::vec4(LocalPosition(), 1);
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _stale = false;
}

const Mat4& Node::LocalToWorld() const {
    if (_stale) {
        Recompute();
    }
    return _localToWorld;
}

// Counted from the parent's pivot. In a 200 by 100 parent with a centred pivot, both anchors at
// (1, 1) give (100, 50); when the anchors differ, this node's pivot picks the point between them.
Vec2 Node::AnchorPoint() const {
    return _parent ? (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot) * _parent->Size() : Vec2(0);
}

Vec3 Node::LocalPosition() const {
    return _position + Vec3(AnchorPoint(), 0);
}

Node& Node::SetLocalPosition(Vec3 position) {
    return Change(_position, position - Vec3(AnchorPoint(), 0));
}

Node& Node::SetLocalRotation(Quat rotation) {
    _writtenEuler.reset();
    return Change(_rotation, rotation);
}

Vec3 Node::LocalEuler() const {
    return _writtenEuler ? *_writtenEuler : EulerAngles(_rotation);
}

Node& Node::SetLocalEuler(Vec3 degrees) {
    // A rotation cannot hold whole turns, so 450 degrees about Y would read back as 90 without
    // this copy.
    _writtenEuler = degrees;
    return Change(_rotation, Euler(degrees));
}

Node& Node::SetLocalScale(Vec3 scale) {
    return Change(_scale, scale);
}

Node& Node::SetPosition(Vec3 position) {
    return SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quat Node::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

Node& Node::SetRotation(Quat rotation) {
    return SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

Vec3 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(_rotation) * (inParent - LocalPosition()), _scale);
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
    return Change(_anchorMin, min).Change(_anchorMax, max);
}

Node& Node::SetPivot(Vec2 pivot) {
    return Change(_pivot, pivot);
}

Node& Node::SetAnchoredPosition(Vec2 position) {
    return Change(_position, Vec3(position, _position.z));
}

Node& Node::SetSizeDelta(Vec2 size) {
    return Change(_sizeDelta, size);
}

Vec2 Node::Size() const {
    if (_stale) {
        Recompute();
    }
    return _size;
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-_pivot * size, (1.0f - _pivot) * size};
}

Rect Node::WorldRect() const {
    const Rect rect = LocalRect();
    const Mat4& toWorld = LocalToWorld();
    const Vec2 centre(TransformPoint(Vec3(rect.Center(), 0)));
    // Half the summed absolute reach of both edges on each axis: 100 by 40 turned by 90 degrees
    // about Z gives a box of 40 by 100.
    const Vec2 reach = (glm::abs(Vec2(toWorld[0]) * rect.Width()) + glm::abs(Vec2(toWorld[1]) * rect.Height())) * 0.5f;
    return {centre - reach, centre + reach};
}

Node& Node::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
    return CenterAt(anchor, offset, size).SetPivot(anchor);
}

Node& Node::CenterAt(Vec2 anchor, Vec2 offset, Vec2 size) {
    return SetAnchors(anchor, anchor).SetPivot(Anchor::Center).SetAnchoredPosition(offset).SetSizeDelta(size);
}

Node& Node::Stretch(Insets margins) {
    SetAnchors(Anchor::BottomLeft, Anchor::TopRight).SetPivot(Anchor::Center);
    // In a parent 200 wide, margins of 10 left and 30 right give a delta of -40 and a centre at
    // -10, so the rectangle runs from -90 to 70.
    SetSizeDelta({-margins.left - margins.right, -margins.top - margins.bottom});
    return SetAnchoredPosition({(margins.left - margins.right) / 2, (margins.bottom - margins.top) / 2});
}

} // namespace engine
