#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "Platform/Graphics/Batch.h"
#include "Platform/Graphics/ImageStore.h"
#include "Platform/Graphics/Sprite.h"

namespace engine::detail {

/// The polygons that calls of the painter gave in the last frame: a call that comes again with the same arguments,
/// in the same state of the painter and of the image store, gives the same polygons, so they are copied instead of
/// being worked out again. Only what keeps still is kept: a call is recorded when it came in the last frame too, and
/// one that does not come in a frame is dropped.
class PaintMemo {
public:
    /// Everything that a call's polygons follow from besides the image store, byte for byte.
    class Key {
    public:
        template <class Value>
        Key& Add(const Value& value) {
            static_assert(std::is_trivially_copyable_v<Value>);
            static_assert(sizeof(Value) <= sizeof(_words));
            if (!IsKeepable() || _bytes + sizeof(Value) > sizeof(_words)) {
                // Too long to be kept: it never meets another.
                _bytes = Unkeepable;
                return *this;
            }
            std::memcpy(reinterpret_cast<std::byte*>(_words.data()) + _bytes, &value, sizeof(Value));
            _bytes += sizeof(Value);
            return *this;
        }
        bool IsKeepable() const { return _bytes != Unkeepable; }
        uint64_t Hash() const;
        bool operator==(const Key&) const = default;

    private:
        static constexpr size_t Unkeepable = SIZE_MAX;

        std::array<uint64_t, 24> _words{};
        size_t _bytes = 0;
    };

    /// The calls of the frame before the last are dropped, but for those that came again.
    void BeginFrame(int64_t frame);
    /// Adds the polygons that the call gave in the last frame, when they still hold.
    bool Replay(const Key& key, Batch& batch, ImageStore& images);
    /// Begins to record a call that was not replayed, when it is worth keeping. Until `EndRecording`, the painter
    /// reports what it gives. The sprite, if any, is held while its polygons are: a picture that came later at the
    /// same address would meet them.
    void BeginRecording(const Key& key, ImageStore& images, const Sprite& sprite = {});
    void EndRecording(ImageStore& images);
    bool IsRecording() const { return _recording; }

    void Add(std::span<const Vertex> convexPolygon, const Material& material);
    /// Everything given before is hidden.
    void DiscardHidden();

private:
    struct Call {
        Key key;
        uint64_t hash = 0;
        uint64_t revision = 0;
        uint32_t firstVertex = 0;
        uint32_t endVertex = 0;
        uint32_t firstRun = 0;
        uint32_t endRun = 0;
        bool discardsHidden = false;
        /// Carried into the next frame already.
        bool carried = false;
        ImageStore::Reliance reliance;
        Sprite sprite;
    };
    /// The polygons of the calls, as triangles in runs of one material.
    struct Store {
        std::vector<Vertex> vertices;
        std::vector<Run> runs;
        /// Of calls that are gone.
        size_t unusedVertices = 0;

        RetainedStart::Polygons PolygonsOf(const Call& call) const;
        void Truncate(Call& call);
        /// Drops what no call uses, through the spare room.
        void Compact(std::span<Call> calls, Store& spare);
    };

    /// The last frame's call with the key that has not come again yet, or none.
    Call* Find(const Key& key, uint64_t hash);

    Store _store;
    /// Compacting copies into this, so that it allocates nothing once it has room.
    Store _spare;
    std::vector<Call> _lastCalls;
    std::vector<Call> _calls;
    /// The last frame's calls by their hashes, once a call has been looked for out of order.
    std::vector<std::pair<uint64_t, uint32_t>> _lastByHash;
    /// Where among the last frame's calls the next is looked for first: frames that keep still come in one order.
    size_t _next = 0;
    /// The hashes of the calls that were not replayed, in this frame and in the last, sorted once asked.
    std::vector<uint64_t> _missed;
    std::vector<uint64_t> _missedBefore;
    bool _missedBeforeSorted = false;
    bool _recording = false;
    int64_t _frame = 0;
};

} // namespace engine::detail
