#pragma once

#include "Corvane/Util/Codec.h"

namespace KW {

/// Cuts a byte stream into messages. The two-byte length before each body keeps the stream in step, and each body is
/// decoded within its own bytes, so a bad one costs only itself.
class FrameReader {
public:
    /// Where the next bytes go. After `Next` has given nothing, there is room for a whole frame.
    std::span<char> Room();
    /// Says that `count` bytes were put into `Room`.
    void Received(int count);

    /// The next whole message, logged with its credentials masked. Frames that hold a value other than a map are
    /// skipped, and so, with a warning, are those that hold no whole value.
    std::optional<Dynamic> Next();

    void Clear();

private:
    static constexpr int BufferSize = 128 << 10;

    std::optional<std::string_view> NextBody();

    ByteArray _input{BufferSize};
    /// The length of the body that is being received, once its header is in.
    std::optional<int> _payload;
    Codec _decoder;
};

} // namespace KW
