#pragma once

#include <memory>
#include <string_view>

#include <pango/pangocairo.h>

namespace engine::detail {

struct GObjectRelease {
    void operator()(void* object) const { g_object_unref(object); }
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectRelease>;

/// The installed fonts. All text is shaped at one size, unhinted, and scaled afterwards: so it measures the same at
/// every resolution, and each font is loaded once.
namespace Fonts {

inline constexpr float ShapingSize = 64;

/// An empty layout in a font such as "Noto Sans Bold".
GObjectPtr<PangoLayout> NewLayout(const char* font);
/// Bytes that are not UTF-8 show as question marks, so that byte indices keep their meaning.
void SetText(PangoLayout& layout, std::string_view text);
/// Keeps the font alive for good, so that its address can identify it.
PangoFont* Pin(PangoFont* font);

constexpr float FromPango(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

} // namespace Fonts
} // namespace engine::detail
