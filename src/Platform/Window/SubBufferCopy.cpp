/*
 * Copies changed parts of the back buffer to an X11 window through a GLX extension. The
 * constructor looks the function up once and leaves it null where the driver, the context or the
 * extension is missing. Show calls it unchecked, so IsAvailable has to be true first.
 */
#include "Platform/Window/SubBufferCopy.h"

#include <cstring>
#include <string_view>

#include <GL/glx.h>
#include <SDL.h>

namespace engine::detail {

SubBufferCopy::SubBufferCopy() {
    _shown.reserve(Damage::MostBoxes);
    const char* driver = SDL_GetCurrentVideoDriver();
    // A context made through EGL is not current for GLX, so it ends here too.
    if (!driver || std::string_view(driver) != "x11" || !glXGetCurrentContext()) {
        return;
    }
    Display* display = glXGetCurrentDisplay();
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    if (!extensions || !std::strstr(extensions, "GLX_MESA_copy_sub_buffer")) {
        return;
    }
    _copy =
        reinterpret_cast<CopyFunction>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
}

void SubBufferCopy::Show(std::span<const Damage::Box> boxes) {
    _shown.assign(boxes.begin(), boxes.end());
    Join(_shown);
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    for (const Damage::Box& box : _shown) {
        // A box from (10, 20) to (110, 70) is copied as 100 by 50 pixels at (10, 20).
        const glm::ivec2 size = box.max - box.min;
        _copy(display, drawable, box.min.x, box.min.y, size.x, size.y);
    }
}

void SubBufferCopy::Join(std::vector<Damage::Box>& boxes) {
    while (Damage::JoinClosestPair(boxes, RequestPixels)) {
    }
}

} // namespace engine::detail
