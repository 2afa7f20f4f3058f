/*
 * Wraps OpenSSL's EVP calls for AES, Base64 and digests in functions that take and return strings.
 * The text functions chain the steps: encrypting ends in Base64, and decrypting starts from it and
 * ends with a repair of malformed UTF-8. Both directions of the cipher share `Transform`. Failed
 * cipher, digest and Base64 decoding calls surface as `Error`.
 */
#include "Corvane/Util/Crypto.h"

#include <algorithm>
#include <memory>
#include <span>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "Corvane/Util/Utf8.h"

namespace KW::Crypto {
namespace {

constexpr std::size_t BlockSize = 16;

// The order matters: the values are passed to `EVP_CipherInit_ex`, where 0 decrypts and 1
// encrypts.
enum Direction { Decrypting, Encrypting };

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* RoomIn(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string Transform(std::string_view input, const AES::Cipher& cipher, Direction direction) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const unsigned char* key = cipher.key.data();
    // The update may write up to a block more than its input and the final step one more block.
    // Encrypting 16 bytes gives 32, since PKCS#7 adds a whole block when the input already fills
    // its last one.
    std::string output(input.size() + 2 * BlockSize, '\0');
    int body = 0;
    int tail = 0;
    // When decrypting, the final step is what rejects malformed padding and input that is not a
    // whole number of blocks.
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key, key, direction) ||
        !EVP_CipherUpdate(context.get(), RoomIn(output), &body, BytesOf(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), RoomIn(output) + body, &tail)) {
        throw Error("The cipher text is damaged or was made with another key");
    }
    output.resize(body + tail);
    return output;
}

std::string HexDigest(std::string_view bytes, const EVP_MD* algorithm) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, algorithm, nullptr)) {
        throw Error("The digest is not available");
    }
    // The format applies to each byte, so 0x0a keeps its leading zero. `size` cuts off the unused
    // end of the array.
    return fmt::format("{:02x}", fmt::join(std::span(digest).first(size), ""));
}

} // namespace

std::string AES::DoEncrypt(std::string_view plainText, std::string_view key) {
    return ToBase64(Encrypt(plainText, GetRijndaelManaged(key)));
}

std::string AES::DoDecrypt(std::string_view encryptedText, std::string_view key) {
    return Utf8::Repaired(Decrypt(FromBase64(encryptedText), GetRijndaelManaged(key)));
}

AES::Cipher AES::GetRijndaelManaged(std::string_view secretKey) {
    Cipher cipher;
    // The array starts zeroed, so a key of 3 bytes is followed by 13 zeros. The cut counts bytes,
    // not characters.
    std::ranges::copy(secretKey.substr(0, cipher.key.size()), cipher.key.begin());
    return cipher;
}

std::string AES::Encrypt(std::string_view plainBytes, const Cipher& cipher) {
    return Transform(plainBytes, cipher, Encrypting);
}

std::string AES::Decrypt(std::string_view encryptedData, const Cipher& cipher) {
    return Transform(encryptedData, cipher, Decrypting);
}

std::string ToBase64(std::string_view bytes) {
    // `EVP_EncodeBlock` also writes a terminating zero, hence the extra byte, but leaves it out of
    // the count it returns. Five bytes need room for 9 and give 8 characters.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(RoomIn(text), BytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // If there is nothing but '=', or nothing at all, `npos + 1` wraps to 0 and the padding is the
    // whole length.
    const std::size_t padding = digits.size() - (digits.find_last_not_of('=') + 1);
    const bool wellPadded = padding <= 2 && std::ranges::count(digits, '=') == static_cast<long>(padding);

    std::string bytes(digits.size(), '\0');
    const int size = EVP_DecodeBlock(RoomIn(bytes), BytesOf(digits), static_cast<int>(digits.size()));
    // The decoder may skip characters at the ends, so the size must be exactly three bytes for
    // every four digits. An empty text passes and gives an empty result.
    if (!wellPadded || size < 0 || static_cast<std::size_t>(size) * 4 != digits.size() * 3) {
        throw Error("The text is not Base64");
    }
    // The decoder counts padding as zero bytes: "QQ==" gives 3, of which 1 remains.
    bytes.resize(size - padding);
    return bytes;
}

std::string Sha256(std::string_view bytes) {
    return HexDigest(bytes, EVP_sha256());
}

std::string SystemMD5(std::string_view bytes) {
    return HexDigest(bytes, EVP_md5());
}

} // namespace KW::Crypto
