#include "Platform/UI/KeyShortcut.h"

#include <algorithm>
#include <vector>

#include "Platform/Core/Node.h"
#include "Platform/UI/EventSystem.h"

namespace engine {
namespace {

/// The running shortcuts, the one shown last at the end.
std::vector<Ref<KeyShortcut>>& Shown() {
    [[clang::no_destroy]] static std::vector<Ref<KeyShortcut>> shortcuts;
    return shortcuts;
}

} // namespace

KeyShortcut& KeyShortcut::AddTo(Node& node, Key key) {
    static const bool listening = [] {
        EventSystem::OnKey().Add(nullptr, [](const KeyStroke& stroke) { Take(stroke); });
        return true;
    }();
    (void)listening;
    auto& shortcut = node.Add<KeyShortcut>();
    shortcut.key = key;
    return shortcut;
}

void KeyShortcut::OnEnable() {
    std::erase_if(Shown(), [](const Ref<KeyShortcut>& shortcut) { return !shortcut; });
    Shown().emplace_back(this);
}

void KeyShortcut::OnDisable() {
    std::erase(Shown(), this);
}

void KeyShortcut::Take(const KeyStroke& stroke) {
    // Once a press: a held key must not go on to the dialog that its first stroke uncovered.
    if (stroke.key == Key::None || stroke.shift || stroke.control || stroke.repeat) {
        return;
    }
    // A copy, because the click may show and hide other shortcuts.
    const std::vector newestFirst(Shown().rbegin(), Shown().rend());
    for (const Ref<KeyShortcut>& shortcut : newestFirst) {
        if (!shortcut || shortcut->key != stroke.key || !shortcut->IsRunning()) {
            continue;
        }
        if (const auto point = EventSystem::FindPressPoint(shortcut->GetNode())) {
            EventSystem::Click(shortcut->GetNode(), *point);
            return;
        }
    }
}

} // namespace engine
