#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Game/Prelude.h"

namespace Utils {

/// Lets the world ignore a press that landed on the interface.
bool IsOverUIElement();

void CopyToClipboard(std::string text);

/// Runs the template under `parent`, or at the top of the scene. Null, with a log line, when that fails.
template <class T>
T* InstantiateSafe(const Template<T>& prefab, Node* parent = nullptr, bool worldPositionStays = true) {
    if (!prefab) {
        Log::Warning("Prefab is null. Cannot instantiate.");
        return nullptr;
    }
    try {
        const BuildScope scope;
        T& made = prefab(parent && !worldPositionStays ? *parent : Scenes::Root());
        if (parent) {
            made.GetNode().SetParent(*parent, Keep::WorldPose);
        }
        return &made;
    } catch (const std::exception&) {
        Log::Error("Failed to instantiate prefab.");
        return nullptr;
    }
}

template <class T>
void Swap(std::vector<T>& list, int indexA, int indexB) {
    std::swap(list.at(static_cast<size_t>(indexA)), list.at(static_cast<size_t>(indexB)));
}

/// The groups between the delimiters: always at least two.
std::vector<std::vector<int>> Split(const std::vector<int>& values, int delimiter);

} // namespace Utils
