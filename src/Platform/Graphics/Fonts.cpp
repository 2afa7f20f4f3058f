/*
 * Creates Pango layouts that share one context, set up on first use with web fonts filtered out
 * and without hinting. It also makes text acceptable to Pango and keeps fonts alive for as long as
 * the process runs.
 */
#include "Platform/Graphics/Fonts.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fontconfig/fontconfig.h>

#if __has_feature(address_sanitizer)
/// Fontconfig links its records by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
    // Keeps the leak checker from listing the suppressions it matched.
    return "print_suppressions=0";
}
#endif

namespace engine::detail::Fonts {
namespace {

/// The icon font is installed as a web font too, whose ligatures the shaper cannot read.
constexpr const char* WithoutWebFonts = R"(<fontconfig><selectfont><rejectfont>
    <glob>*.woff</glob><glob>*.woff2</glob>
</rejectfont></selectfont></fontconfig>)";

void ConfigureFonts() {
    // This loads the configuration without scanning fonts, so the rule against web fonts is in
    // place before the font list is built.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfig(), FcConfigDestroy);
    if (config) {
        FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(WithoutWebFonts), FcTrue);
        FcConfigSetCurrent(config.get());
    }
}

PangoContext* CreateContext() {
    // Has to come before the font map, which works from the current Fontconfig configuration.
    ConfigureFonts();
    const GObjectPtr<PangoFontMap> fontMap(pango_cairo_font_map_new());
    // The context keeps its own reference to the font map, so the local one may go.
    PangoContext* context = pango_font_map_create_context(fontMap.get());
    const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
        cairo_font_options_create(), cairo_font_options_destroy);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    // Unhinted outlines and metrics, along with unrounded positions, leave advances fractional
    // instead of snapped to whole pixels.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, false);
    pango_context_set_language(context, pango_language_from_string("en"));
    return context;
}

} // namespace

GObjectPtr<PangoLayout> NewLayout(const char* font) {
    static PangoContext* const context = CreateContext();
    GObjectPtr<PangoLayout> layout(pango_layout_new(context));
    const std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> description(
        pango_font_description_from_string(font), pango_font_description_free);
    // Replaces any size given in the font string, so every layout is shaped at the same size.
    pango_font_description_set_absolute_size(description.get(), ShapingSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description.get());
    return layout;
}

void SetText(PangoLayout& layout, std::string_view text) {
    std::string valid(text);
    const char* rest = valid.data();
    // Each failure leaves `rest` at the first bad byte, which becomes '?' before checking resumes
    // there. Bytes are swapped one for one, so offsets into the caller's text still hold: "a\xffb"
    // becomes "a?b". Zero bytes are replaced too.
    while (!g_utf8_validate(rest, valid.data() + valid.size() - rest, &rest)) {
        valid[static_cast<size_t>(rest - valid.data())] = '?';
    }
    pango_layout_set_text(&layout, valid.data(), static_cast<int>(valid.size()));
}

PangoFont* Pin(PangoFont* font) {
    static std::vector<GObjectPtr<PangoFont>> pinned;
    // A font already held takes no second reference. Since none is released, a pinned font's
    // address is never reused for another.
    if (std::ranges::find(pinned, font, &GObjectPtr<PangoFont>::get) == pinned.end()) {
        pinned.emplace_back(g_object_ref(font));
    }
    return font;
}

} // namespace engine::detail::Fonts
