/*
 * Encodes, decodes and prints a wrapper that has one optional slot per primitive type. WriteTo
 * emits the slots that are filled, in field-number order, and MergeFrom fills slots from whatever
 * fields the input holds. Value reduces the slots to a single variant by a fixed priority, and
 * ToString prints that variant. The object-data pair stores the same encoding as one named entry
 * in a map.
 */
#include "net/proto/ProtoObject.h"

#include <bit>

#include <fmt/format.h>

namespace Corvell::Framework::Common::Serialization {

namespace {
// Field numbers of the wrapper's members.
enum Field : std::uint32_t {
    // These numbers are the wire format: a new member belongs at the end, since inserting one
    // would renumber those after it and old data would be read into the wrong slots. They run from
    // 1 for kByte to 14 for kIsNull, so each tag fits in one byte.
    kByte = 1, kBool, kShort, kInt, kLong, kFloat, kDecimal, kDouble, kChar, kString, kDateTime, kBinary, kChars, kIsNull
};
} // namespace

// Several slots can be filled at once, and the first in this order wins: with _byteValue 1 and
// _intValue 5 the result is the byte 1. The order differs from the field numbers, as the string is
// tried last. With no slot filled the result is monostate, the same as for null.
ProtoObject::ValueType ProtoObject::Value() const {
    if (_isnullValue) {
        return std::monostate{};
    }
    if (_byteValue) return *_byteValue;
    if (_boolValue) return *_boolValue;
    if (_shortValue) return *_shortValue;
    if (_intValue) return *_intValue;
    if (_longValue) return *_longValue;
    if (_floatValue) return *_floatValue;
    if (_decimalValue) return *_decimalValue;
    if (_doubleValue) return *_doubleValue;
    if (_charValue) return *_charValue;
    if (_dateTimeValue) return *_dateTimeValue;
    if (_binaryValue) return *_binaryValue;
    if (_charsValue) return *_charsValue;
    if (_stringValue) return *_stringValue;
    return std::monostate{};
}

// Null and an empty wrapper both print as an empty text. The branch is picked at compile time for
// each type in the variant, so a type added to ValueType needs a branch here unless it converts to
// std::string.
std::string ProtoObject::ToString() const {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "";
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int16_t> ||
                                 std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                                 std::is_same_v<T, float> || std::is_same_v<T, double>) {
                // A byte prints as a number too: 65 gives "65", not "A".
                return fmt::format("{}", v);
            } else if constexpr (std::is_same_v<T, char16_t>) {
                // The character as UTF-8 (a lone surrogate has no text and gives "?").
                const auto c = static_cast<unsigned>(v);
                if (c < 0x80) return std::string(1, static_cast<char>(c));
                // Two-byte form, five bits then six: U+00E9 gives C3 A9.
                if (c < 0x800) return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
                // This test must come before the three-byte form, which would otherwise encode
                // half of a surrogate pair as invalid UTF-8.
                if (c >= 0xD800 && c <= 0xDFFF) return "?";
                // Three-byte form, four bits and twice six: U+20AC gives E2 82 AC. A char16_t
                // cannot exceed FFFF, so no four-byte form is needed.
                return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                        static_cast<char>(0x80 | (c & 0x3F))};
            } else if constexpr (std::is_same_v<T, Decimal>) {
                // The raw parts are printed, high word first, without applying the scale.
                return fmt::format("{}:{}:{}", v.High, v.Low, v.SignScale);
            } else if constexpr (std::is_same_v<T, DateTime>) {
                return fmt::format("{}", v.Ticks);
            } else if constexpr (std::is_same_v<T, NetBytes>) {
                // Arrays print as a type name, so their contents cannot be recovered from this
                // text.
                return "System.Byte[]";
            } else if constexpr (std::is_same_v<T, std::u16string>) {
                return "System.Char[]";
            } else {
                // Only std::string is left at this point.
                return v;
            }
        },
        Value());
}

void ProtoObject::WriteTo(ProtoWriter& w) const {
    // Zero values are written like any other: presence is what matters.
    if (_byteValue) w.VarintField(kByte, *_byteValue);
    if (_boolValue) w.VarintField(kBool, *_boolValue ? 1 : 0);
    if (_shortValue) w.SignedField(kShort, *_shortValue);
    if (_intValue) w.SignedField(kInt, *_intValue);
    if (_longValue) w.SignedField(kLong, *_longValue);
    // The bit pattern is sent rather than a converted number, so negative zero and NaN payloads
    // are carried too: 1.0 travels as 3F800000.
    if (_floatValue) w.Fixed32Field(kFloat, std::bit_cast<std::uint32_t>(*_floatValue));
    if (_decimalValue) {
        // A nested message needs its length in front, so it is built in a writer of its own first.
        // All three parts are written even when zero.
        ProtoWriter sub;
        sub.VarintField(1, _decimalValue->Low);
        sub.VarintField(2, _decimalValue->High);
        sub.VarintField(3, _decimalValue->SignScale);
        w.BytesField(kDecimal, sub.Bytes());
    }
    if (_doubleValue) w.Fixed64Field(kDouble, std::bit_cast<std::uint64_t>(*_doubleValue));
    if (_charValue) w.VarintField(kChar, *_charValue);
    if (_stringValue) w.StringField(kString, *_stringValue);
    if (_dateTimeValue) w.SignedField(kDateTime, _dateTimeValue->Ticks);
    if (_binaryValue) w.BytesField(kBinary, *_binaryValue);
    if (_charsValue) {
        // The characters are packed as varints in one length-delimited field: U+0041 takes one
        // byte, 41, and U+20AC takes two, AC 41. An empty string still writes the field, so it
        // stays distinct from an absent one.
        ProtoWriter packed;
        for (char16_t c : *_charsValue) {
            packed.WriteVarint(c);
        }
        w.BytesField(kChars, packed.Bytes());
    }
    if (_isnullValue) w.VarintField(kIsNull, *_isnullValue ? 1 : 0);
}

