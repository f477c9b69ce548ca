/*
 * Hashes a byte range with OpenSSL's EVP interface and spells the digest as hexadecimal text; the
 * text overload only reinterprets its characters as bytes and forwards them.
 */
#include "core/tools/MD5Utils.h"

#include <openssl/evp.h>

#include <memory>

std::string MD5Utils::Encrypt(std::span<const std::uint8_t> buffer) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    // The deleter frees the context on every way out, including the failure return.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // The chain stops at the first failing step, so a null context never reaches OpenSSL and len
    // is used only after a successful final step.
    bool ok = ctx && EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) == 1 &&
              EVP_DigestUpdate(ctx.get(), buffer.data(), buffer.size()) == 1 &&
              EVP_DigestFinal_ex(ctx.get(), digest, &len) == 1;
    // Failure gives an empty string, distinct from the digest of empty input, which still has 32
    // characters.
    if (!ok) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(len * 2);
    for (unsigned int i = 0; i < len; ++i) {
        // High half first, so byte 0x3A becomes "3a".
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0x0F]);
    }
    return out;
}

std::string MD5Utils::Encrypt(std::string_view text) {
    return Encrypt(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}
