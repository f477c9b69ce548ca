/*
 * Defines a message that carries one primitive value, with a separate optional slot for each
 * supported type. SetValue picks the slot from the static type of its argument, and Value picks
 * one filled slot to give back. Encoding and decoding work on the slots directly, so whether a
 * slot is filled, not what it contains, decides what travels. The slots are public and can also be
 * read or set one by one.
 */
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "net/proto/IProtoMessage.h"
#include "net/wire/NetBytes.h"

namespace Corvell::Framework::Common::Serialization {

// Wraps one primitive value so that it can travel as a Protocol Buffers message.
class ProtoObject : public IProtoMessage {
public:
    // A 96-bit scaled decimal: low 64 bits, high 32 bits, and sign and scale.
    struct Decimal {
        // On the wire the parts are numbered Low 1, High 2, SignScale 3.
        std::uint64_t Low = 0;
        std::uint32_t High = 0;
        std::uint32_t SignScale = 0;
        bool operator==(const Decimal&) const = default;
    };
    // A date-time as 100-nanosecond ticks since 0001-01-01.
    struct DateTime {
        std::int64_t Ticks = 0;
        bool operator==(const DateTime&) const = default;
    };

    using ValueType = std::variant<std::monostate, std::uint8_t, bool, std::int16_t, std::int32_t, std::int64_t, float,
                                   Decimal, double, char16_t, DateTime, NetBytes, std::u16string, std::string>;

    // Comes from SetValue and the converting constructor; decoding errors are of type ProtoError
    // instead.
    class TypeError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    ProtoObject() = default;
    // The condition keeps this constructor from taking a ProtoObject as a value to wrap, so
    // copying stays with the ordinary copy constructor.
    template <typename T, typename = std::enable_if_t<!std::is_same_v<std::decay_t<T>, ProtoObject>>>
    explicit ProtoObject(const T& obj) {
        SetValue(obj);
    }

    // Stores the value in its field without clearing the others; a type with
    // no field raises TypeError "Unexpected Type:".
    template <typename T>
    void SetValue(const T& v) {
        using D = std::decay_t<T>;
        // Types are compared exactly and nothing is converted: a std::uint8_t goes to the byte
        // slot, not to the int slot.
        if constexpr (std::is_same_v<D, std::nullptr_t> || std::is_same_v<D, std::monostate>) {
            _isnullValue = true;
        } else if constexpr (std::is_same_v<D, std::uint8_t>) {
            _byteValue = v;
        } else if constexpr (std::is_same_v<D, bool>) {
            _boolValue = v;
        } else if constexpr (std::is_same_v<D, std::int16_t>) {
            _shortValue = v;
        } else if constexpr (std::is_same_v<D, std::int32_t>) {
            _intValue = v;
        } else if constexpr (std::is_enum_v<D>) {
            // An enum travels as its number and comes back from Value() as a std::int32_t; the
            // enum type is not recorded.
            _intValue = static_cast<std::int32_t>(v);
        } else if constexpr (std::is_same_v<D, std::int64_t>) {
            _longValue = v;
        } else if constexpr (std::is_same_v<D, float>) {
            _floatValue = v;
        } else if constexpr (std::is_same_v<D, Decimal>) {
            _decimalValue = v;
        } else if constexpr (std::is_same_v<D, double>) {
            _doubleValue = v;
        } else if constexpr (std::is_same_v<D, char16_t>) {
            _charValue = v;
        } else if constexpr (std::is_same_v<D, std::string>) {
            _stringValue = v;
        } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
            // String literals arrive here as well: for "abc" T is char[4], which decays to char*.
            // The pointer must not be null and the text must end in a zero character.
            _stringValue = std::string(v);
        } else if constexpr (std::is_same_v<D, DateTime>) {
            _dateTimeValue = v;
        } else if constexpr (std::is_same_v<D, NetBytes>) {
            _binaryValue = v;
        } else if constexpr (std::is_same_v<D, std::u16string>) {
            _charsValue = v;
        } else {
            // The check happens at run time: an unsupported type such as std::uint32_t compiles
            // and raises only when this call is reached.
            throw TypeError(std::string("Unexpected Type:") + typeid(D).name() + " for value:");
        }
    }

    // Returns a copy, so changing the result leaves the wrapper as it was.
    ValueType Value() const;
    std::string ToString() const;

    void WriteTo(ProtoWriter& writer) const override;
    void MergeFrom(ProtoReader& reader) override;
    // ProtoBufUtils puts this name into its error text when decoding fails.
    std::string ProtoTypeName() const override { return "Corvell.Framework.Common.Serialization.ProtoObject"; }

    // Serialization hooks: the encoding under the name "proto", and back.
    void GetObjectData(std::map<std::string, NetBytes>& info) const;
    static ProtoObject FromObjectData(const std::map<std::string, NetBytes>& info);

    // An empty slot means absent, while a slot holding 0, false or an empty text is present and is
    // written. A new slot needs matching branches in SetValue, Value, WriteTo and MergeFrom.
    std::optional<std::uint8_t> _byteValue;
    std::optional<bool> _boolValue;
    std::optional<std::int16_t> _shortValue;
    std::optional<std::int32_t> _intValue;
    std::optional<std::int64_t> _longValue;
    std::optional<float> _floatValue;
    std::optional<Decimal> _decimalValue;
    std::optional<double> _doubleValue;
    std::optional<char16_t> _charValue;
    std::optional<std::string> _stringValue;
    std::optional<DateTime> _dateTimeValue;
    std::optional<NetBytes> _binaryValue;
    std::optional<std::u16string> _charsValue;
    // Value() looks at this slot before the others, so once it is filled the other slots no longer
    // show there, though they are still written.
    std::optional<bool> _isnullValue;
};

} // namespace Corvell::Framework::Common::Serialization