// Slots that the input does not mention keep their values, so decoding into a used object mixes
// old and new. A field that occurs twice keeps its last value. If an error is raised midway, the
// slots filled before it stay filled.
void ProtoObject::MergeFrom(ProtoReader& r) {
    std::uint32_t field = 0;
    WireType type = WireType::Varint;
    while (r.ReadTag(field, type)) {
        switch (field) {
        case kByte:
            ProtoReader::Expect(type, WireType::Varint, field);
            _byteValue = static_cast<std::uint8_t>(r.ReadVarint());
            break;
        case kBool:
            ProtoReader::Expect(type, WireType::Varint, field);
            _boolValue = r.ReadVarint() != 0;
            break;
        case kShort:
            ProtoReader::Expect(type, WireType::Varint, field);
            // The low 16 bits are kept and no zigzag coding is undone: a varint with all 64 bits
            // set reads as -1. The int case does the same with 32 bits.
            _shortValue = static_cast<std::int16_t>(r.ReadVarint());
            break;
        case kInt:
            ProtoReader::Expect(type, WireType::Varint, field);
            _intValue = static_cast<std::int32_t>(r.ReadVarint());
            break;
        case kLong:
            ProtoReader::Expect(type, WireType::Varint, field);
            _longValue = static_cast<std::int64_t>(r.ReadVarint());
            break;
        case kFloat:
            ProtoReader::Expect(type, WireType::Fixed32, field);
            _floatValue = std::bit_cast<float>(r.ReadFixed32());
            break;
        case kDecimal: {
            ProtoReader::Expect(type, WireType::LengthDelimited, field);
            ProtoReader sub(r.ReadBytes());
            // Starts from zeros, so parts missing in the input read as 0, and a repeated decimal
            // field replaces the earlier one as a whole.
            Decimal d;
            std::uint32_t f = 0;
            WireType t = WireType::Varint;
            // The inner reader sees only the bytes of this field, so a damaged decimal cannot read
            // into the fields that follow.
            while (sub.ReadTag(f, t)) {
                if (f >= 1 && f <= 3) {
                    ProtoReader::Expect(t, WireType::Varint, f);
                    std::uint64_t v = sub.ReadVarint();
                    if (f == 1) d.Low = v;
                    else if (f == 2) d.High = static_cast<std::uint32_t>(v);
                    else d.SignScale = static_cast<std::uint32_t>(v);
                } else {
                    // Unknown parts are stepped over to reach the next tag.
                    sub.SkipField(t);
                }
            }
            _decimalValue = d;
            break;
        }
        case kDouble:
            ProtoReader::Expect(type, WireType::Fixed64, field);
            _doubleValue = std::bit_cast<double>(r.ReadFixed64());
            break;
        case kChar:
            ProtoReader::Expect(type, WireType::Varint, field);
            _charValue = static_cast<char16_t>(r.ReadVarint());
            break;
        case kString:
            ProtoReader::Expect(type, WireType::LengthDelimited, field);
            _stringValue = r.ReadString();
            break;
        case kDateTime:
            ProtoReader::Expect(type, WireType::Varint, field);
            _dateTimeValue = DateTime{static_cast<std::int64_t>(r.ReadVarint())};
            break;
        case kBinary: {
            ProtoReader::Expect(type, WireType::LengthDelimited, field);
            auto bytes = r.ReadBytes();
            // Copied because ReadBytes returns a view into the input, which may be gone before
            // this object is.
            _binaryValue = NetBytes(bytes.begin(), bytes.end());
            break;
        }
        case kChars: {
            ProtoReader::Expect(type, WireType::LengthDelimited, field);
            ProtoReader packed(r.ReadBytes());
            std::u16string chars;
            // Collected in a local first, so _charsValue changes only once the whole list has been
            // read. Only the packed form is accepted; single varints under this number fail the
            // check above.
            while (!packed.AtEnd()) {
                chars.push_back(static_cast<char16_t>(packed.ReadVarint()));
            }
            _charsValue = std::move(chars);
            break;
        }
        case kIsNull:
            ProtoReader::Expect(type, WireType::Varint, field);
            _isnullValue = r.ReadVarint() != 0;
            break;
        default:
            // Fields with other numbers are dropped, so they are lost if the object is encoded
            // again.
            r.SkipField(type);
            break;
        }
    }
}

void ProtoObject::GetObjectData(std::map<std::string, NetBytes>& info) const {
    ProtoWriter w;
    WriteTo(w);
    // Replaces an earlier "proto" entry and leaves the other entries in the map alone.
    info["proto"] = w.Take();
}

ProtoObject ProtoObject::FromObjectData(const std::map<std::string, NetBytes>& info) {
    ProtoObject obj;
    // Without the entry the result is an empty wrapper, whose Value() is monostate. Damaged bytes
    // raise ProtoError.
    if (auto it = info.find("proto"); it != info.end()) {
        ProtoReader r(it->second);
        obj.MergeFrom(r);
    }
    return obj;
}

} // namespace Corvell::Framework::Common::Serialization
