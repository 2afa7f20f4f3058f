#include "Platform/Graphics/Renderer.h"

#include <algorithm>
#include <utility>

#include "Platform/Core/Application.h"
#include "Platform/Core/MainLoop.h"
#include "Platform/Core/Scenes.h"
#include "Platform/Graphics/BatchPainter.h"
#include "Platform/Graphics/Blur.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/OpenGl.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Graphics/WorldGraphic.h"
#include "Platform/UI/Canvas.h"

namespace engine {
namespace {

constexpr size_t Channels = 4;

Renderer* current = nullptr;
long framesDrawn = 0;
std::function<void()> overlay;
/// Since the last frame: what the last overlay drew must go too.
bool overlayChanged = false;

std::filesystem::path CacheDirectory() {
    const std::filesystem::path& data = Application::DataDirectory();
    return data.empty() ? data : data / "art-cache";
}

/// The part of the window that the screen takes.
glm::ivec2 ViewportPixels() {
    return glm::max(glm::round(Screen::Size() * Screen::PixelsPerUnit()), 1.f);
}

/// The middle of the framebuffer.
Bitmap ReadPixels(glm::ivec2 size) {
    const glm::ivec2 corner = (glm::ivec2(Screen::WindowPixels()) - size) / 2;
    const ptrdiff_t rowBytes = size.x * ptrdiff_t{Channels};
    Bitmap bitmap{size.x, size.y, std::vector<uint8_t>(static_cast<size_t>(rowBytes * size.y))};
    glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (ptrdiff_t row = 0; row < size.y / 2; ++row) {
        const auto top = bitmap.pixels.begin() + row * rowBytes;
        std::swap_ranges(top, top + rowBytes, bitmap.pixels.end() - (row + 1) * rowBytes);
    }
    for (size_t alpha = Channels - 1; alpha < bitmap.pixels.size(); alpha += Channels) {
        bitmap.pixels[alpha] = UINT8_MAX;
    }
    return bitmap;
}

void DrawOverlay() {
    if (overlay) {
        MainLoop::Isolate("the overlay", overlay);
    }
}

} // namespace

struct Renderer::State {
    struct Queued {
        int sortingOrder;
        size_t treeOrder;
        WorldGraphic* graphic;
    };

    /// Whether anything changed.
    bool DrawScenes(bool still) {
        const Camera* camera = Camera::Main();
        // The art that comes in may need room that a flush of this frame's polygons makes.
        batch.Begin(Screen::WindowPixels(), ViewportPixels(), camera ? camera->background : Color::Black);
        images.BeginFrame(still);
        if (camera) {
            MainLoop::Isolate("drawing the world", [&] { DrawWorld(*camera); });
        }
        painter.Begin(ViewportPixels(), Mat4(1));
        MainLoop::Isolate("drawing the interface", [&] { Canvas::PaintAll(painter); });
        const bool changed = batch.End();
        MainLoop::PictureDrawn(changed);
        return changed;
    }

    void DrawWorld(const Camera& camera) {
        // Walking the whole tree costs more than the drawing of a frame in which little moves.
        if (std::exchange(collectedShape, Node::ShapeVersion()) != Node::ShapeVersion()) {
            graphics.clear();
            Collect(Scenes::Root());
            Collect(Scenes::KeptRoot());
        }
        queue.clear();
        for (WorldGraphic* graphic : graphics) {
            if (graphic->IsRunning()) {
                queue.push_back({graphic->SortingOrder(), queue.size(), graphic});
            }
        }
        std::ranges::sort(queue, {}, [](const Queued& item) { return std::pair(item.sortingOrder, item.treeOrder); });
        painter.Begin(ViewportPixels(), camera.Projection());
        for (const Queued& item : queue) {
            item.graphic->PaintInWorld(painter, camera.GetNode());
        }
    }

    void Collect(const Node& node) {
        if (!node.ActiveSelf() || node.Get<Canvas>()) {
            return;
        }
        for (const auto& component : node.Components()) {
            if (auto* graphic = dynamic_cast<WorldGraphic*>(component.get())) {
                graphics.push_back(graphic);
            }
        }
        for (const Node* child : node.Children()) {
            Collect(*child);
        }
    }

    detail::Batch batch;
    detail::ImageStore images{batch, CacheDirectory()};
    detail::BatchPainter painter{batch, images};
    /// Under the active nodes outside the canvases, in tree order, running or not, as the tree had them when its
    /// shape was `collectedShape`.
    std::vector<WorldGraphic*> graphics;
    uint64_t collectedShape = 0;
    std::vector<Queued> queue;
    bool showAgain = true;
};

Renderer::Renderer() : _state(std::make_unique<State>()) {
    current = this;
}

Renderer::~Renderer() {
    current = nullptr;
}

bool Renderer::Draw() {
    if (overlay || std::exchange(overlayChanged, false)) {
        // It draws over the picture, and nobody can tell whether it changed.
        _state->batch.Invalidate();
    }
    const bool changed = _state->DrawScenes(false);
    if (!changed && !std::exchange(_state->showAgain, false)) {
        return false;
    }
    _state->batch.Present();
    DrawOverlay();
    ++framesDrawn;
    return true;
}

long Renderer::FramesDrawn() {
    return framesDrawn;
}

void Renderer::StartArt() {
    _state->images.StartArt();
}

void Renderer::AwaitArt() {
    _state->images.AwaitArt();
}

void Renderer::ShowAgain() {
    _state->showAgain = true;
    _state->batch.Invalidate();
}

void Renderer::DrawInPlace(bool inPlace) {
    _state->batch.DrawInPlace(inPlace);
}

std::span<const detail::Damage::Box> Renderer::Changed() const {
    return _state->batch.Drawn();
}

Bitmap Renderer::Capture() {
    _state->DrawScenes(true);
    _state->batch.Present();
    DrawOverlay();
    return ReadPixels(Screen::WindowPixels());
}

Renderer::Redraws Renderer::CompareWithWhole() {
    _state->batch.Present();
    Redraws redraws{ReadPixels(Screen::WindowPixels()), std::nullopt};
    if (_state->batch.RedrawWhole()) {
        redraws.whole = ReadPixels(Screen::WindowPixels());
        _state->batch.Present();
    }
    return redraws;
}

void Renderer::OnDrawing(std::function<void(int64_t pixels)> told) {
    _state->batch.OnDrawing(std::move(told));
}

int Renderer::DrawCalls() const {
    return _state->batch.DrawCalls();
}

void Renderer::SetOverlay(std::function<void()> draw) {
    overlay = std::move(draw);
    overlayChanged = true;
}

Sprite Renderer::BlurredSnapshot() {
    if (!current) {
        return {};
    }
    current->_state->DrawScenes(false);
    current->_state->batch.Present();
    // What changed since the last frame is drawn now but not shown, and the next frame would find nothing new.
    current->ShowAgain();
    return Sprite::FromBitmap("BlurredSnapshot", Blurred(ReadPixels(ViewportPixels())));
}

} // namespace engine
