#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace KW {

/// A growable big-endian byte buffer, written at its end and read from a position. Reading past the end gives zeros.
class ByteArray {
public:
    struct ReturnToPool {
        void operator()(ByteArray* buffer) const;
    };
    /// A buffer on loan from the shared pool; it goes back when the handle ends.
    using Pooled = std::unique_ptr<ByteArray, ReturnToPool>;

    static constexpr int SmallestCapacity = 16;

    explicit ByteArray(int capacity = SmallestCapacity);
    /// Takes the bytes over, ready to be read.
    explicit ByteArray(std::string bytes);

    /// An empty buffer that keeps the storage of its earlier uses. The pool may be used from any thread.
    static Pooled Get();
    static void Release(Pooled buffer) { buffer.reset(); }

    /// The whole storage, `Capacity` bytes long.
    std::span<char> Buffer() { return _buffer; }
    void SetBuffer(std::string storage);
    /// Everything written, and the part of it not read yet.
    std::string_view Bytes() const { return {_buffer.data(), static_cast<std::size_t>(_length)}; }
    std::string_view Unread() const { return Bytes().substr(_index); }

    int Capacity() const { return static_cast<int>(_buffer.size()); }
    int Length() const { return _length; }
    void SetLength(int length);
    int Position() const { return _index; }
    void SetPosition(int position);
    int Available() const { return _length - _index; }

    void Clear() { SetLength(0); }
    /// Forgets what has been read, moving the rest to the front.
    void Compact();
    void EnsureCapacity(int extra) {
        if (Capacity() < _length + extra) {
            Grow(_length + extra);
        }
    }

    void WriteByte(int value) {
        EnsureCapacity(1);
        _buffer[_length++] = static_cast<char>(value);
    }
    void WriteShort(int value) { WriteNumber(value, 2); }
    void WriteInt(int value) { WriteNumber(value, 4); }
    void WriteLong(std::int64_t value) { WriteNumber(value, 8); }
    void WriteBytes(std::string_view bytes);
    void WriteBytes(const ByteArray& other) { WriteBytes(other.Unread()); }
    void SetByte(int index, int value);

    int ReadByte() { return _index < _length ? static_cast<unsigned char>(_buffer[_index++]) : 0; }
    /// Unsigned.
    int ReadShort() { return static_cast<int>(ReadNumber(2)); }
    int ReadInt() { return static_cast<int>(ReadNumber(4)); }
    std::int64_t ReadLong() { return static_cast<std::int64_t>(ReadNumber(8)); }
    /// As many of `count` bytes as there are. The view lasts until the next write.
    std::string_view ReadBytes(int count);
    /// The same as text, with malformed characters replaced.
    std::string ReadUTF(int count);

private:
    void Grow(int needed);
    void WriteNumber(std::int64_t value, int size);
    std::uint64_t ReadNumber(int size);

    std::string _buffer;
    int _length = 0;
    int _index = 0;
};

} // namespace KW
