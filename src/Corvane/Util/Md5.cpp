// The MD5 digest of RFC 1321, written out so that it needs no library.

#include <algorithm>
#include <bit>

#include <fmt/format.h>

#include "Corvane/Util/Crypto.h"

namespace KW::Crypto {
namespace {

struct Constants {
    /// The shifts of each round (row), by step within a group of four (column).
    static constexpr std::uint32_t r[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

    /// The integer parts of 2^32 × |sin(i + 1)|.
    static constexpr std::uint32_t T[64] = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
    };

    /// What the message is filled up with before its length: one bit, then zeros.
    static constexpr std::array<unsigned char, 64> PADDING = {0x80};

    static constexpr std::uint32_t ROTATE_LEFT(std::uint32_t x, std::uint32_t n) {
        return std::rotl(x, static_cast<int>(n));
    }

    static constexpr std::uint32_t Step(std::uint32_t f, std::uint32_t a, std::uint32_t b, std::uint32_t x,
                                        std::uint32_t s, std::uint32_t ac) {
        return ROTATE_LEFT(a + f + x + ac, s) + b;
    }
    static constexpr std::uint32_t FF(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                                      std::uint32_t x, std::uint32_t s, std::uint32_t ac) {
        return Step((b & c) | (~b & d), a, b, x, s, ac);
    }
    static constexpr std::uint32_t GG(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                                      std::uint32_t x, std::uint32_t s, std::uint32_t ac) {
        return Step((b & d) | (c & ~d), a, b, x, s, ac);
    }
    static constexpr std::uint32_t HH(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                                      std::uint32_t x, std::uint32_t s, std::uint32_t ac) {
        return Step(b ^ c ^ d, a, b, x, s, ac);
    }
    static constexpr std::uint32_t II(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                                      std::uint32_t x, std::uint32_t s, std::uint32_t ac) {
        return Step(c ^ (b | ~d), a, b, x, s, ac);
    }
};

/// Words to bytes, the low byte first.
template <std::size_t Words>
std::array<unsigned char, Words * 4> Encode(const std::array<std::uint32_t, Words>& input) {
    std::array<unsigned char, Words * 4> output{};
    for (std::size_t i = 0; i < output.size(); ++i) {
        output[i] = static_cast<unsigned char>(input[i / 4] >> (8 * (i % 4)));
    }
    return output;
}

/// Bytes to words, the low byte first.
std::array<std::uint32_t, 16> Decode(std::span<const unsigned char, 64> input) {
    std::array<std::uint32_t, 16> output{};
    for (std::size_t i = 0; i < input.size(); ++i) {
        output[i / 4] |= std::uint32_t{input[i]} << (8 * (i % 4));
    }
    return output;
}

void MD5_memcpy(unsigned char* output, const unsigned char* input, std::size_t length) {
    std::copy_n(input, length, output);
}

} // namespace

MD5::MD5(std::string_view bytes) {
    MD5Update({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
    _digest = fmt::format("{:02x}", fmt::join(MD5Final(), ""));
}

void MD5::MD5Update(std::span<const unsigned char> input) {
    const std::size_t length = input.size();
    std::size_t index = (_context.Count[0] >> 3) & 0x3F;
    const auto bits = static_cast<std::uint32_t>(length << 3);
    _context.Count[0] += bits;
    if (_context.Count[0] < bits) {
        ++_context.Count[1];
    }
    _context.Count[1] += static_cast<std::uint32_t>(static_cast<std::uint64_t>(length) >> 29);

    const std::size_t partLength = 64 - index;
    std::size_t i = 0;
    if (length >= partLength) {
        MD5_memcpy(&_context.Buffer[index], input.data(), partLength);
        MD5Transform(_context.Buffer);
        for (i = partLength; i + 63 < length; i += 64) {
            MD5Transform(input.subspan(i).first<64>());
        }
        index = 0;
    }
    MD5_memcpy(&_context.Buffer[index], input.data() + i, length - i);
}

std::array<unsigned char, 16> MD5::MD5Final() {
    const std::array<unsigned char, 8> bits = Encode(_context.Count);
    const std::size_t index = (_context.Count[0] >> 3) & 0x3F;
    const std::size_t padding = index < 56 ? 56 - index : 120 - index;
    MD5Update(std::span(Constants::PADDING).first(padding));
    MD5Update(bits);
    return Encode(_context.State);
}

void MD5::MD5Transform(std::span<const unsigned char, 64> block) {
    const std::array<std::uint32_t, 16> x = Decode(block);
    auto [a, b, c, d] = _context.State;
    for (std::uint32_t i = 0; i < 64; ++i) {
        const std::uint32_t round = i / 16;
        const std::uint32_t s = Constants::r[round][i % 4];
        std::uint32_t next = 0;
        switch (round) {
        case 0:
            next = Constants::FF(a, b, c, d, x[i], s, Constants::T[i]);
            break;
        case 1:
            next = Constants::GG(a, b, c, d, x[(1 + 5 * i) % 16], s, Constants::T[i]);
            break;
        case 2:
            next = Constants::HH(a, b, c, d, x[(5 + 3 * i) % 16], s, Constants::T[i]);
            break;
        default:
            next = Constants::II(a, b, c, d, x[(7 * i) % 16], s, Constants::T[i]);
            break;
        }
        // Each step replaces one word; the four turn one place to the right.
        a = d;
        d = c;
        c = b;
        b = next;
    }
    _context.State[0] += a;
    _context.State[1] += b;
    _context.State[2] += c;
    _context.State[3] += d;
}

} // namespace KW::Crypto
