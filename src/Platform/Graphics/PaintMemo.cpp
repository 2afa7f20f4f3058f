/*
 * Copies a call's triangles from the last frame into the batch, or records them for the next one.
 * A miss in `Replay` notes the key's hash, and `BeginRecording` accepts only hashes missed in the
 * frame before: a new call is worked out in two frames and replayed from the third at the
 * earliest. The last frame's calls and the current ones hold ranges in one shared store, to which
 * only the call being recorded appends. `BeginFrame` makes the current calls the last ones and
 * compacts the store when enough of it is unused.
 */
#include "Platform/Graphics/PaintMemo.h"

#include <algorithm>
#include <utility>

namespace engine::detail {

uint64_t PaintMemo::Key::Hash() const {
    // Starting from the length separates keys that differ only in trailing zero bytes, since
    // unused words are zero as well.
    uint64_t hash = _bytes;
    for (const uint64_t word : _words) {
        hash = (hash ^ word) * 0x9e3779b97f4a7c15ULL;
        hash ^= hash >> 29;
    }
    return hash;
}

// The spans point into the vectors, so they hold only until the store changes.
RetainedStart::Polygons PaintMemo::Store::PolygonsOf(const Call& call) const {
    return {std::span(vertices).subspan(call.firstVertex, call.endVertex - call.firstVertex),
            std::span(runs).subspan(call.firstRun, call.endRun - call.firstRun)};
}

/// For the call at the end, which gives up its polygons.
void PaintMemo::Store::Truncate(Call& call) {
    vertices.resize(call.firstVertex);
    runs.resize(call.firstRun);
    call.endVertex = call.firstVertex;
    call.endRun = call.firstRun;
}

void PaintMemo::Store::Compact(std::span<Call> calls, Store& spare) {
    spare.vertices.clear();
    spare.runs.clear();
    for (Call& call : calls) {
        // Taken before the call's range is overwritten below. Runs carry vertex counts, not
        // positions, so they move unchanged.
        const RetainedStart::Polygons polygons = PolygonsOf(call);
        call.firstVertex = static_cast<uint32_t>(spare.vertices.size());
        call.firstRun = static_cast<uint32_t>(spare.runs.size());
        spare.vertices.insert(spare.vertices.end(), polygons.vertices.begin(), polygons.vertices.end());
        spare.runs.insert(spare.runs.end(), polygons.runs.begin(), polygons.runs.end());
        call.endVertex = static_cast<uint32_t>(spare.vertices.size());
        call.endRun = static_cast<uint32_t>(spare.runs.size());
    }
    std::swap(vertices, spare.vertices);
    std::swap(runs, spare.runs);
    unusedVertices = 0;
}

void PaintMemo::BeginFrame(int64_t frame) {
    if (frame == _frame) {
        return;
    }
    _frame = frame;
    for (const Call& call : _lastCalls) {
        // A carried call's range lives on in `_calls`; the others lose their last user here.
        _store.unusedVertices += call.carried ? 0 : call.endVertex - call.firstVertex;
    }
    std::swap(_lastCalls, _calls);
    _calls.clear();
    // Copying what is kept costs about as much as a frame of replaying it.
    if (_store.unusedVertices > _store.vertices.size() / 2) {
        // `_calls` is empty now, so `_lastCalls` names every range in use. Of 1000 vertices, 501
        // unused ones lead here and 500 do not.
        _store.Compact(_lastCalls, _spare);
    }
    // Frames that keep still find their calls in order, and need neither index.
    _lastByHash.clear();
    _next = 0;
    std::swap(_missed, _missedBefore);
    _missed.clear();
    _missedBeforeSorted = false;
}

bool PaintMemo::Replay(const Key& key, Batch& batch, ImageStore& images) {
    const uint64_t hash = key.Hash();
    Call* call = Find(key, hash);
    if (!call || call->revision != images.Revision() || !images.Confirm(call->reliance)) {
        _missed.push_back(hash);
        return false;
    }
    // A miss leaves `_next` alone: after A, B, C, a frame of A, X, B, C still finds B at once.
    _next = static_cast<size_t>(call - _lastCalls.data()) + 1;
    if (call->discardsHidden) {
        batch.DiscardHidden();
    }
    batch.Add(_store.PolygonsOf(*call));
    _calls.push_back(std::move(*call));
    // Set after the move, so that the call in `_calls` starts uncarried and can be replayed in the
    // next frame.
    call->carried = true;
    return true;
}

PaintMemo::Call* PaintMemo::Find(const Key& key, uint64_t hash) {
    if (_next < _lastCalls.size()) {
        Call& next = _lastCalls[_next];
        if (next.hash == hash && !next.carried && next.key == key) {
            return &next;
        }
    }
    if (_lastByHash.empty()) {
        for (uint32_t i = 0; i < _lastCalls.size(); ++i) {
            _lastByHash.emplace_back(_lastCalls[i].hash, i);
        }
        std::ranges::sort(_lastByHash);
    }
    // Equal hashes lie in call order, and carried calls are passed over, so a call made twice with
    // one key gets its two recordings in turn.
    for (auto place = std::ranges::lower_bound(_lastByHash, std::pair(hash, uint32_t{0}));
         place != _lastByHash.end() && place->first == hash; ++place) {
        Call& call = _lastCalls[place->second];
        if (!call.carried && call.key == key) {
            return &call;
        }
    }
    return nullptr;
}

void PaintMemo::BeginRecording(const Key& key, ImageStore& images, const Sprite& sprite) {
    // What a still frame finds steady may not be so in the next.
    if (!key.IsKeepable() || images.IsStill()) {
        return;
    }
    if (!std::exchange(_missedBeforeSorted, true)) {
        std::ranges::sort(_missedBefore);
    }
    const uint64_t hash = key.Hash();
    // A hash collision here costs no more than a needless recording, as `Find` compares whole
    // keys.
    if (!std::ranges::binary_search(_missedBefore, hash)) {
        return;
    }
    _recording = true;
    const auto vertices = static_cast<uint32_t>(_store.vertices.size());
    const auto runs = static_cast<uint32_t>(_store.runs.size());
    Call& call = _calls.emplace_back(Call{.key = key,
                                          .hash = hash,
                                          .revision = images.Revision(),
                                          .firstVertex = vertices,
                                          .endVertex = vertices,
                                          .firstRun = runs,
                                          .endRun = runs,
                                          .sprite = sprite});
    // This points into `_calls`, so nothing may be added there before `EndRecording`.
    images.Watch(&call.reliance);
}

void PaintMemo::EndRecording(ImageStore& images) {
    if (!std::exchange(_recording, false)) {
        return;
    }
    images.Watch(nullptr);
    Call& call = _calls.back();
    // A revision that rose meanwhile, as when a new glyph was stored, may make the polygons
    // outdated. `Replay` has noted the miss, so the next frame can try again.
    if (call.reliance.passing || call.revision != images.Revision()) {
        _store.Truncate(call);
        _calls.pop_back();
    }
}

void PaintMemo::Add(std::span<const Vertex> convexPolygon, const Material& material) {
    // As the batch takes it: a fan of triangles, in runs of one material.
    Call& call = _calls.back();
    std::vector<Run>& runs = _store.runs;
    // Five corners give triangles 0-1-2, 0-2-3 and 0-3-4, nine vertices; fewer than three corners
    // give none.
    for (size_t i = 2; i < convexPolygon.size(); ++i) {
        // The first test keeps a call from extending the run of the call stored before it, even
        // when the material is the same.
        if (runs.size() == call.firstRun || runs.back().material != material) {
            runs.push_back({material, 0});
        }
        _store.vertices.insert(_store.vertices.end(), {convexPolygon[0], convexPolygon[i - 1], convexPolygon[i]});
        runs.back().vertexCount += 3;
    }
    call.endVertex = static_cast<uint32_t>(_store.vertices.size());
    call.endRun = static_cast<uint32_t>(runs.size());
}

void PaintMemo::DiscardHidden() {
    Call& call = _calls.back();
    _store.Truncate(call);
    // `Replay` repeats the discard on the batch before it adds what was recorded after this point.
    call.discardsHidden = true;
}

} // namespace engine::detail
