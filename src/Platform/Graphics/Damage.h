#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "Platform/Graphics/RetainedStart.h"
#include "Platform/Graphics/Vertex.h"

namespace engine::detail {

/// Where a frame's polygons draw differently from the last frame's. Outside the damaged rectangles the two frames
/// cover each pixel with the same triangles in the same order, so the pixels there can be kept as they are.
class Damage {
public:
    /// In pixels of the viewport, from its bottom left; `max` lies just outside.
    struct Box {
        glm::ivec2 min{0};
        glm::ivec2 max{0};

        int64_t Area() const { return int64_t{max.x - min.x} * (max.y - min.y); }
        bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
        Box Union(const Box& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
        Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
        bool operator==(const Box&) const = default;
    };

    /// Each box costs a pass over all the frame's polygons, clipped to it.
    static constexpr size_t MostBoxes = 4;

    /// Room for so many, so that frames up to that size allocate nothing.
    Damage(size_t triangles, size_t runs);

    /// Compares the frame with the last one given here, and remembers it for the next. Without a last frame, or in
    /// another setting, all of the viewport is damaged.
    void Compare(const RetainedStart::Setting& setting, RetainedStart::Polygons frame);
    /// The next frame is compared with nothing.
    void Forget() { _known = false; }
    /// The texels of this texture are being replaced: what the last frame drew from it may come out otherwise.
    void Replacing(unsigned texture);

    /// At most `MostBoxes`; empty when the frame draws as the last did.
    std::span<const Box> Boxes() const { return _boxes; }
    /// When so much changed that the frame is best drawn in full.
    bool IsWhole() const { return _whole; }
    /// Appends the triangles of the frame last compared, from its vertex `from` on, that may reach into the box, in
    /// their order: drawn alone through a scissor of the box, they fill it as all of them would.
    void Select(RetainedStart::Polygons frame, size_t from, const Box& box, std::vector<Vertex>& vertices,
                std::vector<Run>& runs) const;

    /// Joins the two boxes that grow least by sharing one, when that adds fewer than `limit` pixels: whether it did.
    static bool JoinClosestPair(std::vector<Box>& boxes, int64_t limit = std::numeric_limits<int64_t>::max());

private:
    /// One triangle, as far as the picture goes.
    struct Trace {
        uint64_t hash;
        Box box;
    };
    /// A trace's hash and its place, sorted for finding the next place of a hash.
    struct Place {
        uint64_t hash;
        uint32_t index;

        auto operator<=>(const Place&) const = default;
    };

    void Describe(RetainedStart::Polygons frame, glm::ivec2 viewport);
    void Match(size_t firstOld, size_t endOld, size_t firstNew, size_t endNew);
    static void Index(std::span<const Trace> traces, size_t first, size_t end, std::vector<Place>& places);
    /// The first place at or after `from` where the hash stands, or `end`.
    static size_t NextPlace(const std::vector<Place>& places, uint64_t hash, size_t from, size_t end);
    void Add(const Box& box);
    void Settle(glm::ivec2 viewport);
    /// Whether any boxes overlapped.
    bool Merge();

    /// Once compared, `_old` describes the frame just compared.
    std::vector<Trace> _old;
    std::vector<Trace> _new;
    std::vector<Place> _oldPlaces;
    std::vector<Place> _newPlaces;
    std::vector<unsigned> _textures;
    std::vector<Box> _boxes;
    RetainedStart::Setting _setting;
    bool _known = false;
    bool _whole = true;
};

} // namespace engine::detail
