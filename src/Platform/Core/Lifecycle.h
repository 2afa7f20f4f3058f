#pragma once

#include <functional>
#include <vector>

#include "Platform/Core/Node.h"

namespace engine {

/// Calls the components' hooks at the right moments. Only the core uses it.
class Lifecycle {
public:
    static void Added(Component& component);
    static void BeginBuild();
    static void EndBuild();

    /// Enables or disables the component if its own flag or its node's state asks for that.
    static void Sync(Component& component);

    static void StartNew();
    static void Frame();
    static void LateFrame();

    static void Doom(Node& node);
    static void Doom(Component& component);
    static void DestroyDoomed();

    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

private:
    static void Create(size_t firstUncreated);
    static void RunFrameHook(std::vector<Component*>& components, void (Component::*hook)(), bool Component::* wanted);
    static void Retire(Component& component);
    static void Expire(Node& node);
    static void ForEachRunning(const std::function<void(Component&)>& hook);
};

} // namespace engine
