#pragma once

#include <functional>

#include "Game/Prelude.h"
#include "Platform/Input/Input.h"

/// The two arrow keys that turn a pager's pages back and on.
struct PagingKeys {
    Key back = Key::None;
    Key on = Key::None;

    static PagingKeys Along(bool horizontal) {
        return horizontal ? PagingKeys{Key::Left, Key::Right} : PagingKeys{Key::Up, Key::Down};
    }
    bool IsSet() const { return back != Key::None; }

    /// For as long as `pager` runs and the pointer could reach `view`, calls `turn` with -1 or 1 for each of the keys.
    void Listen(Component& pager, Node& view, std::function<void(int)> turn) const;
};
