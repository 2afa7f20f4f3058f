#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Input/Input.h"

namespace engine {

/// Lets a key click the control on its node, but only while the pointer could click it there: a control that is
/// hidden, covered or locked ignores its key too. Of several that could take one key, the one shown last does. A held
/// key clicks once.
class KeyShortcut final : public Component {
public:
    static KeyShortcut& AddTo(Node& node, Key key);

    Key key = Key::None;

private:
    void OnEnable() override;
    void OnDisable() override;

    static void Take(const KeyStroke& stroke);
};

} // namespace engine
