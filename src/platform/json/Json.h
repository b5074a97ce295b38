#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/text/EnumNames.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform
{

enum class EJsonKind
{
    Null,
    Bool,
    Integer,
    Number,
    String,
    Array,
    Object,
};
ENUM_NAMES(EJsonKind, Null, Bool, Integer, Number, String, Array, Object)

/// Malformed or too deeply nested JSON text. Offset counts bytes from the start; line and column count from 1.
class CJsonParseError final : public std::runtime_error
{
public:
    CJsonParseError(const std::string& detail, std::size_t offset, std::size_t line, std::size_t column);

    std::size_t Offset() const { return _offset; }
    std::size_t Line() const { return _line; }
    std::size_t Column() const { return _column; }

private:
    std::size_t _offset;
    std::size_t _line;
    std::size_t _column;
};

/// A JSON document value: records, settings and messages are read into it and written from it.
/// Integers and fractional numbers are distinct kinds, so a value read as 3 writes back as 3 and 3.0 as 3.0.
/// Object keys keep their insertion order; a repeated key in parsed text keeps its first place and last value.
/// A getter of the wrong kind throws CCastError naming both kinds; a missing key or index throws std::out_of_range.
class CJson
{
public:
    using Array = std::vector<CJson>;
    using Object = COrderedMap<std::string, CJson>;

    /// Nesting deeper than this is refused by Parse instead of exhausting the stack.
    static constexpr int DefaultMaxDepth = 128;

    CJson() = default;
    CJson(std::nullptr_t) {}
    CJson(bool value) : _value(value) {}
    /// Any integer type; unsigned values beyond the signed 64-bit range throw std::out_of_range.
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    CJson(T value) : _value(ToInteger(value))
    {
    }
    CJson(double value) : _value(value) {}
    CJson(float value) : _value(static_cast<double>(value)) {}
    CJson(const char* value) : _value(std::string(value)) {}
    CJson(std::string value) : _value(std::move(value)) {}
    CJson(std::string_view value) : _value(std::string(value)) {}
    CJson(Array value) : _value(std::move(value)) {}
    CJson(Object value) : _value(std::move(value)) {}

    static CJson MakeArray() { return CJson(Array{}); }
    static CJson MakeObject() { return CJson(Object{}); }

    /// Reads one JSON value; text after it other than whitespace is an error. Throws CJsonParseError.
    static CJson Parse(std::string_view text, int maxDepth = DefaultMaxDepth);

    /// Writes the value: compact when indent is negative, else one member a line indented by that many spaces.
    /// Fractional numbers print in their shortest round-trip form and always show a point or an exponent.
    /// NaN and infinities have no JSON form and print as null.
    std::string Dump(int indent = -1) const;

    EJsonKind Kind() const { return static_cast<EJsonKind>(_value.index()); }
    bool IsNull() const { return Kind() == EJsonKind::Null; }
    bool IsBool() const { return Kind() == EJsonKind::Bool; }
    bool IsInteger() const { return Kind() == EJsonKind::Integer; }
    /// True for both integers and fractional numbers.
    bool IsNumber() const { return IsInteger() || Kind() == EJsonKind::Number; }
    bool IsString() const { return Kind() == EJsonKind::String; }
    bool IsArray() const { return Kind() == EJsonKind::Array; }
    bool IsObject() const { return Kind() == EJsonKind::Object; }

    bool AsBool() const;
    std::int64_t AsInt() const;
    /// The integer as an int; throws std::out_of_range when it does not fit.
    int AsInt32() const;
    /// Integers widen to double; any other kind throws.
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// Members of an object or elements of an array; 0 for any other kind.
    std::size_t Size() const;

    /// The member of an object, or null when absent. Throws when this is not an object.
    const CJson* Find(std::string_view key) const;
    CJson* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// The member of an object; throws std::out_of_range when absent.
    const CJson& At(std::string_view key) const;
    CJson& At(std::string_view key);
    /// The element of an array; throws std::out_of_range past the end.
    const CJson& At(std::size_t index) const;
    CJson& At(std::size_t index);
    const CJson& operator[](std::size_t index) const { return At(index); }
    CJson& operator[](std::size_t index) { return At(index); }

    /// The member of an object, added as null at the end when missing. A null value becomes an empty object first.
    CJson& operator[](std::string_view key);
    /// Adds or replaces a member; a null value becomes an empty object first.
    CJson& Set(std::string_view key, CJson value);
    /// Appends an element; a null value becomes an empty array first.
    CJson& PushBack(CJson value);

    /// A member's value, or the fallback when the key is missing or null; a member of another kind still throws.
    bool GetBool(std::string_view key, bool fallback) const;
    std::int64_t GetInt(std::string_view key, std::int64_t fallback) const;
    double GetNumber(std::string_view key, double fallback) const;
    std::string GetString(std::string_view key, std::string_view fallback) const;

    bool operator==(const CJson& other) const = default;

private:
    template <std::integral T>
    static std::int64_t ToInteger(T value)
    {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t))
        {
            if (value > static_cast<T>(std::numeric_limits<std::int64_t>::max()))
            {
                throw std::out_of_range("integer too large for a JSON value");
            }
        }
        return static_cast<std::int64_t>(value);
    }

    [[noreturn]] void ThrowKind(EJsonKind expected) const;
    Object& PromoteToObject();

    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> _value;
};

} // namespace Platform
