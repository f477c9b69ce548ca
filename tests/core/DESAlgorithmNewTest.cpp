/*
 * Checks a DES-based text cipher in two ways. An independent textbook DES is built from the
 * class's own tables and run on known vectors, which tests the tables apart from the class's block
 * code. The class itself is then tested through its text interface: pinned results, round trips,
 * key and padding rules, and rejection of malformed input. Text becomes 16-bit units, low byte
 * first, then 8-byte blocks, then a percent-escaped string; decoding runs the other way and gives
 * an empty result when the string does not fit. A small range-checked copy and an unsigned shift
 * are tested at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/tools/DESAlgorithmNew.h"
#include "core/tools/DesCopy.h"

namespace {

using Bits = std::vector<int>;

// Textbook DES (bits numbered from the most significant bit, S-box outputs most
// significant bit first, halves exchanged at the end) built from the class's tables, to
// check the tables against the published test vector.
std::uint64_t standardDes(std::uint64_t key, std::uint64_t block) {
    using D = DESAlgorithmNew;
    auto bitsOf = [](std::uint64_t v) {
        Bits b(64);
        // Index 0 is the most significant bit, so the value 1 sets b[63].
        for (int i = 0; i < 64; ++i) b[i] = static_cast<int>((v >> (63 - i)) & 1);
        return b;
    };
    auto permute = [](const Bits& in, const auto& table) {
        Bits out(table.size());
        // The tables number bits from 1, hence the minus one: an entry of 58 reads in[57].
        for (std::size_t i = 0; i < table.size(); ++i) out[i] = in[table[i] - 1];
        return out;
    };
    // Reduces the 64 key bits to 56, used below as two halves of 28.
    Bits cd = permute(bitsOf(key), D::PC1_Table);
    std::array<Bits, 16> keys;
    for (int r = 0; r < 16; ++r) {
        // The halves are rotated left separately, and the shifts add up from round to round
        // because cd is carried on rather than started afresh.
        for (int s = 0; s < D::LOOP_TABLE[r]; ++s) {
            std::rotate(cd.begin(), cd.begin() + 1, cd.begin() + 28);
            std::rotate(cd.begin() + 28, cd.begin() + 29, cd.end());
        }
        keys[r] = permute(cd, D::PC2_TABLE);
    }
    Bits m = permute(bitsOf(block), D::IP_TABLE);
    Bits L(m.begin(), m.begin() + 32), R(m.begin() + 32, m.end());
    for (int r = 0; r < 16; ++r) {
        // Widens the right half from 32 to 48 bits to match the round key.
        Bits e = permute(R, D::E_TABLE);
        for (int i = 0; i < 48; ++i) e[i] ^= keys[r][i];
        Bits s(32);
        for (int j = 0; j < 8; ++j) {
            const int* b = &e[j * 6];
            // The outer two bits choose the row and the inner four the column within a box of 64
            // entries. For bits 011011, b[0]=0 and b[5]=1 give row 1, or 16, and the inner 1101
            // gives 13, so entry 29 of box j is read.
            int v = D::S_BOXSINGLE[j * 64 + b[0] * 32 + b[5] * 16 + b[1] * 8 + b[2] * 4 + b[3] * 2 + b[4]];
            for (int k = 0; k < 4; ++k) s[j * 4 + k] = (v >> (3 - k)) & 1;
        }
        Bits f = permute(s, D::P_TABLE);
        for (int i = 0; i < 32; ++i) f[i] ^= L[i];
        // L takes the old R before R is overwritten; f has already been combined with the old L
        // above. Another order would lose one of the halves.
        L = R;
        R = f;
    }
    Bits rl(R);
    rl.insert(rl.end(), L.begin(), L.end());
    Bits out = permute(rl, D::IPR_TABLE);
    std::uint64_t v = 0;
    for (int b : out) v = (v << 1) | static_cast<std::uint64_t>(b);
    return v;
}

TEST(DESAlgorithmNew, TablesAreThoseOfTheStandard) {
    EXPECT_EQ(standardDes(0x133457799BBCDFF1ULL, 0x0123456789ABCDEFULL), 0x85E813540F0AB405ULL);
    EXPECT_EQ(standardDes(0x0E329232EA6D0D73ULL, 0x8787878787878787ULL), 0x0000000000000000ULL);
}

// Pinned cipher texts: a change here breaks texts stored by earlier builds.
TEST(DESAlgorithmNew, CipherTextsStayStable) {
    DESAlgorithmNew des;
    EXPECT_EQ(des.EncodePwd("abcd", "12345678"), "%23%B3%7F%F5%DB%0D%97%DE");
    // Six characters take two blocks, so 16 bytes. Letters and digits stand for themselves, so
    // "%F22" is the byte F2 followed by the character 2.
    EXPECT_EQ(des.EncodePwd("Tunnel", "key"), "yev%F22%AD%3B%D7%F2%98%BFG%9A%A5%D9%CD");
}

TEST(DESAlgorithmNew, RoundTripsTextsOfEveryLength) {
    DESAlgorithmNew des;
    // The lengths cover no block, exactly one block and a block only partly filled. The Chinese
    // text and the emoji take several bytes per character in UTF-8, and the emoji also needs two
    // 16-bit units.
    const std::string texts[] = {"", "abcd", "abcde", "p@ss w0rd!", "蚂蚁隧道", "emoji 🐜 ok", std::string(37, 'x')};
    for (const auto& text : texts) {
        std::string cipher = des.EncodePwd(text, "secret-key");
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold.
        for (char c : cipher) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '%') << cipher;
        EXPECT_EQ(des.DecodePwd(cipher, "secret-key"), text);
    }
}

TEST(DESAlgorithmNew, BlocksPaddingAndKeyRules) {
    DESAlgorithmNew des;
    // Encrypts and decodes again to count the raw bytes, padding included, before they are turned
    // back into text.
    auto bytesOf = [&](const std::string& text) { return des.decode("k", des.encode("k", text))->size(); };
    EXPECT_EQ(bytesOf("abcd"), 8u);   // 4 characters, one block
    EXPECT_EQ(bytesOf("abcde"), 16u);  // 5 characters, two blocks
    // Only the first 8 key bytes count, and not their most significant bits.
    EXPECT_EQ(des.EncodePwd("hello", "12345678"), des.EncodePwd("hello", "12345678-and-more"));
    std::string high = "12345678";
    // Turns the byte 0x31 into 0xB1; the cipher text is expected to stay the same.
    high[0] = static_cast<char>(high[0] | 0x80);
    EXPECT_EQ(des.EncodePwd("hello", "12345678"), des.EncodePwd("hello", high));
    // The characters 8 and 9 differ in their lowest bit alone, so that bit does count.
    EXPECT_NE(des.EncodePwd("hello", "12345678"), des.EncodePwd("hello", "12345679"));
    // Electronic codebook: equal blocks give equal cipher blocks.
    auto twice = des.decode("k", des.EncodePwd("abcdabcd", "k"));
    ASSERT_TRUE(twice);
    std::string cipher = des.encode("k", "abcdabcd");
    // Undoes the percent form without decrypting, so the cipher blocks themselves can be compared.
    auto raw = DESAlgorithmNew::deTransCode(cipher);
    ASSERT_TRUE(raw);
    EXPECT_TRUE(std::equal(raw->begin(), raw->begin() + 8, raw->begin() + 8));
    // Trailing NUL characters are lost on the way back.
    EXPECT_EQ(des.DecodePwd(des.EncodePwd(std::string("ab\0\0", 4), "k"), "k"), "ab");
}

TEST(DESAlgorithmNew, MalformedCipherTextIsRejected) {
    DESAlgorithmNew des;
    std::string good = des.EncodePwd("abcd", "k");
    const std::string bad[] = {
        "%",                  // escape with nothing behind it
        "%4",                 // escape cut short
        good + "%A",          // cut short at the end
        good.substr(0, good.size() - 1),  // seven bytes or an escape cut short
        "abcdefg",            // seven bytes
        "abcdefghi",          // nine bytes
    };
    // Both entry points must give an empty result instead of a partial text.
    for (const auto& text : bad) {
        EXPECT_FALSE(des.DecodePwd(text, "k")) << text;
        EXPECT_FALSE(des.decode("k", text)) << text;
    }
    // Empty text is zero blocks, which is valid, so there is a result and it is not counted as
    // malformed.
    EXPECT_TRUE(des.DecodePwd("", "k"));
    // Odd escapes still decode to something, never read past the text.
    EXPECT_TRUE(des.decode("k", "%ZZ%zz%!!abcde"));
}

TEST(DESAlgorithmNew, TextFormAndHelpers) {
    const std::uint8_t bytes[] = {'A', 'z', '5', ' ', 0x00, 0xFF};
    EXPECT_EQ(DESAlgorithmNew::transCode(bytes), "Az5%20%00%FF");
    // Escapes are written with capital hex digits, but small ones are read as well.
    auto back = DESAlgorithmNew::deTransCode("Az5%20%00%ff");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, std::vector<std::uint8_t>(std::begin(bytes), std::end(bytes)));
    EXPECT_EQ(DESAlgorithmNew::convert('a'), 10);
    EXPECT_EQ(DESAlgorithmNew::convert('A'), 10);
    // Letters go on counting past F, so G gives 16 and is not refused; a character such as # gives
    // 0.
    EXPECT_EQ(DESAlgorithmNew::convert('G'), 16);
    EXPECT_EQ(DESAlgorithmNew::convert('#'), 0);
    EXPECT_EQ(DESAlgorithmNew::replaceAll("a-b-c", "-", "+"), "a+b+c");
    // Matches are taken from the left without overlap: the first two letters become b and the
    // remaining one is too short to match. An empty search text below leaves the input as it is.
    EXPECT_EQ(DESAlgorithmNew::replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(DESAlgorithmNew::replaceAll("abc", "", "x"), "abc");
    // Each character becomes two bytes, low byte first: A is 41 00, and the three UTF-8 bytes are
    // the one character 4E2D, stored as 2D 4E.
    EXPECT_EQ(DESAlgorithmNew::string2Byte("A\xE4\xB8\xAD"), (std::vector<std::uint8_t>{0x41, 0x00, 0x2D, 0x4E}));
}

TEST(DesCopy, CopiesVerifiedRangesAndShiftsUnsigned) {
    std::array<std::uint8_t, 4> src{1, 2, 3, 4};
    std::array<std::uint8_t, 4> dst{};
    // The arguments are source, source start, target, target start and count, so elements 1 and 2
    // land at positions 2 and 3.
    DesCopy::Copy<std::uint8_t>(src, 1, dst, 2, 2);
    EXPECT_EQ(dst, (std::array<std::uint8_t, 4>{0, 0, 2, 3}));
    // Start 3 plus count 2 would end at 5, past the four elements. Source range, target range,
    // negative start and negative count each have a check of their own.
    EXPECT_THROW(DesCopy::Copy<std::uint8_t>(src, 3, dst, 0, 2), std::invalid_argument);
    EXPECT_THROW(DesCopy::Copy<std::uint8_t>(src, 0, dst, 3, 2), std::invalid_argument);
    EXPECT_THROW(DesCopy::Copy<std::uint8_t>(src, -1, dst, 0, 1), std::invalid_argument);
    EXPECT_THROW(DesCopy::Copy<std::uint8_t>(src, 0, dst, 0, -1), std::invalid_argument);
    std::array<char, 2> cs{'a', 'b'}, cd{};
    DesCopy::Copy<char>(cs, 0, cd, 0, 2);
    EXPECT_EQ(cd, cs);
    // Zeros come in from the left even for negative numbers: -1 is 32 set bits, and a shift by 28
    // leaves four of them. A signed shift would give -1 again.
    EXPECT_EQ(DesCopy::MoveByte(-1, 28), 0xF);
    EXPECT_EQ(DesCopy::MoveByte(-8, 1), 0x7FFFFFFC);
    EXPECT_EQ(DesCopy::MoveByte(256, 4), 16);
}

} // namespace
