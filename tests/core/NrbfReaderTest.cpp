/*
 * Reads stored streams and checks the resulting graph value by value: primitives, texts, dates,
 * nulls, arrays, references and the JSON view. Fixture turns a file name into a checked read
 * result, and M fetches a member by name, so the tests can go straight to the values. Object
 * pointers are compared directly where two places must share one object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "NrbfFixtureFiles.h"
#include "core/save/NrbfJson.h"
#include "core/save/NrbfReader.h"

namespace {

// Pointers such as root lead into the returned graph, so a caller keeps the result for as long as
// it uses them.
NrbfReadResult Fixture(const char* name) {
    std::vector<uint8_t> bytes = NrbfFixtureFiles::Read(name);
    NrbfReadResult r = NrbfReader::Read(bytes);
    // Callers read the graph at once: a failed read stops the test here.
    if (!r.ok() || !r.graph || !r.graph->root)
        throw std::runtime_error(std::string(name) + " did not read: " + r.error);
    return r;
}

// A missing member is reported, and the test goes on with an empty value instead of following a
// null pointer. That value is static because a reference to it is returned.
const NrbfValue& M(const NrbfObject* o, const char* name) {
    const NrbfValue* v = o->Member(name);
    EXPECT_TRUE(v) << name;
    static const NrbfValue none;
    return v ? *v : none;
}

} // namespace

TEST(NrbfReader, EveryPrimitiveKindOfAClassRecord) {
    auto r = Fixture("class-all-primitive-member-types.bin");
    const NrbfObject* o = r.graph->root;
    EXPECT_EQ(o->ClassName(), "TestData.Primitives");
    EXPECT_TRUE(M(o, "bool_v").AsBool());
    EXPECT_EQ(M(o, "byte_v").AsUInt64(), 75u);
    EXPECT_EQ(M(o, "sbyte_v").AsSigned(), -39);
    EXPECT_EQ(M(o, "short_v").AsSigned(), -30754);
    EXPECT_EQ(M(o, "ushort_v").AsUInt64(), 61937u);
    EXPECT_EQ(M(o, "int_v").AsInt32(), -2019964829);
    EXPECT_EQ(M(o, "uint_v").AsUInt64(), 4082738291u);
    EXPECT_EQ(M(o, "long_v").AsInt64(), -9122372936854775843LL);
    EXPECT_EQ(M(o, "ulong_v").AsUInt64(), 17446744973709521615ULL);
    EXPECT_FLOAT_EQ(M(o, "float_v").AsSingle(), 745.01f);
    EXPECT_DOUBLE_EQ(M(o, "double_v").AsDouble(), 829.0192);
    // Compared as text because its 28 digits are more than a double can hold.
    EXPECT_EQ(r.graph->DecimalText(M(o, "decimal_v")), "4310865659943.575646355933126");
    // A .NET DateTime keeps its ticks in the low 62 bits, which this mask selects, and its kind in
    // the top two: 0 unspecified, 1 UTC, 2 local.
    EXPECT_EQ(M(o, "datetime_v").bits & 0x3FFFFFFFFFFFFFFFull, 1010101010u);
    EXPECT_EQ(M(o, "datetime_v").bits >> 62, 2u);
    EXPECT_EQ(M(o, "timespan_v").AsInt64(), 324161010);
}

TEST(NrbfReader, TextsCharsAndDates) {
    EXPECT_EQ(Fixture("string-cjk.bin").graph->root->text, "\u4F60\u597D");
    // The length is given because a plain C string would end at the first zero byte, after "some".
    EXPECT_EQ(Fixture("string-embedded-nul.bin").graph->root->text, std::string("some\0data\0with\0null\0chars", 25));
    // The temporary result lives until the end of this statement, so the reference from M may be
    // used only within it.
    EXPECT_EQ(M(Fixture("boxed-char-max.bin").graph->root, "m_value").bits, 0xFFFFu);
    auto chars = Fixture("char-array.bin");
    std::string abc;
    for (const auto& v : chars.graph->root->values) abc += static_cast<char>(v.bits);
    EXPECT_EQ(abc, "abcde");
    auto dates = Fixture("datetime-array-three-kinds.bin");
    ASSERT_EQ(dates.graph->root->values.size(), 3u);
    EXPECT_EQ(dates.graph->root->values[0].bits & 0x3FFFFFFFFFFFFFFFull, 627950016000000000ull);
    EXPECT_EQ(dates.graph->root->values[0].bits >> 62, 2u);
    EXPECT_EQ(dates.graph->root->values[1].bits >> 62, 1u);
    EXPECT_EQ(dates.graph->root->values[2].bits >> 62, 0u);
}

TEST(NrbfReader, NullRunsAndSharedStrings) {
    auto a = Fixture("object-array-300-nulls.bin");
    // 300 does not fit a one-byte run length, so this also covers the null run record with a
    // 32-bit count.
    EXPECT_EQ(a.graph->root->values.size(), 300u);
    for (const auto& v : a.graph->root->values) EXPECT_TRUE(v.IsNull());
    auto s = Fixture("string-array-nulls-and-repeats.bin");
    const auto& v = s.graph->root->values;
    ASSERT_EQ(v.size(), 9u);
    EXPECT_EQ(v[0].object->text, "Hello World");
    EXPECT_TRUE(v[2].IsNull());
    EXPECT_TRUE(v[4].IsNull() && v[5].IsNull() && v[6].IsNull());
    // Equal pointers show that a repeated string is a reference to the first one, not a second
    // copy.
    EXPECT_EQ(v[7].object, v[0].object);
    EXPECT_EQ(v[8].object, v[3].object);
    // An empty text is an object of its own and must not be read as null.
    EXPECT_EQ(v[3].object->text, "");
}

TEST(NrbfReader, ArraysOfEveryShape) {
    auto r = Fixture("class-with-rectangular-jagged-offset-arrays.bin");
    const NrbfObject* rect = M(r.graph->root, "rect").object;
    EXPECT_EQ(rect->arrayKind, NrbfArrayKind::Rectangular);
    EXPECT_EQ(rect->lengths, (std::vector<int32_t>{5, 5}));
    // Elements lie row by row, so [2, 3] in a 5 by 5 array is at index 13.
    EXPECT_EQ(rect->values[2 * 5 + 3].AsInt32(), 23);
    const NrbfObject* off = M(r.graph->root, "rectOffset").object;
    EXPECT_EQ(off->arrayKind, NrbfArrayKind::RectangularOffset);
    EXPECT_EQ(off->lowerBounds, (std::vector<int32_t>{1, 1}));
    const NrbfObject* jag = M(r.graph->root, "jagged").object;
    EXPECT_EQ(jag->arrayKind, NrbfArrayKind::Jagged);
    ASSERT_EQ(jag->values.size(), 5u);
    EXPECT_EQ(jag->values[3].object->values.size(), 5u);
    const NrbfObject* single = M(r.graph->root, "singleOffset").object;
    EXPECT_EQ(single->arrayKind, NrbfArrayKind::SingleOffset);
    EXPECT_EQ(single->lowerBounds, (std::vector<int32_t>{1}));
    auto s = Fixture("string-2d-array-nonzero-lower-bounds.bin");
    EXPECT_EQ(s.graph->root->lowerBounds, (std::vector<int32_t>{3, 4}));
    // Lower bounds do not shift the storage: values[0] is the element at [3, 4].
    EXPECT_TRUE(s.graph->root->values[0].IsNull());
    EXPECT_EQ(s.graph->root->values[1].object->text, "hello");
}

TEST(NrbfReader, ReferencesResolveForwardAndBackThroughCycles) {
    auto r = Fixture("graph-with-cycles.bin");
    const NrbfObject* a = r.graph->root;
    const NrbfObject* links = M(a, "Links").object;
    ASSERT_EQ(links->values.size(), 3u);
    const NrbfObject* b = links->values[0].object;
    EXPECT_EQ(M(b, "Value").AsInt32(), 2);
    // The link leads back to the very same object as the root, which closes the cycle.
    EXPECT_EQ(M(b, "Links").object->values[0].object, a);
    auto t = Fixture("tree-of-custom-enum.bin");
    const NrbfObject* right = M(t.graph->root, "<Right>k__BackingField").object;
    const NrbfValue& colour = M(right, "<Value>k__BackingField");
    ASSERT_TRUE(colour.IsObject());
    EXPECT_TRUE(colour.object->nested);
    // The enum value is written in place inside its owner; such nested objects carry negative ids,
    // and the number itself sits in the member value__.
    EXPECT_LT(colour.object->id, 0);
    EXPECT_EQ(M(colour.object, "value__").AsInt32(), 4);
}

TEST(NrbfReader, JsonViewShowsNestedValuesAndReferences) {
    auto r = Fixture("list-of-int32.bin");
    nlohmann::ordered_json j = NrbfJson::ToJson(*r.graph);
    EXPECT_EQ(j["root"], 1);
    ASSERT_EQ(j["objects"].size(), 2u);
    EXPECT_EQ(j["objects"][0]["members"][0]["name"], "_items");
    // The list object shows its array only as a reference; the elements are listed once, under the
    // second object.
    EXPECT_TRUE(j["objects"][0]["members"][0]["value"].contains("$ref"));
    EXPECT_EQ(j["objects"][1]["elements"][4], 5);
}
