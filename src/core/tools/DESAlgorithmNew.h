#pragma once
// A DES-family block cipher in electronic-codebook mode with its own printable text form.
// It differs from standard DES (bits are numbered from the least significant bit of each
// byte, S-box outputs are written least significant bit first, and the halves are not
// exchanged after the last round), so it interoperates only with itself. It is weak and
// kept for the features that name it; nothing secret relies on it. The key always comes
// from the caller.
//
// One instance serves one computation at a time (its work areas are members).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/tools/DesCopy.h"

class DESAlgorithmNew {
public:
    static constexpr int ENCRYPT = 0;
    static constexpr int DECRYPT = 1;
    static constexpr std::array<char, 16> HEXCODE{'0', '1', '2', '3', '4', '5', '6', '7',
                                                  '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};

    // The tables of FIPS 46, positions numbered from 1.
    static const std::array<std::uint8_t, 56> PC1_Table;
    static const std::array<std::uint8_t, 48> PC2_TABLE;
    static const std::array<std::uint8_t, 16> LOOP_TABLE;
    static const std::array<std::uint8_t, 64> IP_TABLE;
    static const std::array<std::uint8_t, 64> IPR_TABLE;
    static const std::array<std::uint8_t, 48> E_TABLE;
    static const std::array<std::uint8_t, 32> P_TABLE;
    static const std::array<std::uint8_t, 512> S_BOXSINGLE;

    // Text in and out is UTF-8; the cipher works on its UTF-16 little-endian bytes.
    std::string EncodePwd(std::string_view sourcePwd, std::string_view securityKey);
    // None for text that is no well-formed cipher text (an escape cut short, or a byte
    // count that is not a multiple of 8).
    std::optional<std::string> DecodePwd(std::string_view pwd, std::string_view securityKey);

    std::string encode(std::string_view key, std::string_view dataIn);
    std::optional<std::vector<std::uint8_t>> decode(std::string_view key, std::string_view data);

    void generateKey(std::span<const std::uint8_t> keyBytes);
    // One 8-byte block from inb[inIndex..] to outb[outIndex..] (the same place is allowed).
    void desRun(std::span<std::uint8_t> outb, int outIndex, std::span<const std::uint8_t> inb, int inIndex,
                int direction);

    static std::string transCode(std::span<const std::uint8_t> bytes);
    static std::optional<std::vector<std::uint8_t>> deTransCode(std::string_view chars);
    static std::vector<std::uint8_t> string2Byte(std::string_view text);
    static int convert(char c);
    static std::string replaceAll(std::string_view src, std::string_view regex, std::string_view replacement);

private:
    static void byte2Bit(std::span<const std::uint8_t> bytes, std::span<std::uint8_t> bits);
    static void bit2Byte(std::span<const std::uint8_t> bits, std::span<std::uint8_t> bytes);
    void transform(std::span<std::uint8_t> out, std::span<const std::uint8_t> in, std::span<const std::uint8_t> table);
    void rotateL(std::span<std::uint8_t> half, int count);
    static void xorInto(std::span<std::uint8_t> a, std::span<const std::uint8_t> b);
    static void sBox(std::span<std::uint8_t> out, std::span<const std::uint8_t> in);
    void function(std::span<std::uint8_t> half, std::span<const std::uint8_t> key);

    [[maybe_unused]] DesCopy desCopy;
    std::array<std::uint8_t, 64> K{};
    std::array<std::uint8_t, 256> ROTATEL_TMP{};
    std::array<std::uint8_t, 256> TRANSFORM_TMP{};
    std::array<std::uint8_t, 48> F_FUNC_MR{};
    std::array<std::uint8_t, 32> DES_RUN_TMP{};
    std::array<std::uint8_t, 64> DES_RUN_M{};
    std::array<std::array<std::uint8_t, 48>, 16> subKey{};
};
