#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Platform/Core/Node.h"

namespace engine {

/// Builds something under a parent and returns its main component. Calling it again is the copy.
template <class T>
using Template = std::function<T&(Node& parent)>;

/// While one lives, new components wait for their `OnCreate`; they get it when the outermost one ends.
/// Components added outside any get it before the next `OnStart` pass.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    ~BuildScope();
};

/// Runs a template; what it made has been created and enabled on return.
template <class Builder, class... Args>
decltype(auto) Instantiate(const Builder& builder, Node& parent, Args&&... args) {
    const BuildScope scope;
    return builder(parent, std::forward<Args>(args)...);
}

/// The scene that is shown, and the nodes that outlive it.
namespace Scenes {

void Register(std::string name, std::function<void(Node& root)> builder);

/// At the frame's end, destroys the scene and then builds the one named. Of several requests the last counts.
void Load(std::string_view name);
bool IsLoading();
/// Empty before the first load.
const std::string& ActiveName();

/// The parent of the scene's top nodes.
Node& Root();
/// The parent of the nodes that survive scene loads.
Node& KeptRoot();
/// Moves the node, with its children, under `KeptRoot`.
void KeepAcrossLoads(Node& node);

/// The first active node with that tag, or null.
Node* FindWithTag(std::string_view tag);

/// The first component of that class, in the scene or kept, or null.
template <class T>
T* Find() {
    T* found = Root().GetInChildren<T>();
    return found ? found : KeptRoot().GetInChildren<T>();
}

/// For the main loop: carries out the load that was asked for.
void ApplyLoad();
/// For the main loop: destroys every node, kept ones too.
void Clear();

} // namespace Scenes
} // namespace engine
