/*
 * Checks how a Guid is written, read and generated. Text comes in two forms, 32 bare hex digits
 * (N) and the hyphenated 36 characters (D); Parse takes either, while ParseExact insists on the
 * one named. A failed parse shows as an empty optional.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "engine/base/Guid.h"
#include "engine/base/Random.h"

using namespace TesselEngine;

TEST(Guid, TextFormsAndVersionBits) {
    const Guid g = Guid::NewGuid();
    const std::string n = g.ToString(Guid::Format::N);
    const std::string d = g.ToString();
    EXPECT_TRUE(std::regex_match(n, std::regex("[0-9a-f]{32}"))) << n;
    // The fixed 4 opens the third group as the version digit, and 8, 9, a or b opens the fourth,
    // which carries the variant bits.
    EXPECT_TRUE(std::regex_match(d, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << d;
    std::string stripped = d;
    std::erase(stripped, '-');
    EXPECT_EQ(stripped, n);
}

TEST(Guid, RoundTripsBothForms) {
    for (int i = 0; i < 20; ++i) {
        const Guid g = Guid::NewGuid();
        // Comparing an optional with a value is false when the optional is empty, so a failed
        // parse fails here as well as a wrong result.
        EXPECT_EQ(Guid::ParseExact(g.ToString(Guid::Format::N), Guid::Format::N), g);
        EXPECT_EQ(Guid::ParseExact(g.ToString(Guid::Format::D), Guid::Format::D), g);
        EXPECT_EQ(Guid::Parse(g.ToString(Guid::Format::N)), g);
        EXPECT_EQ(Guid::Parse(g.ToString(Guid::Format::D)), g);
    }
}

TEST(Guid, KnownTextParsesToBytes) {
    auto g = Guid::Parse("00112233-4455-6677-8899-AABBCCDDEEFF");
    ASSERT_TRUE(g);
    // Bytes follow the order of the text, with no swapping within groups: the first pair of digits
    // is byte 0 and the last is byte 15. Upper-case digits are accepted, but output is lower case.
    EXPECT_EQ(g->bytes()[0], 0x00);
    EXPECT_EQ(g->bytes()[15], 0xFF);
    EXPECT_EQ(g->ToString(Guid::Format::N), "00112233445566778899aabbccddeeff");
    EXPECT_TRUE(Guid().IsEmpty());
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

class GuidParseFailure : public ::testing::TestWithParam<std::string> {};

TEST_P(GuidParseFailure, Rejected) { EXPECT_FALSE(Guid::Parse(GetParam()).has_value()) << GetParam(); }

// Most rows break one rule and leave the rest intact. The last has the right length of 32 with a
// zero character inside; its length is passed explicitly, as the string would otherwise stop after
// 29 characters.
INSTANTIATE_TEST_SUITE_P(Table, GuidParseFailure,
                         ::testing::Values("", "0", "00112233445566778899aabbccddeef",     // 31 digits
                                           "00112233445566778899aabbccddeeff0",            // 33 digits
                                           "00112233445566778899aabbccddeefg",             // non-hex
                                           " 0112233445566778899aabbccddeeff",             // space
                                           "{00112233-4455-6677-8899-aabbccddeeff}",       // braces
                                           "00112233-4455-6677-8899aabbccddeeff",          // missing hyphen
                                           "001122334-455-6677-8899-aabbccddeeff",         // hyphen moved
                                           "00112233-4455-6677-8899-aabbccddeef-",         // hyphen at the end
                                           "0x112233-4455-6677-8899-aabbccddeeff",         // prefix
                                           "00112233+4455+6677+8899+aabbccddeeff",         // other separator
                                           std::string("00112233445566778899aabbccdde\0ff", 32)));

TEST(Guid, ExactFormIsEnforced) {
    EXPECT_FALSE(Guid::ParseExact("00112233-4455-6677-8899-aabbccddeeff", Guid::Format::N));
    EXPECT_FALSE(Guid::ParseExact("00112233445566778899aabbccddeeff", Guid::Format::D));
    // 36 characters without the hyphens in their places.
    EXPECT_FALSE(Guid::ParseExact("00112233445566778899aabbccddeeff0000", Guid::Format::D));
}

TEST(Guid, RandomSourceIsReproducibleDeviceSourceIsNot) {
    // Seeding twice with the same number must give the same Guid, which shows that FromRandom
    // draws from the seeded generator.
    Random::InitState(77);
    const Guid a = Guid::FromRandom();
    Random::InitState(77);
    EXPECT_EQ(Guid::FromRandom(), a);
    // A set drops duplicates, so a size of 200 means no two of the generated values were equal.
    std::set<Guid> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Guid::NewGuid());
    EXPECT_EQ(seen.size(), 200u);
}
