#pragma once

#include <string>

#include "Platform/Core/Ref.h"

namespace engine {

class Node;

/// A piece of behaviour on a node. A builder adds it with `Node::Add` and wires its public fields; the hooks follow.
/// An exception that leaves a hook is logged, and the frame goes on.
class Component : public Object {
public:
    /// Not available in the constructor: use `OnCreate`.
    Node& GetNode() const { return *_node; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Created, enabled, and on a node that is active in the hierarchy.
    bool IsRunning() const { return _running; }

    /// Removes this component, and not its node, at the frame's end.
    void DestroyComponent();

    /// The class's name without its namespace.
    std::string TypeName() const;

protected:
    /// Once, after the builder has wired the component, whether or not its node is active.
    virtual void OnCreate() {}
    /// Whenever it starts running. Everything that was built with it has had its `OnCreate` by then.
    virtual void OnEnable() {}
    /// Once, before the first frame in which it runs.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Its tasks, tweens and handlers end right after this.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Lifecycle;

    // Override these for per-frame work. The defaults take the component off the frame's lists.
    virtual void OnFrame() { _wantsFrame = false; }
    /// After tasks and tweens have had their turn.
    virtual void OnLateFrame() { _wantsLateFrame = false; }

    Node* _node = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;
    bool _wantsFrame = true;
    bool _wantsLateFrame = true;
};

} // namespace engine
