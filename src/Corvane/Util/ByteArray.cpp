/*
 * Stores bytes in a string whose size is the capacity, with a length and a read position inside
 * it. The setters clamp so that 0 <= position <= length <= capacity, which reads and views rely
 * on. Clearing keeps the storage and its old bytes, so pooled buffers rarely need to grow again.
 * The mutex guards the pool, not the buffers on loan.
 */
#include "Corvane/Util/ByteArray.h"

#include <algorithm>
#include <mutex>

#include "Corvane/Util/Bag.h"
#include "Corvane/Util/Utf8.h"

namespace KW {
namespace {

struct BufferPool {
    static constexpr int InitialSlots = 128;

    std::mutex mutex;
    Bag<std::unique_ptr<ByteArray>> buffers{InitialSlots};
};

BufferPool& Pool() {
    static BufferPool pool;
    return pool;
}

} // namespace

ByteArray::ByteArray(int capacity) : _buffer(std::max(capacity, SmallestCapacity), '\0') {}

// `_buffer` is declared before `_length`, so `Capacity` already sees the bytes taken over.
ByteArray::ByteArray(std::string bytes) : _buffer(std::move(bytes)), _length(Capacity()) {}

ByteArray::Pooled ByteArray::Get() {
    const std::lock_guard lock(Pool().mutex);
    // An empty pool pops a null pointer.
    std::unique_ptr<ByteArray> buffer = Pool().buffers.Pop();
    if (!buffer) {
        buffer = std::make_unique<ByteArray>();
    }
    buffer->Clear();
    return Pooled(buffer.release());
}

void ByteArray::ReturnToPool::operator()(ByteArray* buffer) const {
    const std::lock_guard lock(Pool().mutex);
    Pool().buffers.Add(std::unique_ptr<ByteArray>(buffer));
}

void ByteArray::SetBuffer(std::string storage) {
    _buffer = std::move(storage);
    SetLength(_length);
}

void ByteArray::SetLength(int length) {
    _length = std::clamp(length, 0, Capacity());
    SetPosition(_index);
}

void ByteArray::SetPosition(int position) {
    _index = std::clamp(position, 0, _length);
}

void ByteArray::Compact() {
    // With length 10 and position 4, bytes 4 to 9 move to 0 to 5 and the length becomes 6.
    std::shift_left(_buffer.begin(), _buffer.begin() + _length, _index);
    _length -= _index;
    _index = 0;
}

void ByteArray::Grow(int needed) {
    // Needing 17 bytes at capacity 16 gives 24. `needed` wins for big writes and for storage too
    // small to grow by half.
    _buffer.resize(std::max(needed, Capacity() + Capacity() / 2));
}

void ByteArray::WriteNumber(std::int64_t value, int size) {
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) {
        WriteByte(static_cast<int>(value >> shift & 0xFF));
    }
}

void ByteArray::WriteBytes(std::string_view bytes) {
    const int count = static_cast<int>(bytes.size());
    // Growing may move the storage, so `bytes` must not point into this buffer.
    EnsureCapacity(count);
    std::ranges::copy(bytes, _buffer.begin() + _length);
    _length += count;
}

void ByteArray::SetByte(int index, int value) {
    if (index >= 0 && index < Capacity()) {
        _buffer[index] = static_cast<char>(value);
    }
}

std::uint64_t ByteArray::ReadNumber(int size) {
    std::uint64_t number = 0;
    for (int i = 0; i < size; ++i) {
        // A missing byte counts as zero: a two-byte read with only 0x12 left gives 0x1200.
        number = number << 8 | static_cast<std::uint64_t>(ReadByte());
    }
    return number;
}

std::string_view ByteArray::ReadBytes(int count) {
    // A negative count would otherwise become a huge unsigned one and take everything.
    const std::string_view bytes = Unread().substr(0, std::max(count, 0));
    _index += static_cast<int>(bytes.size());
    return bytes;
}

std::string ByteArray::ReadUTF(int count) {
    return Utf8::Repaired(ReadBytes(count));
}

} // namespace KW
