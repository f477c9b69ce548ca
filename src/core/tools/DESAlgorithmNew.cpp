/*
 * Encrypts text in 8-byte blocks and writes the result as letters, digits and %XX escapes, and
 * reverses this. EncodePwd turns UTF-8 into UTF-16 bytes, pads them with zeros, runs desRun on
 * each block and passes the bytes to transCode; DecodePwd takes the same steps backwards. Bits are
 * held one per byte in the member work areas while a block is processed. generateKey fills subKey,
 * which desRun reads, so it must come first; encode and decode call it themselves for each text.
 */
#include "core/tools/DESAlgorithmNew.h"

#include <algorithm>

// clang-format off
const std::array<std::uint8_t, 56> DESAlgorithmNew::PC1_Table{
    57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
// Picks 48 of the 56 key bits for a round. The first 24 entries stay within positions 1 to 28 and
// the last 24 within 29 to 56, so each rotated half feeds its own four S-boxes.
const std::array<std::uint8_t, 48> DESAlgorithmNew::PC2_TABLE{
    14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,  26, 8,  16, 7,  27, 20, 13, 2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
// The left shifts of the sixteen rounds. They add up to 28, the length of a half, so the last
// round key is taken with both halves back in their starting position.
const std::array<std::uint8_t, 16> DESAlgorithmNew::LOOP_TABLE{1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
const std::array<std::uint8_t, 64> DESAlgorithmNew::IP_TABLE{
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4, 62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3, 61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
// The inverse of IP_TABLE: that table moves position 58 to position 1, and entry 58 here is 1,
// which moves it back. Changing one table without the other breaks decryption.
const std::array<std::uint8_t, 64> DESAlgorithmNew::IPR_TABLE{
    40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31, 38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
    36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27, 34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9,  49, 17, 57, 25};
// Widens 32 bits to 48: each group of six is four neighbouring bits plus the bit on either side,
// wrapping from 32 to 1 at the ends.
const std::array<std::uint8_t, 48> DESAlgorithmNew::E_TABLE{
    32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11, 12, 13, 12, 13, 14, 15, 16, 17,
    16, 17, 18, 19, 20, 21, 20, 21, 22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};
const std::array<std::uint8_t, 32> DESAlgorithmNew::P_TABLE{
    16, 7, 20, 21, 29, 12, 28, 17, 1, 15, 23, 26, 5, 18, 31, 10, 2, 8, 24, 14, 32, 27, 3, 9, 19, 13, 30, 6, 22, 11, 4, 25};
// Eight boxes of 64 values, one after another, each stored as four rows of sixteen. sBox computes
// its index from this layout, and each value is below 16, so it fits in four output bits.
const std::array<std::uint8_t, 512> DESAlgorithmNew::S_BOXSINGLE{
    // S1
    14, 4, 13, 1, 2, 15, 11, 8, 3, 10, 6, 12, 5, 9, 0, 7,   0, 15, 7, 4, 14, 2, 13, 1, 10, 6, 12, 11, 9, 5, 3, 8,
    4, 1, 14, 8, 13, 6, 2, 11, 15, 12, 9, 7, 3, 10, 5, 0,   15, 12, 8, 2, 4, 9, 1, 7, 5, 11, 3, 14, 10, 0, 6, 13,
    // S2
    15, 1, 8, 14, 6, 11, 3, 4, 9, 7, 2, 13, 12, 0, 5, 10,   3, 13, 4, 7, 15, 2, 8, 14, 12, 0, 1, 10, 6, 9, 11, 5,
    0, 14, 7, 11, 10, 4, 13, 1, 5, 8, 12, 6, 9, 3, 2, 15,   13, 8, 10, 1, 3, 15, 4, 2, 11, 6, 7, 12, 0, 5, 14, 9,
    // S3
    10, 0, 9, 14, 6, 3, 15, 5, 1, 13, 12, 7, 11, 4, 2, 8,   13, 7, 0, 9, 3, 4, 6, 10, 2, 8, 5, 14, 12, 11, 15, 1,
    13, 6, 4, 9, 8, 15, 3, 0, 11, 1, 2, 12, 5, 10, 14, 7,   1, 10, 13, 0, 6, 9, 8, 7, 4, 15, 14, 3, 11, 5, 2, 12,
    // S4
    7, 13, 14, 3, 0, 6, 9, 10, 1, 2, 8, 5, 11, 12, 4, 15,   13, 8, 11, 5, 6, 15, 0, 3, 4, 7, 2, 12, 1, 10, 14, 9,
    10, 6, 9, 0, 12, 11, 7, 13, 15, 1, 3, 14, 5, 2, 8, 4,   3, 15, 0, 6, 10, 1, 13, 8, 9, 4, 5, 11, 12, 7, 2, 14,
    // S5
    2, 12, 4, 1, 7, 10, 11, 6, 8, 5, 3, 15, 13, 0, 14, 9,   14, 11, 2, 12, 4, 7, 13, 1, 5, 0, 15, 10, 3, 9, 8, 6,
    4, 2, 1, 11, 10, 13, 7, 8, 15, 9, 12, 5, 6, 3, 0, 14,   11, 8, 12, 7, 1, 14, 2, 13, 6, 15, 0, 9, 10, 4, 5, 3,
    // S6
    12, 1, 10, 15, 9, 2, 6, 8, 0, 13, 3, 4, 14, 7, 5, 11,   10, 15, 4, 2, 7, 12, 9, 5, 6, 1, 13, 14, 0, 11, 3, 8,
    9, 14, 15, 5, 2, 8, 12, 3, 7, 0, 4, 10, 1, 13, 11, 6,   4, 3, 2, 12, 9, 5, 15, 10, 11, 14, 1, 7, 6, 0, 8, 13,
    // S7
    4, 11, 2, 14, 15, 0, 8, 13, 3, 12, 9, 7, 5, 10, 6, 1,   13, 0, 11, 7, 4, 9, 1, 10, 14, 3, 5, 12, 2, 15, 8, 6,
    1, 4, 11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5, 9, 2,   6, 11, 13, 8, 1, 4, 10, 7, 9, 5, 0, 15, 14, 2, 3, 12,
    // S8
    13, 2, 8, 4, 6, 15, 11, 1, 10, 9, 3, 14, 5, 0, 12, 7,   1, 15, 13, 8, 10, 3, 7, 4, 12, 5, 6, 11, 0, 14, 9, 2,
    7, 11, 4, 1, 9, 12, 14, 2, 0, 6, 10, 13, 15, 3, 5, 8,   2, 1, 14, 7, 4, 10, 8, 13, 15, 12, 9, 0, 3, 5, 6, 11};
// clang-format on

namespace {

// Compares plain ASCII ranges, so the locale has no effect. transCode and deTransCode must use the
// same set, or escaped bytes would not read back.
bool isAsciiAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// UTF-8 to UTF-16 code units; a malformed sequence gives U+FFFD for its first byte.
std::u16string utf8ToUtf16(std::string_view s) {
    std::u16string out;
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // These defaults are the malformed case: a branch that rejects its sequence leaves them,
        // and the loop moves on by one byte.
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        auto cont = [&](std::size_t k) {
            // Checks the bound before it reads, so a sequence cut off at the end of the text is
            // malformed and not read past the end.
            return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        };
        auto bits = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k]) & 0x3F); };
        if (c < 0x80) {
            cp = c;
        } else if (c >= 0xC2 && c <= 0xDF && cont(1)) {
            // Lead bytes C0 and C1 are left out because they could only start overlong forms. C3
            // A9 gives (3 << 6) | 0x29 = U+00E9.
            cp = ((c & 0x1Fu) << 6) | bits(1);
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF && cont(1) && cont(2)) {
            char32_t v = ((c & 0x0Fu) << 12) | (bits(1) << 6) | bits(2);
            // Refuses overlong forms and surrogate values. ED A0 80 would be U+D800, so it gives
            // three U+FFFD instead, one for each byte.
            if (v >= 0x800 && (v < 0xD800 || v > 0xDFFF)) {
                cp = v;
                len = 3;
            }
        } else if (c >= 0xF0 && c <= 0xF4 && cont(1) && cont(2) && cont(3)) {
            char32_t v = ((c & 0x07u) << 18) | (bits(1) << 12) | (bits(2) << 6) | bits(3);
            if (v >= 0x10000 && v <= 0x10FFFF) {
                cp = v;
                len = 4;
            }
        }
        // Beyond U+FFFF a surrogate pair is needed: U+1F600 less 0x10000 is 0xF600, whose upper
        // and lower ten bits give D83D and DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

// UTF-16 code units to UTF-8; an unpaired surrogate gives U+FFFD.
std::string utf16ToUtf8(const std::u16string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            // Joins the pair again: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The low
            // half is then skipped so that it isn't read as unpaired.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

} // namespace

std::string DESAlgorithmNew::EncodePwd(std::string_view sourcePwd, std::string_view securityKey) {
    return encode(securityKey, sourcePwd);
}

// A wrong key is not detected: any cipher text of valid form gives some string. Empty cipher text
// gives an empty string, not none.
std::optional<std::string> DESAlgorithmNew::DecodePwd(std::string_view pwd, std::string_view securityKey) {
    auto bytes = decode(securityKey, pwd);
    if (!bytes) return std::nullopt;
    std::u16string units;
    // decode returns a multiple of 8 bytes, so each unit has both its bytes; the low byte comes
    // first, as string2Byte writes it.
    for (std::size_t i = 0; i + 1 < bytes->size(); i += 2)
        units.push_back(static_cast<char16_t>((*bytes)[i] | ((*bytes)[i + 1] << 8)));
    while (!units.empty() && units.back() == 0) units.pop_back();
    // The zero units removed from the end are the block padding. Zero characters that ended the
    // original text are lost with them.
    return utf16ToUtf8(units);
}

std::string DESAlgorithmNew::encode(std::string_view key, std::string_view dataIn) {
    // The key is used as its raw bytes, unlike the text, which is converted to UTF-16 first.
    generateKey(std::span(reinterpret_cast<const std::uint8_t*>(key.data()), key.size()));
    std::vector<std::uint8_t> data = string2Byte(dataIn);
    // Rounds up to whole blocks: three ASCII letters make 6 bytes and grow to 8, four make 8 and
    // stay, and empty text stays empty.
    data.resize((data.size() + 7) / 8 * 8, 0);
    for (std::size_t i = 0; i < data.size(); i += 8)
        desRun(data, static_cast<int>(i), data, static_cast<int>(i), ENCRYPT);
    return transCode(data);
}

std::optional<std::vector<std::uint8_t>> DESAlgorithmNew::decode(std::string_view key, std::string_view data) {
    auto bytes = deTransCode(data);
    // Checked before the key is set up, so malformed text leaves the round keys of the previous
    // call in place.
    if (!bytes || bytes->size() % 8 != 0) return std::nullopt;
    generateKey(std::span(reinterpret_cast<const std::uint8_t*>(key.data()), key.size()));
    for (std::size_t i = 0; i < bytes->size(); i += 8)
        desRun(*bytes, static_cast<int>(i), *bytes, static_cast<int>(i), DECRYPT);
    return bytes;
}

void DESAlgorithmNew::generateKey(std::span<const std::uint8_t> keyBytes) {
    std::array<std::uint8_t, 8> key{};
    // Only the first eight key bytes count; a shorter key is filled up with zero bytes.
    const int n = static_cast<int>(std::min<std::size_t>(keyBytes.size(), 8));
    DesCopy::Copy<std::uint8_t>(keyBytes, 0, key, 0, n);
    byte2Bit(key, K);
    std::array<std::uint8_t, 56> cd{};
    // The table skips positions 8, 16 and so on to 64. With byte2Bit's order these are the top
    // bits of the key bytes, so they do not affect the round keys.
    transform(cd, K, PC1_Table);
    for (int i = 0; i < 16; ++i) {
        // The shifts build up from round to round: the third key is taken after 1 + 1 + 2 = 4
        // places. Each half turns on its own, so no bit crosses between them.
        rotateL(std::span(cd).subspan(0, 28), LOOP_TABLE[i]);
        rotateL(std::span(cd).subspan(28, 28), LOOP_TABLE[i]);
        transform(subKey[i], cd, PC2_TABLE);
    }
}

void DESAlgorithmNew::desRun(std::span<std::uint8_t> outb, int outIndex, std::span<const std::uint8_t> inb,
                             int inIndex, int direction) {
    // The block is worked on in a local copy, which lets input and output be the same place. Both
    // spans need eight bytes from their index on.
    std::array<std::uint8_t, 8> block{};
    DesCopy::Copy<std::uint8_t>(inb, inIndex, block, 0, 8);
    std::array<std::uint8_t, 64> bits{};
    byte2Bit(block, bits);
    transform(DES_RUN_M, bits, IP_TABLE);
    // L and R are views into DES_RUN_M, so the rounds change the state in place and the final
    // permutation reads it from there.
    std::span<std::uint8_t> L = std::span(DES_RUN_M).subspan(0, 32);
    std::span<std::uint8_t> R = std::span(DES_RUN_M).subspan(32, 32);
    if (direction == ENCRYPT) {
        for (int i = 0; i < 16; ++i) {
            // The old R is saved because function overwrites its argument. After the round R is L
            // xor f(old R), and L is the old R.
            std::copy(R.begin(), R.end(), DES_RUN_TMP.begin());
            function(R, subKey[i]);
            xorInto(R, L);
            std::copy(DES_RUN_TMP.begin(), DES_RUN_TMP.end(), L.begin());
        }
    } else {
        // Undoes the rounds from the last to the first. L holds the R that went into the
        // encryption round, so function gives the same mask again and the xor restores the old L.
        // This works on the halves where encryption left them; exchanging them in one direction
        // only would break it.
        for (int i = 15; i >= 0; --i) {
            std::copy(L.begin(), L.end(), DES_RUN_TMP.begin());
            function(L, subKey[i]);
            xorInto(L, R);
            std::copy(DES_RUN_TMP.begin(), DES_RUN_TMP.end(), R.begin());
        }
    }
    transform(bits, DES_RUN_M, IPR_TABLE);
    bit2Byte(bits, block);
    DesCopy::Copy<std::uint8_t>(block, 0, outb, outIndex, 8);
}

std::string DESAlgorithmNew::transCode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Three characters for each byte is the most the text can need.
    out.reserve(bytes.size() * 3);
    for (std::uint8_t b : bytes) {
        if (isAsciiAlnum(b)) {
            out.push_back(static_cast<char>(b));
        } else {
            out.push_back('%');
            // A byte that is no ASCII letter or digit becomes three characters, so 0x2F is written
            // "%2F" and 0x00 "%00", while 0x4A stays "J".
            out.push_back(HEXCODE[b >> 4]);
            out.push_back(HEXCODE[b & 0x0F]);
        }
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> DESAlgorithmNew::deTransCode(std::string_view chars) {
    std::vector<std::uint8_t> out;
    out.reserve(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(chars[i]);
        if (isAsciiAlnum(c)) {
            out.push_back(c);
            continue;
        }
        if (i + 2 >= chars.size()) return std::nullopt;  // escape cut short
        // The first digit is the high half: "2F" gives 2 * 16 + 15 = 47.
        out.push_back(static_cast<std::uint8_t>(convert(chars[i + 1]) * 16 + convert(chars[i + 2])));
        // Together with the loop's own step this passes all three characters of the escape.
        i += 2;
    }
    return out;
}

std::vector<std::uint8_t> DESAlgorithmNew::string2Byte(std::string_view text) {
    std::u16string units = utf8ToUtf16(text);
    std::vector<std::uint8_t> out;
    out.reserve(units.size() * 2);
    for (char16_t u : units) {
        // The low byte goes first, which DecodePwd relies on: "A" gives 41 00, and U+20AC gives AC
        // 20.
        out.push_back(static_cast<std::uint8_t>(u & 0xFF));
        out.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    return out;
}

// Takes both letter cases, although transCode writes capitals only.
int DESAlgorithmNew::convert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return 0;
}

// Matches the text literally, not as a pattern, from left to right without overlap. Inserted text
// is not searched again: replacing "aa" by "b" in "aaa" gives "ba".
std::string DESAlgorithmNew::replaceAll(std::string_view src, std::string_view regex, std::string_view replacement) {
    if (regex.empty()) return std::string(src);  // an empty text occurs everywhere: nothing to replace
    std::string out;
    std::size_t start = 0;
    for (std::size_t at; (at = src.find(regex, start)) != std::string_view::npos; start = at + regex.size()) {
        out.append(src.substr(start, at - start));
        out.append(replacement);
    }
    out.append(src.substr(start));
    return out;
}

// Bit 0 of a byte comes first, so 0x05 becomes 1, 0, 1 and five zeros. It stops at the end of the
// shorter span.
void DESAlgorithmNew::byte2Bit(std::span<const std::uint8_t> bytes, std::span<std::uint8_t> bits) {
    for (std::size_t i = 0; i < bits.size() && i / 8 < bytes.size(); ++i) bits[i] = (bytes[i / 8] >> (i % 8)) & 1;
}

void DESAlgorithmNew::bit2Byte(std::span<const std::uint8_t> bits, std::span<std::uint8_t> bytes) {
    // Cleared first because the loop only adds bits with or, and desRun passes a block that still
    // holds its input.
    std::fill(bytes.begin(), bytes.end(), 0);
    for (std::size_t i = 0; i < bits.size() && i / 8 < bytes.size(); ++i)
        bytes[i / 8] = static_cast<std::uint8_t>(bytes[i / 8] | ((bits[i] & 1) << (i % 8)));
}

void DESAlgorithmNew::transform(std::span<std::uint8_t> out, std::span<const std::uint8_t> in,
                                std::span<const std::uint8_t> table) {
    // Through a scratch copy, so that out and in may be the same area.
    for (std::size_t i = 0; i < table.size(); ++i) TRANSFORM_TMP[i] = in[table[i] - 1u];
    // The table's length decides how many values are written, so out must hold at least that many,
    // and a table may have at most 256 entries, the size of the scratch area.
    std::copy(TRANSFORM_TMP.begin(), TRANSFORM_TMP.begin() + static_cast<std::ptrdiff_t>(table.size()), out.begin());
}

void DESAlgorithmNew::rotateL(std::span<std::uint8_t> half, int count) {
    const std::size_t n = half.size();
    // Goes through the scratch area because writing in place would overwrite values still to be
    // read. A shift by 1 turns a, b, c, d into b, c, d, a.
    for (std::size_t i = 0; i < n; ++i) ROTATEL_TMP[i] = half[(i + static_cast<std::size_t>(count)) % n];
    std::copy(ROTATEL_TMP.begin(), ROTATEL_TMP.begin() + static_cast<std::ptrdiff_t>(n), half.begin());
}

void DESAlgorithmNew::xorInto(std::span<std::uint8_t> a, std::span<const std::uint8_t> b) {
    for (std::size_t i = 0; i < a.size(); ++i) a[i] ^= b[i];
}

void DESAlgorithmNew::sBox(std::span<std::uint8_t> out, std::span<const std::uint8_t> in) {
    for (int j = 0; j < 8; ++j) {
        const std::uint8_t* b = &in[static_cast<std::size_t>(j) * 6];
        // The outer bits b[0] and b[5] choose the row and the inner four the column. Bits 1, 0, 1,
        // 1, 0, 0 give 32 + 4 + 2 = 38, row 2 and column 6, where the first box holds 2.
        const int index = b[0] * 32 + b[5] * 16 + b[1] * 8 + b[2] * 4 + b[3] * 2 + b[4];
        const int v = S_BOXSINGLE[static_cast<std::size_t>(j * 64 + index)];
        // The lowest bit is written first, so 2 becomes 0, 1, 0, 0. Both directions use this order
        // through function, so changing it makes earlier cipher text unreadable.
        for (int k = 0; k < 4; ++k) out[static_cast<std::size_t>(j * 4 + k)] = (v >> k) & 1;
    }
}

// half = P(S(E(half) xor key))
void DESAlgorithmNew::function(std::span<std::uint8_t> half, std::span<const std::uint8_t> key) {
    // The expanded bits go to a work area of their own, so half keeps its input until the last
    // step replaces it with the result.
    transform(F_FUNC_MR, half, E_TABLE);
    xorInto(F_FUNC_MR, key);
    std::array<std::uint8_t, 32> s{};
    sBox(s, F_FUNC_MR);
    transform(half, s, P_TABLE);
}
