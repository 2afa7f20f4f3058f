#pragma once

#include "Game/Prelude.h"
#include "Game/Scripts/Util/Utils.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/Physics.h"
#include "Platform/Input/Input.h"

/// The pointer is on a collider of those layers, and no piece of interface covers it.
inline bool IsPointerOn(LayerMask layers, const Camera& camera, float range) {
    return !Utils::IsOverUIElement() &&
           Physics::Raycast(camera.ScreenPointToRay(Input::PointerPosition()), range, layers).has_value();
}
