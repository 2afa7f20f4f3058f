#include "Platform/Graphics/Batch.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "Platform/Graphics/OpenGl.h"

namespace engine::detail {
namespace {

constexpr size_t ReservedVertices = 1 << 15;
constexpr size_t ReservedRuns = 64;
constexpr size_t QuadVertices = 6;

constexpr const char* VertexShader = R"(#version 330 core
uniform vec2 viewport;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
flat out vec4 color;
const float NearestDepth = 0.05;
void main() {
    float depth = position.z;
    gl_Position = vec4(position.xy * 2.0 / viewport - depth, depth - 2.0 * NearestDepth, depth);
    uv = vertexUv;
    color = vertexColor;
})";

constexpr const char* TexturedShader = R"(#version 330 core
uniform sampler2D sheet;
in vec2 uv;
flat in vec4 color;
out vec4 pixel;
void main() {
    pixel = texture(sheet, uv) * color;
})";

/// Copies texel for pixel through the unfiltered sampler, with texture coordinates that put each pixel's middle on a
/// texel's middle: half a texel from either neighbour. A software rasteriser fills such quads far faster than one
/// that fetches the texel at the pixel's own position.
constexpr const char* CopyShader = R"(#version 330 core
uniform sampler2D sheet;
in vec2 uv;
out vec4 pixel;
void main() {
    pixel = texture(sheet, uv);
})";

constexpr const char* PlainShader = R"(#version 330 core
flat in vec4 color;
out vec4 pixel;
void main() {
    pixel = color;
})";

GLuint Link(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair<GLenum, const char*>{GL_VERTEX_SHADER, VertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 256> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string("The graphics driver refused a shader: ") + reason.data());
    }
    return program;
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

/// For the bound vertex array, from the bound buffer.
void DescribeVertices() {
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

} // namespace

Batch::Batch()
    : _texturedProgram(Link(TexturedShader)),
      _plainProgram(Link(PlainShader)),
      _copyProgram(Link(CopyShader)),
      _retained(ReservedVertices, ReservedRuns),
      _damage(ReservedVertices / 3, ReservedRuns) {
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    DescribeVertices();
    glGenVertexArrays(1, &_keptArray);
    glBindVertexArray(_keptArray);
    glGenBuffers(1, &_keptBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _keptBuffer);
    DescribeVertices();

    glGenSamplers(1, &_unfilteredSampler);
    glSamplerParameteri(_unfilteredSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(_unfilteredSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(_unfilteredSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_unfilteredSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    _vertices.reserve(ReservedVertices);
    _runs.reserve(ReservedRuns);
    _selected.reserve(ReservedVertices);
    _selectedRuns.reserve(ReservedRuns);
    _selectedEnds.reserve(Damage::MostBoxes);
    _kept.reserve(Damage::MostBoxes * QuadVertices);
    _drawn.reserve(Damage::MostBoxes);
}

Batch::~Batch() {
    glDeleteSamplers(1, &_unfilteredSampler);
    glDeleteBuffers(1, &_keptBuffer);
    glDeleteVertexArrays(1, &_keptArray);
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteProgram(_copyProgram);
    glDeleteProgram(_plainProgram);
    glDeleteProgram(_texturedProgram);
}

void Batch::Begin(glm::ivec2 window, glm::ivec2 viewport, Color background) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_target);
    _window = window;
    _viewport = viewport;
    _background = background;
    _flushed = false;
    _backgroundHidden = false;
    _drawCalls = 0;
    _vertices.clear();
    _runs.clear();
}

void Batch::Add(std::span<const Vertex> convexPolygon, const Material& material) {
    for (size_t i = 2; i < convexPolygon.size(); ++i) {
        if (_runs.empty() || _runs.back().material != material) {
            _runs.push_back({material, 0});
        }
        _vertices.push_back(convexPolygon[0]);
        _vertices.push_back(convexPolygon[i - 1]);
        _vertices.push_back(convexPolygon[i]);
        _runs.back().vertexCount += 3;
    }
}

void Batch::Add(RetainedStart::Polygons triangles) {
    for (const Run& run : triangles.runs) {
        if (_runs.empty() || _runs.back().material != run.material) {
            _runs.push_back({run.material, 0});
        }
        _runs.back().vertexCount += run.vertexCount;
    }
    _vertices.insert(_vertices.end(), triangles.vertices.begin(), triangles.vertices.end());
}

void Batch::DiscardHidden() {
    _vertices.clear();
    _runs.clear();
    _backgroundHidden = true;
}

void Batch::Flush() {
    if (!_flushed) {
        TellDrawing(int64_t{_window.x} * _window.y);
    }
    Upload();
    UseCanvas();
    if (!std::exchange(_flushed, true)) {
        DrawWhole(true);
    } else {
        Draw(0, _vertices.size());
    }
    // What was drawn before the texels changed cannot be compared with what comes after.
    _damage.Forget();
    glBindSampler(0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _target);
    _vertices.clear();
    _runs.clear();
}

void Batch::DrawInPlace(bool inPlace) {
    if (std::exchange(_inPlace, inPlace) != inPlace) {
        _damage.Forget();
    }
}

bool Batch::End() {
    _drawn.assign(1, {{0, 0}, _window});
    if (_flushed) {
        Flush();
        return true;
    }
    _damage.Compare(Setting(), {_vertices, _runs});
    if (!_damage.IsWhole() && _damage.Boxes().empty()) {
        return false;
    }
    // Drawn in part, a frame can only use kept pixels, never keep any, so a start lost to a change within it would
    // stay lost until the next whole frame.
    const bool whole = _damage.IsWhole() || _retained.WorthRestarting(Setting(), {_vertices, _runs});
    int64_t pixels = int64_t{_window.x} * _window.y;
    if (!whole) {
        pixels = 0;
        for (const Damage::Box& box : _damage.Boxes()) {
            pixels += box.Area();
        }
    }
    TellDrawing(pixels);
    UseCanvas();
    if (whole) {
        Upload();
        DrawWhole(true);
    } else {
        DrawDamage();
        const glm::ivec2 corner = (_window - _viewport) / 2;
        _drawn.clear();
        for (const Damage::Box& box : _damage.Boxes()) {
            _drawn.push_back({box.min + corner, box.max + corner});
        }
    }
    glBindSampler(0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _target);
    return true;
}

void Batch::TellDrawing(int64_t pixels) const {
    if (_onDrawing) {
        _onDrawing(pixels);
    }
}

void Batch::Present() {
    glBindFramebuffer(GL_FRAMEBUFFER, _target);
    if (_canvas.Framebuffer() == 0 || _inPlace) {
        return;
    }
    // A blit of the same size is a plain copy of memory for a software rasteriser, where a drawn quad would fetch
    // each texel in the fragment stage. Only here, where the frame is finished anyway: within a frame, a blit makes
    // the rasteriser finish all it has queued first.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _canvas.Framebuffer());
    const glm::ivec2 size = _canvas.Size();
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _target);
}

