#include <gtest/gtest.h>

#include <cstdio>
#include <exception>
#include <random>
#include <string>

#include "net/wire/GzipCodec.h"
#include "net/proto/ProtoBufUtils.h"
#include "net/proto/ProtoObject.h"

namespace {

using namespace Corvell::Framework::Common::Serialization;

// A wrapper whose encoding is exactly n bytes: tag (1) + length (2) + payload.
ProtoObject ofEncodedSize(std::size_t n) {
    ProtoObject o;
    o._binaryValue = NetBytes(n - 3, 0x5A);
    return o;
}

TEST(ProtoBufUtils, CompressesOnlyAboveTheThreshold) {
    ASSERT_EQ(ProtoBufUtils::CompressOutLength(), 10240);
    NetBytes plain = ProtoBufUtils::Serialize(ofEncodedSize(10240), true);
    EXPECT_EQ(plain.size(), 10240u);
    EXPECT_FALSE(ProtoBufUtils::IsCompressed(plain));
    NetBytes packed = ProtoBufUtils::Serialize(ofEncodedSize(10241), true);
    EXPECT_TRUE(ProtoBufUtils::IsCompressed(packed));
    EXPECT_EQ(NetBytes(packed.begin(), packed.begin() + 4), NetBytes(4, 0));
    EXPECT_LT(packed.size(), 10241u);
    EXPECT_FALSE(ProtoBufUtils::IsCompressed(ProtoBufUtils::Serialize(ofEncodedSize(10241), false)));
    auto back = ProtoBufUtils::Deserialize<ProtoObject>(packed);
    EXPECT_EQ(back._binaryValue, ofEncodedSize(10241)._binaryValue);
}

TEST(ProtoBufUtils, ThirteenBytesThatLookCompressedArePlain) {
    NetBytes data = {0, 0, 0, 0, 0x1F, 0x8B, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(ProtoBufUtils::IsCompressed(data));
    data.push_back(0);
    EXPECT_TRUE(ProtoBufUtils::IsCompressed(data));
}

TEST(ProtoBufUtils, RoundTripsEveryField) {
    ProtoObject o;
    o._byteValue = 0;
    o._boolValue = false;
    o._shortValue = -7;
    o._intValue = -2147483647 - 1;
    o._longValue = -5;
    o._floatValue = 1.5f;
    o._decimalValue = ProtoObject::Decimal{123, 4, 0x80020000u};
    o._doubleValue = -0.25;
    o._charValue = u'\u4e2d';
    o._stringValue = "text";
    o._dateTimeValue = ProtoObject::DateTime{638000000000000000};
    o._binaryValue = NetBytes{0, 255};
    o._charsValue = u"ab";
    o._isnullValue = false;
    auto back = ProtoBufUtils::Deserialize<ProtoObject>(ProtoBufUtils::ProtobufSerialize(o));
    EXPECT_EQ(back._byteValue, o._byteValue) << "zero values are written";
    EXPECT_EQ(back._boolValue, o._boolValue);
    EXPECT_EQ(back._shortValue, o._shortValue);
    EXPECT_EQ(back._intValue, o._intValue);
    EXPECT_EQ(back._longValue, o._longValue);
    EXPECT_EQ(back._floatValue, o._floatValue);
    EXPECT_EQ(back._decimalValue, o._decimalValue);
    EXPECT_EQ(back._doubleValue, o._doubleValue);
    EXPECT_EQ(back._charValue, o._charValue);
    EXPECT_EQ(back._stringValue, o._stringValue);
    EXPECT_EQ(back._dateTimeValue, o._dateTimeValue);
    EXPECT_EQ(back._binaryValue, o._binaryValue);
    EXPECT_EQ(back._charsValue, o._charsValue);
    EXPECT_EQ(back._isnullValue, o._isnullValue);
}

TEST(ProtoBufUtils, TwoCompressedLayersAtMost) {
    ProtoObject o(std::string("x"));
    NetBytes layer = ProtoBufUtils::Serialize(o, false);
    auto wrap = [](const NetBytes& inner) {
        NetBytes out(4, 0);
        NetBytes gz = GzipCodec::Compress(inner);
        out.insert(out.end(), gz.begin(), gz.end());
        return out;
    };
    NetBytes two = wrap(wrap(layer));
    EXPECT_EQ(ProtoBufUtils::Deserialize<ProtoObject>(two)._stringValue, "x");
    EXPECT_THROW(ProtoBufUtils::Deserialize<ProtoObject>(wrap(two)), ProtoBufUtils::ProtoBufError);
}

TEST(ProtoBufUtils, DamagedDataRaisesTheTypedErrorWithItsCause) {
    const std::vector<NetBytes> cases = {
        {0x0A, 0x05, 'a'},                                        // length beyond the data
        {0x08},                                                   // truncated varint
        {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, // eleven-byte varint
        {0x0B},                                                   // group wire type
        {0x00},                                                   // field 0
        {0x52, 0x01},                                             // string field, truncated
        {0x31, 1, 2},                                             // fixed64 short
        {0, 0, 0, 0, 0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 0, 1},      // broken gzip layer
    };
    for (const auto& c : cases) {
        try {
            ProtoBufUtils::Deserialize<ProtoObject>(c);
            ADD_FAILURE() << "accepted " << c.size() << " bytes";
        } catch (const ProtoBufUtils::ProtoBufError& e) {
            EXPECT_STREQ(e.what(), "ProtoBuf deserialize type:Corvell.Framework.Common.Serialization.ProtoObject error");
            EXPECT_THROW(std::rethrow_if_nested(e), std::exception);
        }
    }
}

TEST(ProtoBufUtils, RandomBytesFailCleanly) {
    std::mt19937 rng(1234);
    for (int i = 0; i < 2000; ++i) {
        NetBytes data(rng() % 64);
        for (auto& b : data) b = static_cast<std::uint8_t>(rng());
        try {
            (void)ProtoBufUtils::Deserialize<ProtoObject>(data);
        } catch (const ProtoBufUtils::ProtoBufError&) {
        }
    }
}

TEST(ProtoBufUtils, FileRoundTrip) {
    const std::string path = ::testing::TempDir() + "protoobject.bin";
    ProtoBufUtils::Serialize(ProtoObject(42), path);
    ProtoObject back;
    ProtoBufUtils::Deserialize(path, back);
    EXPECT_EQ(back._intValue, 42);
    std::remove(path.c_str());
    EXPECT_THROW(ProtoBufUtils::Deserialize(path, back), ProtoBufUtils::ProtoBufError);
}

enum class Colour { Red = 3 };

TEST(ProtoObject, ValueOrderAndTypes) {
    ProtoObject o;
    o.SetValue(7);
    o.SetValue(true);
    EXPECT_EQ(std::get<bool>(o.Value()), true) << "bool comes before int";
    EXPECT_EQ(o.ToString(), "True");
    ProtoObject e(Colour::Red);
    EXPECT_EQ(std::get<std::int32_t>(e.Value()), 3);
    ProtoObject n(nullptr);
    n._intValue = 1;
    EXPECT_TRUE(std::holds_alternative<std::monostate>(n.Value())) << "null wins over every field";
    ProtoObject s(std::string("hi"));
    s._binaryValue = NetBytes{1};
    EXPECT_TRUE(std::holds_alternative<NetBytes>(s.Value())) << "string comes last";
    EXPECT_THROW(ProtoObject(std::vector<int>{1}), ProtoObject::TypeError);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(ProtoObject().Value()));
    EXPECT_EQ(ProtoObject(u'\u4e2d').ToString(), "\xe4\xb8\xad");
    EXPECT_EQ(ProtoObject(std::int64_t{-3}).ToString(), "-3");
}

TEST(ProtoObject, SerializationHook) {
    std::map<std::string, NetBytes> info;
    ProtoObject(std::int64_t{99}).GetObjectData(info);
    ASSERT_TRUE(info.contains("proto"));
    EXPECT_EQ(ProtoObject::FromObjectData(info)._longValue, 99);
}

} // namespace
