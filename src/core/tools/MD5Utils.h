#pragma once
// MD5 digest as lower-case hexadecimal text. Used for checksums and request signatures;
// not for anything that must stay secret.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class MD5Utils {
public:
    // 32 lower-case hexadecimal characters, two per digest byte in order.
    static std::string Encrypt(std::span<const std::uint8_t> buffer);
    static std::string Encrypt(const std::vector<std::uint8_t>& buffer) {
        return Encrypt(std::span<const std::uint8_t>(buffer));
    }
    // The bytes of the text as they are (UTF-8 for game text).
    static std::string Encrypt(std::string_view text);
};