/// Into a framebuffer of the same kind as the frames' own: the rasteriser lays out the window's pixels from the other
/// edge than a texture's, which rounds edges and filtered texels otherwise.
bool Batch::RedrawWhole() {
    if (_flushed) {
        return false;
    }
    Upload();
    if (!_inPlace) {
        _reference.Fit(_window);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _inPlace ? _target : _reference.Framebuffer());
    DrawWhole(false);
    glBindSampler(0, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _target);
    return true;
}

void Batch::Upload(std::span<const Vertex> vertices) {
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Batch::UseCanvas() {
    if (_inPlace) {
        glBindFramebuffer(GL_FRAMEBUFFER, _target);
        return;
    }
    if (_canvas.Fit(_window)) {
        _damage.Forget();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _canvas.Framebuffer());
}

/// The frame's first polygons may be on the screen already, or worth keeping for the next frame.
void Batch::DrawWhole(bool remember) {
    Prepare();
    const RetainedStart::Setting setting = Setting();
    const RetainedStart::Polygons polygons{_vertices, _runs};
    ClearLetterbox();
    ScissorViewport();
    const size_t restored = _retained.Covered(setting, polygons);
    if (restored > 0) {
        DrawKept();
    } else {
        ClearBackground();
    }
    const size_t kept = remember ? _retained.WorthKeeping(setting, polygons, restored) : restored;
    Draw(restored, kept);
    if (kept > restored) {
        glDisable(GL_SCISSOR_TEST);
        _retained.Keep(setting, polygons, kept);
        ScissorViewport();
    }
    Draw(kept, _vertices.size());
    glDisable(GL_SCISSOR_TEST);
    if (remember) {
        _retained.Remember(polygons);
    }
}

/// Each damaged rectangle is drawn again from the background up, with the triangles that reach into it.
void Batch::DrawDamage() {
    Prepare();
    const RetainedStart::Polygons polygons{_vertices, _runs};
    const size_t restored = _retained.Covered(Setting(), polygons);
    SelectDamaged(restored);
    Upload(_selected);
    const glm::ivec2 corner = (_window - _viewport) / 2;
    if (restored > 0) {
        DrawKept(_damage.Boxes());
    }
    glEnable(GL_SCISSOR_TEST);
    int mostCalls = _drawCalls;
    size_t start = 0;
    for (size_t i = 0; i < _damage.Boxes().size(); ++i) {
        const Damage::Box& box = _damage.Boxes()[i];
        _drawCalls = restored > 0 ? 1 : 0;
        const glm::ivec2 size = box.max - box.min;
        glScissor(corner.x + box.min.x, corner.y + box.min.y, size.x, size.y);
        if (restored == 0) {
            ClearBackground();
        }
        DrawRuns(_selectedRuns, start, _selectedEnds[i]);
        start = _selectedEnds[i];
        mostCalls = std::max(mostCalls, _drawCalls);
    }
    _drawCalls = mostCalls;
    glDisable(GL_SCISSOR_TEST);
    _retained.Remember(polygons);
}

/// The triangles that miss a box leave its pixels as they are, so passing them over spares the vertex stage and
/// the rasteriser's setup most of the frame. Runs that join across boxes are cut by the draws' ranges.
void Batch::SelectDamaged(size_t restored) {
    _selected.clear();
    _selectedRuns.clear();
    _selectedEnds.clear();
    for (const Damage::Box& box : _damage.Boxes()) {
        _damage.Select({_vertices, _runs}, restored, box, _selected, _selectedRuns);
        _selectedEnds.push_back(_selected.size());
    }
}

void Batch::Prepare() {
    const glm::ivec2 corner = (_window - _viewport) / 2;
    glViewport(corner.x, corner.y, _viewport.x, _viewport.y);
    for (const GLuint program : {_texturedProgram, _plainProgram, _copyProgram}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "viewport"), float(_viewport.x), float(_viewport.y));
    }
}

