#pragma once
// 128-bit unique ids and their two text forms:
//   N  32 lower-case hex digits                     "0f8fad5bd9cb469fa16570867728950e"
//   D  36 characters, hyphens after 8-4-4-4 digits  "0f8fad5b-d9cb-469f-a165-70867728950e"
//
// NewGuid() draws from std::random_device: the ids it makes are stored in saves and sent to
// the server, so they must differ between runs even when the game's Random is seeded the same.
// FromRandom() draws from the seedable Random source for reproducible runs and tests.
// Both set the standard version-4 / variant-1 bits, leaving 122 random bits.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace TesselEngine {

class Guid {
public:
    enum class Format { N, D };

    Guid() = default;  // all zero
    explicit Guid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    static Guid NewGuid();
    static Guid FromRandom();

    // Strict: exactly the length and hyphen positions of the form, hex digits only (either
    // case), no braces, no surrounding space.
    static std::optional<Guid> ParseExact(std::string_view text, Format format);
    // Accepts either form, by its length.
    static std::optional<Guid> Parse(std::string_view text);

    std::string ToString(Format format = Format::D) const;
    const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }
    bool IsEmpty() const;

    friend bool operator==(const Guid&, const Guid&) = default;
    friend auto operator<=>(const Guid&, const Guid&) = default;

private:
    static Guid FromWords(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    std::array<std::uint8_t, 16> bytes_{};
};

} // namespace TesselEngine
