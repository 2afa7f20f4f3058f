/*
 * Feeds a memo key two 128-byte halves, more than it has room for, and checks that a later
 * eight-byte value cannot make it keepable again.
 */
#include "Platform/Graphics/PaintMemo.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include <gtest/gtest.h>

using engine::detail::PaintMemo;

namespace {

TEST(PaintMemoKey, AKeyThatOutgrewItsRoomStaysUnkeepableWhateverIsAddedAfter) {
    using Half = std::array<std::byte, 128>;
    PaintMemo::Key key;
    key.Add(Half{}).Add(Half{});
    EXPECT_FALSE(key.IsKeepable());
    key.Add(uint64_t{1});
    EXPECT_FALSE(key.IsKeepable()) << "a short value after the overflow must not start the key anew";
}

} // namespace
