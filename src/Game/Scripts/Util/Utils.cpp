/*
 * Wraps the platform's pointer and clipboard calls, and splits integer lists without dropping
 * empty groups.
 */
#include "Game/Scripts/Util/Utils.h"

#include "Platform/Input/Input.h"
#include "Platform/UI/EventSystem.h"

namespace Utils {

bool IsOverUIElement() {
    return EventSystem::IsPointerOverInterface();
}

void CopyToClipboard(std::string text) {
    Input::SetClipboard(std::move(text));
}

std::vector<std::vector<int>> Split(const std::vector<int>& values, int delimiter) {
    std::vector<std::vector<int>> groups(1);
    for (const int value : values) {
        if (value == delimiter) {
            groups.emplace_back();
        } else {
            groups.back().push_back(value);
        }
    }
    // No delimiter was found: {4, 5} becomes {{4, 5}, {}}, and empty input two empty groups.
    if (groups.size() == 1) {
        groups.emplace_back();
    }
    return groups;
}

} // namespace Utils
