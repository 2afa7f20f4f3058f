/*
 * Keeps scene builders by name and two root nodes, one for the current scene and one for nodes
 * that outlive it. Load only records a request; ApplyLoad later empties the scene root and runs
 * the builder under it. BuildScope brackets such building with a begin and an end call to
 * Lifecycle.
 */
#include "Platform/Core/Scenes.h"

#include <map>
#include <optional>
#include <utility>

#include "Platform/Base/Log.h"
#include "Platform/Core/Lifecycle.h"
#include "Platform/Core/MainLoop.h"

namespace engine {

BuildScope::BuildScope() {
    Lifecycle::BeginBuild();
}

BuildScope::~BuildScope() {
    Lifecycle::EndBuild();
}

namespace Scenes {
namespace {

std::map<std::string, std::function<void(Node&)>, std::less<>> builders;
std::optional<std::string> requested;
std::string activeName;

void DestroyChildren(const Node& root) {
    for (Node* child : root.Children()) {
        child->Destroy();
    }
    Lifecycle::DestroyDoomed();
}

Node* FindTagged(const Node& parent, std::string_view tag) {
    for (Node* child : parent.Children()) {
        // An inactive node hides everything below it, so testing each node's own flag on the way
        // down is enough.
        if (!child->ActiveSelf()) {
            continue;
        }
        if (Node* found = child->Tag() == tag ? child : FindTagged(*child, tag)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void Register(std::string name, std::function<void(Node&)> builder) {
    builders[std::move(name)] = std::move(builder);
}

void Load(std::string_view name) {
    if (builders.contains(name)) {
        requested = name;
    } else {
        // An unknown name leaves an earlier request standing.
        Log::Error("There is no scene named {}", name);
    }
}

bool IsLoading() {
    return requested.has_value();
}

const std::string& ActiveName() {
    return activeName;
}

// The roots are never destroyed as statics: only `Clear` takes nodes down, with their hooks and in order.
Node& Root() {
    [[clang::no_destroy]] static Node root("Scene");
    return root;
}

Node& KeptRoot() {
    [[clang::no_destroy]] static Node root("Kept");
    return root;
}

void KeepAcrossLoads(Node& node) {
    if (!node.IsWithin(KeptRoot())) {
        node.SetParent(KeptRoot(), Keep::LocalValues);
    }
}

Node* FindWithTag(std::string_view tag) {
    Node* found = FindTagged(Root(), tag);
    return found ? found : FindTagged(KeptRoot(), tag);
}

void ApplyLoad() {
    if (!requested) {
        return;
    }
    // The request is cleared before any hook or builder runs, so a Load made by one of them is
    // kept for the next call.
    std::string name = *std::exchange(requested, std::nullopt);
    DestroyChildren(Root());
    // Changed only now, so that hooks of the old scene still read its name.
    activeName = std::move(name);
    MainLoop::Isolate(activeName, [] { Instantiate(builders.at(activeName), Root()); });
    // Copies of kept singletons have just asked to be destroyed; they go before they can start.
    Lifecycle::DestroyDoomed();
}

void Clear() {
    DestroyChildren(Root());
    DestroyChildren(KeptRoot());
    requested.reset();
    activeName.clear();
}

} // namespace Scenes
} // namespace engine
