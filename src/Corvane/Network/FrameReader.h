#pragma once

#include "Corvane/Util/Codec.h"

namespace KW {

/// Cuts a byte stream into messages. Each frame is decoded within its own bytes, so a bad one cannot take the next one
/// with it; but nothing then shows where the next frame begins, so the reader stops there.
///
/// A frame cut short can also read as a whole one together with the start of the next, and then the next length is
/// read from the middle of a frame: the reader waits for a body that never ends, and swallows every later frame into
/// it. A host writes each frame at once, so a frame that has not ended long after it began shows the same loss.
class FrameReader {
public:
    /// Where the next bytes go. After `Next` has given nothing, there is room for a whole frame.
    std::span<char> Room();
    /// Says that `count` bytes were put into `Room` at `now`, in seconds.
    void Received(int count, double now);

    /// The next whole message, logged with its credentials masked. Frames that hold a value other than a map are
    /// skipped; after one that holds no whole value there is nothing more.
    std::optional<Dynamic> Next();
    /// A frame held no whole value: the stream has lost its step, and only a new one can be read.
    bool LostStep() const { return _lostStep; }
    /// Part of a frame has waited for its rest since `now - seconds` or longer.
    bool HasWaited(double now, double seconds) const { return _partSince && now - *_partSince >= seconds; }

    void Clear();

private:
    static constexpr int BufferSize = 128 << 10;

    std::optional<std::string_view> NextBody();

    ByteArray _input{BufferSize};
    /// The length of the body that is being received, once its header is in.
    std::optional<int> _payload;
    bool _lostStep = false;
    /// When the unread bytes began to wait for the rest of their frame; nothing while none are unread.
    std::optional<double> _partSince;
    double _lastReceived = 0;
    Codec _decoder;
};

} // namespace KW
