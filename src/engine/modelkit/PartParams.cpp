/*
 * Gives builders typed, defaulted access to one part's authored values and remembers which keys
 * they asked for. Every getter goes through Find, which notes the key in _read, and CheckAllRead
 * later compares the authored keys with that set, so it must run after the last read. A null value
 * counts as absent and yields the default, while a value of the wrong kind throws a CContentError
 * that names the place.
 */
#include "engine/modelkit/PartParams.h"

#include "platform/content/Fields.h"
#include "platform/content/Yaml.h"
#include "engine/modelkit/Palette.h"

namespace OrvaneEngine
{

using Platform::CContentError;
using Platform::CJson;

// Brings both authored forms to one map: a map is taken as it is, "box: 2" becomes size = 2, and
// null becomes an empty map, so all defaults apply. The palette is held by reference and must
// outlive this object and those made by List.
CPartParams::CPartParams(const CJson& values, std::string file, const CPalette& palette, std::string_view shortKey)
    : _file(std::move(file)), _palette(palette)
{
    if (values.IsObject())
    {
        _values = values;
    }
    else
    {
        _values = CJson::MakeObject();
        if (!values.IsNull())
        {
            _values.Set(shortKey, values);
        }
    }
}

std::string CPartParams::Where() const
{
    return Platform::WithLine(_file, _values);
}

void CPartParams::Fail(const std::string& what) const
{
    throw CContentError(Where() + ": " + what);
}

void CPartParams::FailAt(std::string_view key, const std::string& what) const
{
    Fail("\"" + std::string(key) + "\" " + what);
}

const CJson* CPartParams::Find(std::string_view key) const
{
    const CJson* value = _values.Find(key);
    if (value)
    {
        // The key is noted even when its value is null: the caller then falls back to its default,
        // and CheckAllRead still accepts the key. _read is mutable because the getters are const.
        _read.insert(std::string(key));
    }
    return value && !value->IsNull() ? value : nullptr;
}

bool CPartParams::Has(std::string_view key) const
{
    // Asking counts as reading, so a key that a builder only tests for passes CheckAllRead.
    return Find(key) != nullptr;
}

float CPartParams::Float(std::string_view key, float fallback) const
{
    const CJson* value = Find(key);
    if (!value)
    {
        return fallback;
    }
    if (!value->IsNumber())
    {
        FailAt(key, "must be a number");
    }
    return value->AsFloat();
}

int CPartParams::Int(std::string_view key, int fallback) const
{
    const CJson* value = Find(key);
    if (!value)
    {
        return fallback;
    }
    // A value such as 2.5 is refused, not rounded.
    if (!value->IsInteger())
    {
        FailAt(key, "must be a whole number");
    }
    return value->AsInt32();
}

bool CPartParams::Bool(std::string_view key, bool fallback) const
{
    const CJson* value = Find(key);
    if (!value)
    {
        return fallback;
    }
    if (!value->IsBool())
    {
        FailAt(key, "must be true or false");
    }
    return value->AsBool();
}

std::string CPartParams::Text(std::string_view key, std::string_view fallback) const
{
    const CJson* value = Find(key);
    if (!value)
    {
        return std::string(fallback);
    }
    if (!value->IsString())
    {
        FailAt(key, "must be a name");
    }
    return value->AsString();
}

std::vector<float> CPartParams::Floats(std::string_view key) const
{
    std::vector<float> out;
    const CJson* value = Find(key);
    if (!value)
    {
        return out;
    }
    // A lone number becomes a list of one, which is what lets Vec2 and Size accept a single
    // number. A missing key gives an empty list, the same as an authored empty one.
    if (value->IsNumber())
    {
        return {value->AsFloat()};
    }
    if (!value->IsArray())
    {
        FailAt(key, "must be a list of numbers");
    }
    for (const CJson& item : value->AsArray())
    {
        if (!item.IsNumber())
        {
            FailAt(key, "must be a list of numbers");
        }
        out.push_back(item.AsFloat());
    }
    return out;
}

vec2 CPartParams::Vec2(std::string_view key, vec2 fallback) const
{
    // Asked before Floats, because only this tells a missing key from an empty list: the first
    // takes the fallback, the second has no numbers and fails below.
    if (!Find(key))
    {
        return fallback;
    }
    auto numbers = Floats(key);
    // One number fills both axes: "taper: 0.8" gives (0.8, 0.8).
    if (numbers.size() == 1)
    {
        return vec2(numbers[0]);
    }
    if (numbers.size() != 2)
    {
        FailAt(key, "must be two numbers");
    }
    return {numbers[0], numbers[1]};
}

vec3 CPartParams::Vec3(std::string_view key, vec3 fallback) const
{
    if (!Find(key))
    {
        return fallback;
    }
    auto numbers = Floats(key);
    // Unlike Vec2 and Size, a single number is refused here, since a position has no sensible
    // short form.
    if (numbers.size() != 3)
    {
        FailAt(key, "must be three numbers");
    }
    return {numbers[0], numbers[1], numbers[2]};
}

vec3 CPartParams::Size(std::string_view key, vec3 fallback) const
{
    if (!Find(key))
    {
        return fallback;
    }
    auto numbers = Floats(key);
    // One number fills all three axes: "size: 2" gives (2, 2, 2).
    if (numbers.size() == 1)
    {
        return vec3(numbers[0]);
    }
    if (numbers.size() != 3)
    {
        FailAt(key, "must be one number or three");
    }
    vec3 size(numbers[0], numbers[1], numbers[2]);
    if (!(size.x > 0 && size.y > 0 && size.z > 0))
    {
        FailAt(key, "must be above zero");
    }
    return size;
}

std::vector<vec2> CPartParams::Points2(std::string_view key) const
{
    std::vector<vec2> out;
    const CJson* value = Find(key);
    if (!value)
    {
        return out;
    }
    if (!value->IsArray())
    {
        FailAt(key, "must be a list of [x, y] points");
    }
    for (const CJson& item : value->AsArray())
    {
        // The kind and the count are tested before any element is indexed; the order of these
        // conditions matters.
        if (!item.IsArray() || item.Size() != 2 || !item[0].IsNumber() || !item[1].IsNumber())
        {
            FailAt(key, "must be a list of [x, y] points");
        }
        out.emplace_back(item[0].AsFloat(), item[1].AsFloat());
    }
    return out;
}

std::vector<vec3> CPartParams::Points3(std::string_view key) const
{
    std::vector<vec3> out;
    const CJson* value = Find(key);
    if (!value)
    {
        return out;
    }
    if (!value->IsArray())
    {
        FailAt(key, "must be a list of [x, y, z] points");
    }
    for (const CJson& item : value->AsArray())
    {
        if (!item.IsArray() || item.Size() != 3 || !item[0].IsNumber() || !item[1].IsNumber() || !item[2].IsNumber())
        {
            FailAt(key, "must be a list of [x, y, z] points");
        }
        out.emplace_back(item[0].AsFloat(), item[1].AsFloat(), item[2].AsFloat());
    }
    return out;
}

vec4 CPartParams::Color(std::string_view key, std::string_view fallback) const
{
    std::string name = Text(key, fallback);
    // The fallback name is looked up in the palette just like an authored one, and Where() goes
    // along to give the lookup a place to report.
    return vec4(_palette.Color(name, Where()), 1);
}

std::vector<CPartParams> CPartParams::List(std::string_view key) const
{
    std::vector<CPartParams> out;
    const CJson* value = Find(key);
    if (!value)
    {
        return out;
    }
    if (!value->IsArray())
    {
        FailAt(key, "must be a list");
    }
    for (const CJson& item : value->AsArray())
    {
        if (!item.IsObject())
        {
            FailAt(key, "must be a list of maps");
        }
        // Each map gets its own set of read keys. The parent's CheckAllRead sees only that the
        // list was read, so the caller must check each element itself, as the terrain does for
        // paths and flats.
        out.emplace_back(item, _file, _palette);
    }
    return out;
}

void CPartParams::CheckAllRead(std::string_view part) const
{
    for (const auto& [key, value] : _values.AsObject())
    {
        // Keys that start with "__", such as "__line", are not parameters and are let through. The
        // first unread key of the rest ends the check.
        if (!key.starts_with("__") && !_read.contains(key))
        {
            Fail(std::string(part) + " has no parameter \"" + key + "\"");
        }
    }
}

} // namespace OrvaneEngine