/// Whole frames are drawn through the scissor too, as the rasteriser may take other paths with it than without it,
/// and a frame drawn in part must come out as if drawn whole.
void Batch::ScissorViewport() const {
    const glm::ivec2 corner = (_window - _viewport) / 2;
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, _viewport.x, _viewport.y);
}

void Batch::ClearLetterbox() {
    if (_viewport != _window) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void Batch::ClearBackground() {
    if (_backgroundHidden) {
        return;
    }
    glClearColor(_background.r, _background.g, _background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

RetainedStart::Setting Batch::Setting() const {
    return {_window, _viewport, _background, _backgroundHidden};
}

void Batch::DrawKept() {
    const std::array<Damage::Box, 1> viewport{Damage::Box{{0, 0}, _viewport}};
    DrawKept(viewport);
    ScissorViewport();
}

/// The boxes lie apart, so filling them all before any of their triangles comes out as filling each in turn, and
/// they take one draw. Each quad's corners lie on pixels' edges, so it fills just the box's pixels without a scissor.
void Batch::DrawKept(std::span<const Damage::Box> boxes) {
    const Vec2 size(_viewport);
    const glm::u8vec4 white(UINT8_MAX);
    _kept.clear();
    for (const Damage::Box& box : boxes) {
        const Vec2 least(box.min);
        const Vec2 most(box.max);
        const std::array<Vec2, 4> corners{least, {most.x, least.y}, most, {least.x, most.y}};
        for (const size_t corner : {0, 1, 2, 0, 2, 3}) {
            _kept.push_back({{corners[corner], 1}, corners[corner] / size, white});
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(_keptArray);
    glBindBuffer(GL_ARRAY_BUFFER, _keptBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_kept.size() * sizeof(Vertex)), _kept.data(), GL_STREAM_DRAW);
    glUseProgram(_copyProgram);
    glBindTexture(GL_TEXTURE_2D, _retained.Texture());
    // Without mipmaps the texture is complete only with a filter that needs none.
    glBindSampler(0, _unfilteredSampler);
    glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_kept.size()));
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    ++_drawCalls;
}

void Batch::DrawRuns(std::span<const Run> runs, size_t start, size_t end) {
    size_t first = 0;
    for (const Run& run : runs) {
        const size_t last = first + static_cast<size_t>(run.vertexCount);
        if (std::max(first, start) < std::min(last, end)) {
            Use(run.material);
            const size_t from = std::max(first, start);
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(from), static_cast<GLsizei>(std::min(last, end) - from));
            ++_drawCalls;
        }
        first = last;
    }
}

void Batch::Use(const Material& material) const {
    glUseProgram(material.texture ? _texturedProgram : _plainProgram);
    glBindTexture(GL_TEXTURE_2D, material.texture);
    glBindSampler(0, material.filtered ? 0 : _unfilteredSampler);
    (material.blended ? glEnable : glDisable)(GL_BLEND);
}

} // namespace engine::detail
