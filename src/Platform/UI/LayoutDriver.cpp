#include "Platform/UI/LayoutDriver.h"

#include <vector>

#include "Platform/Core/MainLoop.h"
#include "Platform/Core/Node.h"

namespace engine {
namespace {

/// Sizes travel up and down nested layouts a level a pass. The limit stops layouts that contradict each other.
constexpr int MaxPasses = 12;
constexpr float SizeTolerance = 0.01f;

template <class Pass>
void Settle(Pass pass) {
    for (int i = 0; i < MaxPasses && pass(); ++i) {
    }
}

std::vector<LayoutDriver*>& Scheduled() {
    // Nodes that are still alive at exit unschedule their drivers after this would have been destroyed.
    [[clang::no_destroy]] static std::vector<LayoutDriver*> drivers;
    return drivers;
}

} // namespace

void LayoutDriver::RebuildNow(Node& root) {
    Settle([&root] { return RefreshTree(root); });
}

void LayoutDriver::Schedule(bool scheduled) {
    if (std::exchange(_scheduled, scheduled) == scheduled) {
        return;
    }
    if (!scheduled) {
        std::erase(Scheduled(), this);
        return;
    }
    static bool joinedLoop = false;
    if (!std::exchange(joinedLoop, true)) {
        MainLoop::On(MainLoop::Phase::Layout).Add(nullptr, [] { Settle(RefreshScheduled); });
    }
    Scheduled().push_back(this);
}

void LayoutDriver::Resize(Node& node, Vec2 size) {
    if (glm::distance(node.Size(), size) > SizeTolerance) {
        node.SetSize(size);
    }
}

bool LayoutDriver::RefreshScheduled() {
    // Children are enabled after their parents, so going backwards measures the inside first.
    bool changed = false;
    for (auto driver = Scheduled().rbegin(); driver != Scheduled().rend(); ++driver) {
        changed |= (*driver)->Refresh();
    }
    return changed;
}

bool LayoutDriver::RefreshTree(Node& node) {
    bool changed = false;
    for (Node* child : node.Children()) {
        changed |= child->ActiveSelf() && RefreshTree(*child);
    }
    for (const auto& component : node.Components()) {
        auto* driver = dynamic_cast<LayoutDriver*>(component.get());
        changed |= driver && component->Enabled() && driver->Refresh();
    }
    return changed;
}

} // namespace engine
