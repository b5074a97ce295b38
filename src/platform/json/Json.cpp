/*
 * Reads JSON text into CJson values, writes them back as text and gives checked access to their
 * contents. Parse drives the library's parser with a CJsonBuilder, which places each value in the
 * tree as its event arrives; a handler that returns false stops the parse, and Parse then turns
 * the byte offset into a line and column and throws. Dump goes the other way, recursing through
 * DumpValue. The accessors test which alternative the value holds and end in ThrowKind when it is
 * another one, while the writing calls first turn a null into the container they need.
 */
#include "platform/json/Json.h"

#include "platform/core/lifetime/Errors.h"
#include "platform/core/text/Format.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace Platform
{

namespace JsonDetail
{

// A place in the text as a person counts it, with both numbers starting at 1.
struct SPosition
{
    std::size_t Line = 1;
    std::size_t Column = 1;
};

SPosition PositionOf(std::string_view text, std::size_t offset)
{
    SPosition position;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
    {
        if (text[i] == '\n')
        {
            ++position.Line;
            position.Column = 1;
        }
        else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
        {
            // Columns count characters, not the continuation bytes of one.
            ++position.Column;
        }
    }
    return position;
}

// The line and column are worked out only here, once a parse has failed, so successful parses do
// not pay for the scan.
CJsonParseError MakeParseError(std::string_view text, std::size_t offset, const std::string& detail)
{
    SPosition position = PositionOf(text, offset);
    return CJsonParseError(detail, offset, position.Line, position.Column);
}

/// The byte at which nesting first passes the limit, found by walking brackets outside strings.
std::size_t FindDepthOverflow(std::string_view text, int maxDepth)
{
    // Counts the same way as CJsonBuilder::Open, so both agree on the bracket at fault: with a
    // limit of 1, the text [[1]] yields offset 1, the second bracket.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        char c = text[i];
        if (inString)
        {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and an escaped backslash does not escape what follows it.
            if (c == '\\')
            {
                ++i;
            }
            else if (c == '"')
            {
                inString = false;
            }
            continue;
        }
        if (c == '"')
        {
            inString = true;
        }
        else if (c == '[' || c == '{')
        {
            if (++depth > maxDepth)
            {
                return i;
            }
        }
        else if (c == ']' || c == '}')
        {
            --depth;
        }
    }
    // The limit was never passed; the end of the text stands for no such bracket.
    return text.size();
}

/// Builds our value straight from the parser's events, so no intermediate tree is made and nesting is checked
/// as it opens. The parser itself keeps its own explicit stack, so deep text cannot exhaust ours.
class CJsonBuilder
{
public:
    using number_integer_t = nlohmann::json::number_integer_t;
    using number_unsigned_t = nlohmann::json::number_unsigned_t;
    using number_float_t = nlohmann::json::number_float_t;
    using string_t = nlohmann::json::string_t;
    using binary_t = nlohmann::json::binary_t;

    explicit CJsonBuilder(int maxDepth) : _maxDepth(maxDepth) {}

    bool null() { return Add(CJson()); }
    bool boolean(bool value) { return Add(CJson(value)); }
    bool number_integer(number_integer_t value) { return Add(CJson(static_cast<std::int64_t>(value))); }
    bool number_unsigned(number_unsigned_t value)
    {
        // Beyond the signed range the value is kept as a fractional number rather than refused.
        if (value > static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
        {
            // For example 9223372036854775808, one past the largest signed value, becomes a Number
            // and not an Integer.
            return Add(CJson(static_cast<double>(value)));
        }
        return Add(CJson(static_cast<std::int64_t>(value)));
    }
    bool number_float(number_float_t value, const string_t&) { return Add(CJson(static_cast<double>(value))); }
    bool string(string_t& value) { return Add(CJson(std::move(value))); }
    bool binary(binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(CJson::MakeObject()); }
    bool key(string_t& value)
    {
        // The value's own event comes next, and Place reads the key from this slot. Nested
        // containers have slots of their own, so they cannot overwrite it.
        _keys.back() = std::move(value);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(CJson::MakeArray()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error)
    {
        // The library counts bytes from 1, while our offsets start at 0: its position 5 is offset
        // 4. A position of 0 stays 0, as subtracting would wrap around.
        _errorOffset = position == 0 ? 0 : position - 1;
        _errorDetail = error.what();
        // The library prefixes its own id and position; we report position ourselves.
        if (auto colon = _errorDetail.find(": "); colon != std::string::npos)
        {
            _errorDetail.erase(0, colon + 2);
        }
        return false;
    }

    // Moves the tree out, so it is meant to be called once, after a successful parse.
    CJson TakeRoot() { return std::move(_root); }
    bool DepthExceeded() const { return _depthExceeded; }
    std::size_t ErrorOffset() const { return _errorOffset; }
    const std::string& ErrorDetail() const { return _errorDetail; }

private:
    /// Places a value in the open container, or as the root; returns where it now lives.
    CJson* Place(CJson value)
    {
        // Nothing is open only for the outermost value, which becomes the root. Its address is
        // kept in _open while it is a container, so the builder must stay where it is during a
        // parse.
        if (_open.empty())
        {
            _root = std::move(value);
            return &_root;
        }
        CJson& parent = *_open.back();
        if (parent.IsArray())
        {
            return &parent.PushBack(std::move(value));
        }
        return &parent.Set(_keys.back(), std::move(value));
    }

    bool Add(CJson value)
    {
        Place(std::move(value));
        return true;
    }

    bool Open(CJson container)
    {
        // Tested before the container is placed: with a limit of 2, the first two see sizes 0 and
        // 1 and open, and the third sees 2 and is refused. Returning false ends the parse without
        // a parse_error event, so the flag is what tells Parse the reason.
        if (static_cast<int>(_open.size()) >= _maxDepth)
        {
            _depthExceeded = true;
            return false;
        }
        // The parent does not grow while a child is open, so this pointer stays valid until the child closes.
        _open.push_back(Place(std::move(container)));
        // Arrays get a slot too, though they never use it, so that _keys and _open stay the same
        // length and Close can pop both.
        _keys.emplace_back();
        return true;
    }

    bool Close()
    {
        _open.pop_back();
        _keys.pop_back();
        return true;
    }

    int _maxDepth;
    CJson _root;
    std::vector<CJson*> _open;
    std::vector<std::string> _keys;
    bool _depthExceeded = false;
    std::size_t _errorOffset = 0;
    std::string _errorDetail;
};

// Writes the text in quotes, escaping quotes, backslashes and control characters. Other bytes,
// including those of UTF-8 sequences, are copied unchanged.
void DumpString(std::string& out, const std::string& text)
{
    static constexpr char hex[] = "0123456789abcdef";
    out.push_back('"');
    for (char c : text)
    {
        // Where char is signed, the bytes of a UTF-8 sequence are negative and would pass the test
        // for control characters below; as unsigned values they do not.
        auto byte = static_cast<unsigned char>(c);
        switch (c)
        {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (byte < 0x20)
            {
                out += "\\u00";
                out.push_back(hex[byte >> 4]);
                out.push_back(hex[byte & 0xF]);
            }
            else
            {
                out.push_back(c);
            }
        }
    }
    out.push_back('"');
}

void DumpNumber(std::string& out, double value)
{
    // JSON has no notation for infinities or NaN, so they are written as null and read back as the
    // Null kind.
    if (!std::isfinite(value))
    {
        out += "null";
        return;
    }
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // which fits well within the buffer.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    out += text;
    // Keep it a fractional number when read back.
    if (text.find_first_of(".eE") == std::string_view::npos)
    {
        out += ".0";
    }
}

// A negative indent writes nothing, which gives the compact form. Zero still breaks lines but adds
// no spaces, and an indent of 2 at level 3 adds six.
void NewLine(std::string& out, int indent, int level)
{
    if (indent >= 0)
    {
        out.push_back('\n');
        out.append(static_cast<std::size_t>(indent * level), ' ');
    }
}

// Appends the value to out and recurses for children with level + 1. The caller has already
// written the line break and indentation before the value, so only breaks inside a container are
// written here.
void DumpValue(std::string& out, const CJson& value, int indent, int level)
{
    switch (value.Kind())
    {
    case EJsonKind::Null:
        out += "null";
        break;
    case EJsonKind::Bool:
        out += value.AsBool() ? "true" : "false";
        break;
    case EJsonKind::Integer:
        // Integers do not go through double, so all 64 bits keep their exact digits.
        out += std::to_string(value.AsInt());
        break;
    case EJsonKind::Number:
        DumpNumber(out, value.AsNumber());
        break;
    case EJsonKind::String:
        DumpString(out, value.AsString());
        break;
    case EJsonKind::Array:
    {
        const auto& items = value.AsArray();
        out.push_back('[');
        for (std::size_t i = 0; i < items.size(); ++i)
        {
            if (i > 0)
            {
                out.push_back(',');
            }
            NewLine(out, indent, level + 1);
            DumpValue(out, items[i], indent, level + 1);
        }
        // The closing bracket gets its own line only after elements, so an empty array stays [] at
        // any indent.
        if (!items.empty())
        {
            NewLine(out, indent, level);
        }
        out.push_back(']');
        break;
    }
    case EJsonKind::Object:
    {
        const auto& members = value.AsObject();
        out.push_back('{');
        bool first = true;
        for (const auto& [key, member] : members)
        {
            if (!first)
            {
                out.push_back(',');
            }
            first = false;
            NewLine(out, indent, level + 1);
            DumpString(out, key);
            out += indent >= 0 ? ": " : ":";
            DumpValue(out, member, indent, level + 1);
        }
        if (!members.Empty())
        {
            NewLine(out, indent, level);
        }
        out.push_back('}');
        break;
    }
    }
}

} // namespace JsonDetail

// The message carries the position for people to read, and the fields keep the same numbers for
// code that handles the error.
CJsonParseError::CJsonParseError(const std::string& detail, std::size_t offset, std::size_t line, std::size_t column)
    : std::runtime_error(Format("JSON parse error at line {0}, column {1} (byte {2}): {3}", line, column, offset, detail)),
      _offset(offset),
      _line(line),
      _column(column)
{
}

// Returns the whole tree or throws CJsonParseError; a partly built tree is dropped with the
// builder. maxDepth is the number of containers that may be open at once, so 0 admits only a
// single plain value.
CJson CJson::Parse(std::string_view text, int maxDepth)
{
    JsonDetail::CJsonBuilder builder(maxDepth);
    // The text parser itself: the library's entry point for events also builds its readers of binary formats, which
    // would only cost compile time here.
    auto input = nlohmann::detail::input_adapter(text.data(), text.data() + text.size());
    // The false argument leaves comments as syntax errors, and the last true demands that the text
    // end after the value, so 1 2 is refused.
    bool parsed =
        nlohmann::detail::parser<nlohmann::json, decltype(input)>(std::move(input), nullptr, true, false).sax_parse(&builder, true);
    if (parsed)
    {
        return builder.TakeRoot();
    }
    // Asked first, because a depth stop records no offset or detail in the builder; the place is
    // found by a second walk over the text.
    if (builder.DepthExceeded())
    {
        throw JsonDetail::MakeParseError(text, JsonDetail::FindDepthOverflow(text, maxDepth),
                                         Format("nesting deeper than {0} levels", maxDepth));
    }
    throw JsonDetail::MakeParseError(text, builder.ErrorOffset(), builder.ErrorDetail());
}

// A negative indent gives one compact line; no line break is added after the value.
std::string CJson::Dump(int indent) const
{
    std::string out;
    JsonDetail::DumpValue(out, *this, indent, 0);
    return out;
}

// Always throws, which is why the accessors have no return after calling it.
void CJson::ThrowKind(EJsonKind expected) const
{
    throw CCastError(Format("JSON value is {0}, expected {1}", EnumName(Kind()), EnumName(expected)));
}

// Converts nothing: an Integer 1 is not taken for true but throws.
bool CJson::AsBool() const
{
    if (const auto* value = std::get_if<bool>(&_value))
    {
        return *value;
    }
    ThrowKind(EJsonKind::Bool);
}

// Accepts only the Integer kind. A Number throws even when it is whole, such as 2.0.
std::int64_t CJson::AsInt() const
{
    if (const auto* value = std::get_if<std::int64_t>(&_value))
    {
        return *value;
    }
    ThrowKind(EJsonKind::Integer);
}

int CJson::AsInt32() const
{
    std::int64_t value = AsInt();
    // Compared as 64-bit values before narrowing, so 2147483648 throws and does not wrap to a
    // negative number.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    {
        throw std::out_of_range(Format("JSON integer {0} does not fit in 32 bits", value));
    }
    return static_cast<int>(value);
}

double CJson::AsNumber() const
{
    if (const auto* value = std::get_if<double>(&_value))
    {
        return *value;
    }
    // Integers are accepted too, since a whole number in the text is parsed as an Integer. Beyond
    // 2^53 the conversion may round.
    if (const auto* value = std::get_if<std::int64_t>(&_value))
    {
        return static_cast<double>(*value);
    }
    ThrowKind(EJsonKind::Number);
}

const std::string& CJson::AsString() const
{
    if (const auto* value = std::get_if<std::string>(&_value))
    {
        return *value;
    }
    ThrowKind(EJsonKind::String);
}

const CJson::Array& CJson::AsArray() const
{
    if (const auto* value = std::get_if<Array>(&_value))
    {
        return *value;
    }
    ThrowKind(EJsonKind::Array);
}

CJson::Array& CJson::AsArray()
{
    if (auto* value = std::get_if<Array>(&_value))
    {
        return *value;
    }
    ThrowKind(EJsonKind::Array);
}

const CJson::Object& CJson::AsObject() const
{
    if (const auto* value = std::get_if<Object>(&_value))
    {
        return *value;
    }
    ThrowKind(EJsonKind::Object);
}

CJson::Object& CJson::AsObject()
{
    if (auto* value = std::get_if<Object>(&_value))
    {
        return *value;
    }
    ThrowKind(EJsonKind::Object);
}

// Counts the elements of an array or the members of an object. Every other kind gives 0, strings
// included, whatever their length.
std::size_t CJson::Size() const
{
    if (const auto* array = std::get_if<Array>(&_value))
    {
        return array->size();
    }
    if (const auto* object = std::get_if<Object>(&_value))
    {
        return object->Size();
    }
    return 0;
}

// A missing member gives null, but a value that is not an object throws, Null included.
const CJson* CJson::Find(std::string_view key) const
{
    return AsObject().Find(std::string(key));
}

CJson* CJson::Find(std::string_view key)
{
    return AsObject().Find(std::string(key));
}

// For members that must be there: where Find gives null, this throws and names the key.
const CJson& CJson::At(std::string_view key) const
{
    if (const CJson* member = Find(key))
    {
        return *member;
    }
    throw std::out_of_range(Format("JSON object has no member \"{0}\"", key));
}

CJson& CJson::At(std::string_view key)
{
    if (CJson* member = Find(key))
    {
        return *member;
    }
    throw std::out_of_range(Format("JSON object has no member \"{0}\"", key));
}

const CJson& CJson::At(std::size_t index) const
{
    const auto& items = AsArray();
    // The index is unsigned, so this one comparison covers the whole range; an empty array refuses
    // even 0.
    if (index >= items.size())
    {
        throw std::out_of_range(Format("JSON array index {0} is past its {1} elements", index, items.size()));
    }
    return items[index];
}

CJson& CJson::At(std::size_t index)
{
    auto& items = AsArray();
    if (index >= items.size())
    {
        throw std::out_of_range(Format("JSON array index {0} is past its {1} elements", index, items.size()));
    }
    return items[index];
}

// Lets an object be built up from a default value: Null becomes an empty object, an object is kept
// as it is, and any other kind throws and is not overwritten.
CJson::Object& CJson::PromoteToObject()
{
    if (IsNull())
    {
        _value = Object{};
    }
    return AsObject();
}

CJson& CJson::operator[](std::string_view key)
{
    return PromoteToObject()[std::string(key)];
}

// Returns the stored value and not the argument, which lets CJsonBuilder keep a pointer to a
// container it has just placed.
CJson& CJson::Set(std::string_view key, CJson value)
{
    CJson& slot = PromoteToObject()[std::string(key)];
    slot = std::move(value);
    return slot;
}

// Null becomes an empty array first, and other kinds throw. The returned reference is to the
// element in the array, so adding more elements may invalidate it.
CJson& CJson::PushBack(CJson value)
{
    if (IsNull())
    {
        _value = Array{};
    }
    auto& items = AsArray();
    items.push_back(std::move(value));
    return items.back();
}

// The fallback covers both a missing member and one that is explicitly null. A member of another
// kind still throws, as does calling this on something that is not an object.
bool CJson::GetBool(std::string_view key, bool fallback) const
{
    const CJson* member = Find(key);
    return member == nullptr || member->IsNull() ? fallback : member->AsBool();
}

// As in AsInt, a fractional member such as 2.5 throws and does not yield the fallback.
std::int64_t CJson::GetInt(std::string_view key, std::int64_t fallback) const
{
    const CJson* member = Find(key);
    return member == nullptr || member->IsNull() ? fallback : member->AsInt();
}

// An Integer member is accepted as well, so 3 gives 3.0.
double CJson::GetNumber(std::string_view key, double fallback) const
{
    const CJson* member = Find(key);
    return member == nullptr || member->IsNull() ? fallback : member->AsNumber();
}

// Returns a copy, so the result outlives both this value and the text behind the fallback.
std::string CJson::GetString(std::string_view key, std::string_view fallback) const
{
    const CJson* member = Find(key);
    return member == nullptr || member->IsNull() ? std::string(fallback) : member->AsString();
}

} // namespace Platform
