#pragma once

#include <vector>

#include "Game/Scripts/Table/CardController/FakeShadow.h"

/// Hands out loose shadows and takes them back. They keep the height of its node.
class ShadowPool : public Component {
public:
    /// Seconds before a returned shadow is handed out again.
    static constexpr float ReUseCoolDown = 1;

    Template<FakeShadow> shadowPrefab;

    FakeShadow& GetShadow();
    /// A shadow that is free already is ignored.
    void ReturnShadow(FakeShadow& shadow);
    void ReUse(FakeShadow& shadow);
    /// Destroys the free shadows.
    void Clear();
    int Count() const { return static_cast<int>(_shadows.size()); }

private:
    std::vector<Ref<FakeShadow>> _shadows;
};
