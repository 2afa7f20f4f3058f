/*
 * Takes components from creation to destruction through lists that wait for the right moment of
 * the frame. `Added` queues a component, `Create` runs its `OnCreate`, `Sync` turns it on or off,
 * and `StartNew` starts it and puts it on the frame lists. `Doom` only queues; `DestroyDoomed`
 * runs the last hooks and then frees the memory. The lists are shared and have no lock, so all of
 * this belongs on one thread.
 */
#include "Platform/Core/Lifecycle.h"

#include <algorithm>
#include <utility>

#include "Platform/Core/MainLoop.h"
#include "Platform/Core/Scenes.h"
#include "Platform/Core/Task.h"

namespace engine {
namespace {

std::vector<Ref<Component>> uncreated;
std::vector<Ref<Component>> unstarted;
// Plain pointers, unlike the lists of `Ref`: `DestroyDoomed` has to take dying components out
// before their memory goes.
std::vector<Component*> framed;
std::vector<Component*> lateFramed;
std::vector<Ref<Node>> doomedNodes;
std::vector<Ref<Component>> doomedComponents;
int buildDepth = 0;
size_t buildStart = 0;

// Runs one hook and reports what it throws, so that the loops over components carry on with the
// next one.
template <class Hook>
void Call(Component& component, Hook&& hook) {
    try {
        std::invoke(hook, component);
    } catch (...) {
        MainLoop::ReportFailure(component.TypeName());
    }
}

void CollectComponents(const Node& node, std::vector<Ref<Component>>& found) {
    for (const auto& component : node.Components()) {
        found.emplace_back(*component);
    }
    for (const Node* child : node.Children()) {
        CollectComponents(*child, found);
    }
}

} // namespace

void Lifecycle::Added(Component& component) {
    uncreated.emplace_back(component);
}

void Lifecycle::BeginBuild() {
    if (buildDepth++ == 0) {
        // Only the outermost build sets the mark. With two components already waiting it is 2, and
        // `EndBuild` creates those from index 2 on; the first two wait for `StartNew`.
        buildStart = uncreated.size();
    }
}

void Lifecycle::EndBuild() {
    if (--buildDepth == 0) {
        Create(buildStart);
    }
}

void Lifecycle::Create(size_t firstUncreated) {
    // Hooks may add further components, which land behind the mark again and get a round of their
    // own.
    while (uncreated.size() > firstUncreated) {
        const std::vector batch(uncreated.begin() + static_cast<ptrdiff_t>(firstUncreated), uncreated.end());
        // Emptied before the hooks run, so that a build inside a hook starts at this mark and does
        // not create the batch twice.
        uncreated.resize(firstUncreated);
        for (const auto& component : batch) {
            if (component) {
                Call(*component, &Component::OnCreate);
            }
        }
        // A second pass, so that every `OnCreate` of the batch has run before the first
        // `OnEnable`.
        for (const auto& component : batch) {
            if (component) {
                component->_created = true;
                Sync(*component);
            }
        }
    }
}

void Lifecycle::Sync(Component& component) {
    const bool shouldRun =
        component._created && component._enabled && !component._dying && component._node->ActiveInHierarchy();
    if (shouldRun == component._running) {
        return;
    }
    // Set before the hook, so that a `Sync` from within the hook compares against the new state.
    component._running = shouldRun;
    if (shouldRun && !component._started) {
        // Toggling before the first start can queue a component twice; `StartNew` checks
        // `_started` for that.
        unstarted.emplace_back(component);
    }
    Call(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::StartNew() {
    Create(0);
    // By index, as hooks may append to the list and move its storage. What they append is started
    // in this same loop.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        if (component && component->_running && !component->_started) {
            component->_started = true;
            framed.push_back(component);
            lateFramed.push_back(component);
            Call(*component, &Component::OnStart);
            Create(0);
        }
    }
    unstarted.clear();
}

void Lifecycle::Frame() {
    RunFrameHook(framed, &Component::OnFrame, &Component::_wantsFrame);
}

void Lifecycle::LateFrame() {
    RunFrameHook(lateFramed, &Component::OnLateFrame, &Component::_wantsLateFrame);
}

void Lifecycle::RunFrameHook(std::vector<Component*>& components, void (Component::*hook)(), bool Component::* wanted) {
    for (Component* component : components) {
        if (component->_running) {
            Call(*component, hook);
        }
    }
    // The default hooks clear their flag, so a component without an override leaves the list after
    // its first call. This waits until the loop is over, as erasing would upset the iteration.
    std::erase_if(components, [wanted](const Component* component) { return !(component->*wanted); });
}

void Lifecycle::Doom(Node& node) {
    doomedNodes.emplace_back(node);
}

void Lifecycle::Doom(Component& component) {
    doomedComponents.emplace_back(component);
}

/// Hooks run while everything can still be reached, and tasks end while the memory that they point into still stands.
void Lifecycle::DestroyDoomed() {
    // An `OnDestroy` may doom more, which the next round takes.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        const auto nodes = std::exchange(doomedNodes, {});
        const auto singles = std::exchange(doomedComponents, {});

        auto dying = singles;
        for (const auto& node : nodes) {
            if (node) {
                CollectComponents(*node, dying);
            }
        }
        for (const auto& component : dying) {
            if (component) {
                Retire(*component);
            }
        }

        // Keeps the removed objects alive until the end of this round, after the frame lists are
        // purged and orphaned tasks have ended.
        std::vector<std::unique_ptr<Object>> remains;
        for (const auto& single : singles) {
            if (Component* component = single.Get()) {
                auto& siblings = component->_node->_components;
                const auto slot = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
                // Expiring the refs makes a second entry for the same component read as null, so
                // it is removed once.
                component->ExpireRefs();
                remains.push_back(std::move(*slot));
                siblings.erase(slot);
                ++Node::shapeVersion;
            }
        }
        for (const auto& doomed : nodes) {
            // A node inside a subtree that was released earlier in this loop has expired refs and
            // is skipped.
            if (Node* node = doomed.Get(); node && node->_parent) {
                Expire(*node);
                remains.push_back(node->_parent->Release(*node));
            }
        }
        std::erase_if(framed, [](const Component* component) { return component->_dying; });
        std::erase_if(lateFramed, [](const Component* component) { return component->_dying; });
        detail::EndOrphanedTasks();
    }
}

