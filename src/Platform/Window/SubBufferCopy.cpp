#include "Platform/Window/SubBufferCopy.h"

#include <cstring>
#include <limits>
#include <string_view>

#include <GL/glx.h>
#include <SDL.h>

namespace engine::detail {

SubBufferCopy::SubBufferCopy() {
    _shown.reserve(Damage::MostBoxes);
    const char* driver = SDL_GetCurrentVideoDriver();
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
        const glm::ivec2 size = box.max - box.min;
        _copy(display, drawable, box.min.x, box.min.y, size.x, size.y);
    }
}

void SubBufferCopy::Join(std::vector<Damage::Box>& boxes) {
    while (boxes.size() > 1) {
        int64_t fewest = std::numeric_limits<int64_t>::max();
        size_t first = 0;
        size_t second = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const int64_t added = boxes[i].Union(boxes[j]).Area() - boxes[i].Area() - boxes[j].Area();
                if (added < fewest) {
                    fewest = added;
                    first = i;
                    second = j;
                }
            }
        }
        if (fewest >= RequestPixels) {
            return;
        }
        boxes[first] = boxes[first].Union(boxes[second]);
        boxes.erase(boxes.begin() + static_cast<ptrdiff_t>(second));
    }
}

} // namespace engine::detail
