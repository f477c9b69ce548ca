/*
 * Checks the hex text that MD5Utils::Encrypt returns for strings and for raw byte buffers.
 */
#include <gtest/gtest.h>

#include "core/tools/MD5Utils.h"

TEST(MD5Utils, DigestsOfRfc1321Suite) {
    struct Case {
        const char* in;
        const char* hex;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    };
    for (const auto& c : cases) EXPECT_EQ(MD5Utils::Encrypt(std::string_view(c.in)), c.hex) << c.in;
}

TEST(MD5Utils, EmptyByteBufferGivesTheEmptyDigest) {
    std::vector<std::uint8_t> none;
    EXPECT_EQ(MD5Utils::Encrypt(none), "d41d8cd98f00b204e9800998ecf8427e");
    const std::uint8_t bytes[] = {0x00, 0xFF};
    // An MD5 digest is 16 bytes and each byte takes two hex digits, so the text has 32 characters
    // whatever the input.
    EXPECT_EQ(MD5Utils::Encrypt(std::span<const std::uint8_t>(bytes)).size(), 32u);
}
