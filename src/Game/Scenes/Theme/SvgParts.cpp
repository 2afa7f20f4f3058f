/*
 * Reads part libraries as text and writes the SVG that draws their parts by id.
 */
#include "Game/Scenes/Theme/SvgParts.h"

#include <fmt/format.h>

#include "Platform/Base/Files.h"
#include "Platform/Base/Log.h"

namespace art {

std::string ReadParts(std::string_view name) {
    auto text = engine::Files::Read(engine::Files::Asset(fmt::format("art/{}.svg", name)));
    if (!text) {
        engine::Log::Error("The part library {} cannot be read", name);
        return {};
    }
    return std::move(*text);
}

std::string UsePart(std::string_view id) {
    // The empty result lets a caller append an optional part without checking for it.
    return id.empty() ? std::string() : fmt::format(R"(<use href="#{}"/>)", id);
}

// The view box equals the size, so the content's coordinates are in design units.
std::string SvgDocument(int width, int height, std::string_view content) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)", width,
        height, content);
}

} // namespace art
