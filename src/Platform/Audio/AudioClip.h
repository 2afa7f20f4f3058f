#pragma once

#include <string>

namespace engine {

/// Names a sound file, `<name>.wav`, which is read when it is first played. Without a name there is no sound.
struct AudioClip {
    std::string name;
    /// The sound's end leads back into its start, so it lasts until it is stopped.
    bool endless = false;

    explicit operator bool() const { return !name.empty(); }
};

} // namespace engine
