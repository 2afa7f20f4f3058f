#pragma once

#include "Corvane/Util/Codec.h"

namespace KW {

/// Cuts a byte stream into messages. Each frame is decoded within its own bytes, so a bad one cannot take the next one
/// with it; but nothing then shows where the next frame begins, so the reader stops there.
class FrameReader {
public:
    /// Where the next bytes go. After `Next` has given nothing, there is room for a whole frame.
    std::span<char> Room();
    /// Says that `count` bytes were put into `Room`.
    void Received(int count) { _input.SetLength(_input.Length() + count); }

    /// The next whole message, logged with its credentials masked. Frames that hold a value other than a map are
    /// skipped; after one that holds no whole value there is nothing more.
    std::optional<Dynamic> Next();
    /// A frame held no whole value: the stream has lost its step, and only a new one can be read.
    bool LostStep() const { return _lostStep; }

    void Clear();

private:
    static constexpr int BufferSize = 128 << 10;

    std::optional<std::string_view> NextBody();

    ByteArray _input{BufferSize};
    /// The length of the body that is being received, once its header is in.
    std::optional<int> _payload;
    bool _lostStep = false;
    Codec _decoder;
};

} // namespace KW
