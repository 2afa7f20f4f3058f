#pragma once

#include <string>
#include <string_view>

/// Composing pictures from part libraries: SVG files under `assets/art/` that hold one `<defs>` of named shapes.
namespace art {

/// The text of `assets/art/<name>.svg`. Logs an error and gives nothing when it cannot be read.
std::string ReadParts(std::string_view name);

/// The element that draws one part. An empty name draws nothing.
std::string UsePart(std::string_view id);

/// A whole picture of the given design size.
std::string SvgDocument(int width, int height, std::string_view content);

} // namespace art
