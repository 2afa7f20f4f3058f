#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace KW::Crypto {

/// A text that cannot be decrypted: damaged, or made with another key.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// AES-128 in CBC mode with PKCS#7 padding. The server fixes the set-up, the key doubling as the vector included.
namespace AES {

struct Cipher {
    std::array<unsigned char, 16> key{};
};

/// Text to Base64 and back. `DoDecrypt` throws `Crypto::Error`.
std::string DoEncrypt(std::string_view plainText, std::string_view key);
std::string DoDecrypt(std::string_view encryptedText, std::string_view key);

/// The key's bytes are cut or padded with zeros to 16.
Cipher GetRijndaelManaged(std::string_view secretKey);
std::string Encrypt(std::string_view plainBytes, const Cipher& cipher);
std::string Decrypt(std::string_view encryptedData, const Cipher& cipher);

} // namespace AES

std::string ToBase64(std::string_view bytes);
/// Skips white space; throws `Crypto::Error` for anything else that does not belong.
std::string FromBase64(std::string_view text);

/// 64 lower-case hexadecimal digits.
std::string Sha256(std::string_view bytes);
/// The system library's MD5, as 32 lower-case hexadecimal digits.
std::string SystemMD5(std::string_view bytes);

/// A digest of our own, step by step as RFC 1321 gives it, that needs no library.
class MD5 {
public:
    explicit MD5(std::string_view bytes);

    /// 32 lower-case hexadecimal digits.
    const std::string& GetMD5() const { return _digest; }

private:
    struct MD5_CTX {
        std::array<std::uint32_t, 4> State{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
        /// Bits so far, the low word first.
        std::array<std::uint32_t, 2> Count{};
        std::array<unsigned char, 64> Buffer{};
    };

    void MD5Update(std::span<const unsigned char> input);
    std::array<unsigned char, 16> MD5Final();
    void MD5Transform(std::span<const unsigned char, 64> block);

    MD5_CTX _context;
    std::string _digest;
};

} // namespace KW::Crypto
