/*
 * Changes single coordinates of a node by reading the whole vector, replacing the given parts and
 * writing it back, next to small helpers for transparency and for counting children.
 */
#include "Game/Scripts/Util/UI/UIExtensions.h"

#include <algorithm>

#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/UI/Image.h"

namespace UIExtensions {

void SetTransparency(const Ref<Component>& component, float alpha) {
    if (auto* image = component.As<Image>()) {
        image->SetAlpha(alpha);
    } else if (auto* renderer = component.As<SpriteRenderer>()) {
        renderer->SetAlpha(alpha);
    }
}

void SetAnchoredPosition(const Ref<Node>& rect, std::optional<float> x, std::optional<float> y) {
    if (rect) {
        const Vec2 old = rect->AnchoredPosition();
        // Absent and zero differ: on (3, 8), a `y` of 0 without an `x` writes (3, 0).
        rect->SetAnchoredPosition({x.value_or(old.x), y.value_or(old.y)});
    }
}

void SetSizeDelta(const Ref<Node>& rect, std::optional<float> width, std::optional<float> height) {
    if (rect) {
        const Vec2 old = rect->SizeDelta();
        rect->SetSizeDelta({width.value_or(old.x), height.value_or(old.y)});
    }
}

void TranslatePosition(const Ref<Node>& transform, std::optional<float> x, std::optional<float> y,
                       std::optional<float> z) {
    if (transform) {
        const Vec3 old = transform->LocalPosition();
        transform->SetLocalPosition({x.value_or(old.x), y.value_or(old.y), z.value_or(old.z)});
    }
}

int ActiveChildCount(const Node& transform) {
    // Looks at direct children and their own flags, so the result does not depend on whether the
    // parents are active.
    return static_cast<int>(std::ranges::count_if(transform.Children(), &Node::ActiveSelf));
}

} // namespace UIExtensions
