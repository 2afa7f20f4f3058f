/*
 * Turns bytes from OpenSSL, random or hashed, into lowercase hexadecimal text.
 */
#include "LocalServer/Storage/Secrets.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace server::Secrets {

std::string NewToken() {
    std::array<unsigned char, 16> bytes{};
    // Without this test, a failure could pass the zero-filled array off as a token.
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) {
        throw std::runtime_error("The system has no random numbers to give");
    }
    // Padding keeps a byte of 10 as "0a", so 16 bytes make 32 characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Digest(std::string_view secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> bytes{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), bytes.data());
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace server::Secrets
