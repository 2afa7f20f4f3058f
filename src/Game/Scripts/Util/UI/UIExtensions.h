#pragma once

#include <optional>

#include "Game/Prelude.h"

/// Partial updates. Each does nothing for a missing target, and keeps every coordinate that is not given.
namespace UIExtensions {

/// Acts on images and sprite renderers only.
void SetTransparency(const Ref<Component>& component, float alpha);

void SetAnchoredPosition(const Ref<Node>& rect, std::optional<float> x = {}, std::optional<float> y = {});
void SetSizeDelta(const Ref<Node>& rect, std::optional<float> width = {}, std::optional<float> height = {});
/// Sets, and does not add to, the local position.
void TranslatePosition(const Ref<Node>& transform, std::optional<float> x = {}, std::optional<float> y = {},
                       std::optional<float> z = {});

/// The children whose own active flag is set.
int ActiveChildCount(const Node& transform);

} // namespace UIExtensions
