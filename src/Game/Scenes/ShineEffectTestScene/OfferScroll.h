#pragma once

#include <string_view>

#include "Game/Scripts/Util/UI/SnappingPager.h"

/// The pager of the lobby's offer carousel. A drag ends as soon as the pointer leaves the offers.
class OfferScroll final : public SnappingPager {
public:
    /// The name of the nodes that take the pointer inside the panels.
    static constexpr std::string_view HolderName = "Holder";

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void Arrive() override;
    void OnDisable() override;

    bool _outOfBounds = false;
};
