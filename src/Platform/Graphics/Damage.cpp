/*
 * Finds which parts of the viewport changed between two frames. Each triangle is reduced to a hash
 * of its vertices and material and to its pixel bounds, and the two lists of traces are matched in
 * drawing order. Bounds of unmatched triangles gather into a few boxes, which are then merged
 * until none overlap and given up for a full redraw when they cover too much. The traces of the
 * frame just compared are kept, both for the next comparison and for selecting the triangles that
 * a box needs.
 */
#include "Platform/Graphics/Damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine::detail {
namespace {

/// As the vertex shader has it: nearer than this, a triangle is cut, and what remains may project anywhere.
constexpr float NearestDepth = 0.05f;
/// A frame that changes more of the viewport than this is drawn whole, in one pass.
constexpr float WholeShare = 0.6f;
/// Pixels around a triangle's bounds that its edges may still touch.
constexpr int Margin = 1;

// The result depends on the order of the values, so the same triangles or vertices in another
// order do not count as equal.
uint64_t Mix(uint64_t hash, uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

uint64_t Finish(uint64_t hash) {
    hash = (hash ^ (hash >> 30)) * 0xbf58476d1ce4e5b9ULL;
    hash = (hash ^ (hash >> 27)) * 0x94d049bb133111ebULL;
    return hash ^ (hash >> 31);
}

uint64_t HashOf(std::span<const Vertex, 3> triangle, const Material& material) {
    static_assert(sizeof(Vertex) % sizeof(uint64_t) == 0, "A vertex is hashed in whole words, padding and all");
    // The material seeds the hash, so equal vertices drawn with another texture, blending or
    // filtering count as a change.
    uint64_t hash = Mix(material.texture, uint64_t{material.blended} << 1 | uint64_t{material.filtered});
    for (const Vertex& vertex : triangle) {
        uint64_t words[sizeof(Vertex) / sizeof(uint64_t)];
        std::memcpy(words, &vertex, sizeof words);
        for (const uint64_t word : words) {
            hash = Mix(hash, word);
        }
    }
    return Finish(hash);
}

Damage::Box BoxOf(std::span<const Vertex, 3> triangle, const Damage::Box& viewport) {
    Vec2 least(std::numeric_limits<float>::max());
    Vec2 most(std::numeric_limits<float>::lowest());
    for (const Vertex& vertex : triangle) {
        // Also false for NaN.
        if (!(vertex.position.z > NearestDepth)) {
            // No bounds can be trusted for such a triangle, so it counts as touching every pixel.
            return viewport;
        }
        const Vec2 pixel = Vec2(vertex.position) / vertex.position.z;
        least = glm::min(least, pixel);
        most = glm::max(most, pixel);
    }
    // Clamped while still float, since converting a float beyond the range of int is undefined. A
    // triangle far to the right ends up with an empty box after the intersection, while one from
    // 10.4 to 20.2 gets 9 to 22.
    const Vec2 limit(viewport.max + Margin);
    least = glm::clamp(least, -Vec2(Margin), limit);
    most = glm::clamp(most, -Vec2(Margin), limit);
    const Damage::Box box{glm::ivec2(glm::floor(least)) - Margin, glm::ivec2(glm::ceil(most)) + Margin};
    return box.Intersection(viewport);
}

} // namespace

Damage::Damage(size_t triangles, size_t runs) {
    for (std::vector<Trace>* traces : {&_old, &_new}) {
        traces->reserve(triangles);
    }
    for (std::vector<Place>* places : {&_oldPlaces, &_newPlaces}) {
        places->reserve(triangles);
    }
    _textures.reserve(runs);
    // One more than the limit, because a box is pushed before the closest pair is joined.
    _boxes.reserve(MostBoxes + 1);
}

void Damage::Compare(const RetainedStart::Setting& setting, RetainedStart::Polygons frame) {
    Describe(frame, setting.viewport);
    _boxes.clear();
    _whole = !_known || setting != _setting;
    if (!_whole) {
        const size_t common = std::min(_old.size(), _new.size());
        size_t first = 0;
        // Equal triangles at the start and end of both frames are skipped first, so the sorting
        // and matching below handle only the stretch that changed.
        while (first < common && _old[first].hash == _new[first].hash) {
            ++first;
        }
        size_t last = 0;
        // Stopping at `common - first` keeps the tail from reusing triangles of the head. With two
        // equal triangles before and three now, the head takes two, the tail none, and the third
        // new one is damage.
        while (last < common - first && _old[_old.size() - 1 - last].hash == _new[_new.size() - 1 - last].hash) {
            ++last;
        }
        Match(first, _old.size() - last, first, _new.size() - last);
        // Must come before settling, which adds up areas and would count overlapping pixels twice.
        Merge();
        Settle(setting.viewport);
    }
    // From here on `_old` describes this frame, as selecting requires; the other list is only
    // storage for the next one.
    std::swap(_old, _new);
    _setting = setting;
    _known = true;
    _textures.clear();
    for (const Run& run : frame.runs) {
        if (std::ranges::find(_textures, run.material.texture) == _textures.end()) {
            _textures.push_back(run.material.texture);
        }
    }
}

void Damage::Replacing(unsigned texture) {
    // The hash holds the texture's number and not its texels, so a replaced texture would go
    // unnoticed. Forgetting the last frame forces a full redraw instead.
    if (std::ranges::find(_textures, texture) != _textures.end()) {
        _known = false;
    }
}

void Damage::Describe(RetainedStart::Polygons frame, glm::ivec2 viewport) {
    const Box whole{{0, 0}, viewport};
    _new.clear();
    for (size_t start = 0; const Run& run : frame.runs) {
        const size_t end = start + static_cast<size_t>(run.vertexCount);
        // Steps through whole triangles within each run. Selecting walks the frame in the same
        // way, and must, since it finds a triangle's box by counting.
        for (size_t i = start; i + 2 < end; i += 3) {
            const std::span<const Vertex, 3> triangle(frame.vertices.subspan(i, 3));
            _new.push_back({HashOf(triangle, run.material), BoxOf(triangle, whole)});
        }
        start = end;
    }
}

void Damage::Select(RetainedStart::Polygons frame, size_t from, const Box& box, std::vector<Vertex>& vertices,
                    std::vector<Run>& runs) const {
    size_t triangle = 0;
    for (size_t start = 0; const Run& run : frame.runs) {
        const size_t end = start + static_cast<size_t>(run.vertexCount);
        for (size_t i = start; i + 2 < end; i += 3, ++triangle) {
            // The counter also advances over skipped triangles, to stay in step with the traces. A
            // triangle without a trace is kept.
            if (i < from || (triangle < _old.size() && _old[triangle].box.Intersection(box).IsEmpty())) {
                continue;
            }
            // Neighbouring runs of one material become one, even across a run of which nothing was
            // selected.
            if (runs.empty() || runs.back().material != run.material) {
                runs.push_back({run.material, 0});
            }
            const auto first = frame.vertices.begin() + static_cast<ptrdiff_t>(i);
            vertices.insert(vertices.end(), first, first + 3);
            runs.back().vertexCount += 3;
        }
        start = end;
    }
}

/// Pairs equal triangles of the two frames in order, greedily; what stays unpaired in either frame is damage. Any
/// pairing in order will do for the picture, since all that the damage leaves out is drawn by paired triangles in
/// the same order: a closer one only damages less.
void Damage::Match(size_t firstOld, size_t endOld, size_t firstNew, size_t endNew) {
    size_t i = firstOld;
    size_t j = firstNew;
    if (i < endOld && j < endNew) {
        Index(_old, firstOld, endOld, _oldPlaces);
        Index(_new, firstNew, endNew, _newPlaces);
    }
    while (i < endOld && j < endNew) {
        if (_old[i].hash == _new[j].hash) {
            ++i;
            ++j;
            continue;
        }
        // Looks for where each side's current triangle turns up later on the other side, and skips
        // the shorter way. For A B C before and B C A now, B is one step off and A two, so the old
        // A is damaged, B and C pair up, and the new A is damaged at the end.
        const size_t oldAgain = NextPlace(_oldPlaces, _new[j].hash, i, endOld);
        const size_t newAgain = NextPlace(_newPlaces, _old[i].hash, j, endNew);
        // Neither triangle comes again, so one was replaced by the other: both the place left and
        // the place taken need drawing.
        if (oldAgain == endOld && newAgain == endNew) {
            Add(_old[i++].box);
            Add(_new[j++].box);
        } else if (newAgain == endNew || (oldAgain != endOld && oldAgain - i <= newAgain - j)) {
            for (; i < oldAgain; ++i) {
                Add(_old[i].box);
            }
        } else {
            for (; j < newAgain; ++j) {
                Add(_new[j].box);
            }
        }
    }
    for (; i < endOld; ++i) {
        Add(_old[i].box);
    }
    for (; j < endNew; ++j) {
        Add(_new[j].box);
    }
}

void Damage::Index(std::span<const Trace> traces, size_t first, size_t end, std::vector<Place>& places) {
    places.clear();
    for (size_t i = first; i < end; ++i) {
        places.push_back({traces[i].hash, static_cast<uint32_t>(i)});
    }
    // Sorted by hash and then by index, so that a lower bound on a hash and a starting index lands
    // on the first place at or after that index.
    std::ranges::sort(places);
}

size_t Damage::NextPlace(const std::vector<Place>& places, uint64_t hash, size_t from, size_t end) {
    const auto found = std::ranges::lower_bound(places, Place{hash, static_cast<uint32_t>(from)});
    return found != places.end() && found->hash == hash ? found->index : end;
}

/// Into a box that it overlaps, or a box of its own; past the most boxes, the two that grow least by sharing one
/// are joined, so that changes far apart keep boxes of their own whatever order they are drawn in.
void Damage::Add(const Box& box) {
    if (box.IsEmpty() || _whole) {
        return;
    }
    // Only the first overlapped box grows, and it may then reach into another; the merge after
    // matching sorts that out.
    const auto overlapped =
        std::ranges::find_if(_boxes, [&](const Box& other) { return !other.Intersection(box).IsEmpty(); });
    if (overlapped != _boxes.end()) {
        *overlapped = overlapped->Union(box);
        return;
    }
    _boxes.push_back(box);
    if (_boxes.size() > MostBoxes) {
        JoinClosestPair(_boxes);
    }
}

bool Damage::JoinClosestPair(std::vector<Box>& boxes, int64_t limit) {
    size_t first = 0;
    size_t second = 1;
    int64_t leastGrowth = std::numeric_limits<int64_t>::max();
    for (size_t a = 0; a < boxes.size(); ++a) {
        for (size_t b = a + 1; b < boxes.size(); ++b) {
            // The pixels that the union adds. Two 10 x 10 boxes side by side with a gap of 10 give
            // 300 - 200 = 100; overlapping boxes can give a negative number.
            const int64_t growth = boxes[a].Union(boxes[b]).Area() - boxes[a].Area() - boxes[b].Area();
            if (growth < leastGrowth) {
                leastGrowth = growth;
                first = a;
                second = b;
            }
        }
    }
    if (boxes.size() < 2 || leastGrowth >= limit) {
        return false;
    }
    boxes[first] = boxes[first].Union(boxes[second]);
    // `second` is always the later of the two, so erasing it leaves `first` in place.
    boxes.erase(boxes.begin() + static_cast<ptrdiff_t>(second));
    return true;
}

bool Damage::Merge() {
    bool any = false;
    for (bool merged = true; merged;) {
        // Each union restarts the search, since the larger box may overlap one already passed
        // over. It ends because every round but the last removes a box.
        merged = false;
        for (size_t a = 0; a < _boxes.size() && !merged; ++a) {
            for (size_t b = a + 1; b < _boxes.size() && !merged; ++b) {
                if (!_boxes[a].Intersection(_boxes[b]).IsEmpty()) {
                    _boxes[a] = _boxes[a].Union(_boxes[b]);
                    _boxes.erase(_boxes.begin() + static_cast<ptrdiff_t>(b));
                    merged = true;
                    any = true;
                }
            }
        }
    }
    return any;
}

void Damage::Settle(glm::ivec2 viewport) {
    int64_t damaged = 0;
    for (const Box& box : _boxes) {
        damaged += box.Area();
    }
    // In a viewport of 1000 x 1000, 700,000 damaged pixels mean a full redraw. The boxes are then
    // emptied, so callers must ask whether the frame is whole before reading no boxes as no
    // change.
    if (static_cast<float>(damaged) > WholeShare * static_cast<float>(int64_t{viewport.x} * viewport.y)) {
        _whole = true;
        _boxes.clear();
    }
}

} // namespace engine::detail