void Lifecycle::Retire(Component& component) {
    // A component can be reached both by itself and through its node; the exchange lets its last
    // hooks run once. One that never had its `OnCreate` gets neither hook.
    if (std::exchange(component._dying, true) || !component._created) {
        return;
    }
    // With `_dying` set this can only turn the component off, so `OnDisable` comes before
    // `OnDestroy`.
    Sync(component);
    Call(component, &Component::OnDestroy);
}

void Lifecycle::Expire(Node& node) {
    node.ExpireRefs();
    for (const auto& component : node._components) {
        // Also reaches components that an `OnDestroy` added after the dying ones were collected,
        // so that no later `Sync` enables them.
        component->_dying = true;
        component->ExpireRefs();
    }
    for (Node* child : node._childOrder) {
        Expire(*child);
    }
}

void Lifecycle::ForEachRunning(const std::function<void(Component&)>& hook) {
    // The list is gathered first, as hooks may change the tree. `_running` is read at each turn,
    // so a component that an earlier hook disabled is left out.
    std::vector<Ref<Component>> components;
    CollectComponents(Scenes::KeptRoot(), components);
    CollectComponents(Scenes::Root(), components);
    for (const auto& component : components) {
        if (component->_running) {
            Call(*component, hook);
        }
    }
}

void Lifecycle::NotifyPause(bool paused) {
    ForEachRunning([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Lifecycle::NotifyFocus(bool focused) {
    ForEachRunning([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Lifecycle::NotifyQuit() {
    ForEachRunning(&Component::OnApplicationQuit);
}

} // namespace engine
