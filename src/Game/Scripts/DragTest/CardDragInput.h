#pragma once

#include "Game/Scripts/DragTest/cp.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/Physics.h"

/// Feeds the pointer to a `cp`: a press on one of its cards picks it up, moving carries it over the drag plane, and
/// the release drops it.
class CardDragInput final : public Component {
public:
    Ref<cp> hand;
    Ref<Camera> gameCamera;
    LayerMask cardMask = AllLayers;
    LayerMask planeMask = AllLayers;

private:
    void OnFrame() override;
    void PickUp();
    /// The point of the drag plane under the pointer.
    std::optional<Vec3> PlanePoint() const;

    bool _holding = false;
    /// From the point that was pressed to the card's centre, so that the card does not jump to the pointer.
    Vec3 _grip{0};
};
