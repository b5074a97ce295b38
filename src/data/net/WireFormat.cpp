/*
 * Turns records into JSON objects and back by walking a list of field objects, each of which
 * handles one member of an owner passed as an untyped pointer. The type traits in the header call
 * the helpers here to check a value's kind and range before it is stored. Reading carries one
 * context down through nested values, and each level adds its step to the place and removes it on
 * leaving. Every mismatch is thrown as a CWireError, so a failed read can leave its target partly
 * filled.
 */
#include "data/net/WireFormat.h"

#include "platform/core/text/Format.h"
#include "platform/core/text/WidenAsWritten.h"

#include <cmath>

namespace ServerData
{

using Platform::CJson;
using Platform::EnumName;

// At the root the place is empty, so the message stands alone without a leading ": ".
void ThrowWireError(const CWireReadContext& context, const std::string& what)
{
    throw CWireError(context.Where.empty() ? what : context.Where + ": " + what);
}

std::string WireTypeName(std::string_view className)
{
    return "ServerData." + std::string(className) + ", OrvaneGames.QVN.ServerData";
}

void CWireFieldList::Append(std::unique_ptr<CWireField> field)
{
    _fields.push_back(std::move(field));
}

// The list drives the lookup, so the order of the object's keys does not matter here. The owner
// must be of the class the list was built for, since the fields cast the pointer back unchecked.
void CWireFieldList::Read(void* owner, const CJson& object, CWireReadContext& context) const
{
    WireDetail::ExpectObject(object, context);
    for (const auto& field : _fields)
    {
        const CJson* value = object.Find(field->Key());
        // A missing key and a null one alike leave the member as constructed.
        if (!value || value->IsNull())
        {
            continue;
        }
        // Only a step below the root takes a dot: "Hits", then "[0]", then ".User" gives
        // "Hits[0].User".
        CWirePlace place(context, context.Where.empty() ? field->Key() : "." + field->Key());
        field->Read(owner, *value, context);
    }
}

// Members are added to what the object already holds, so a "$type" set beforehand stays the first
// key.
void CWireFieldList::WriteInto(const void* owner, CJson& object) const
{
    for (const auto& field : _fields)
    {
        field->Write(owner, object);
    }
}

CJson SWireTraits<std::vector<bool>>::Write(const std::vector<bool>& value)
{
    CJson out = CJson::MakeArray();
    for (bool item : value)
    {
        out.PushBack(CJson(item));
    }
    return out;
}

void SWireTraits<std::vector<bool>>::Read(std::vector<bool>& field, const CJson& value, CWireReadContext& context)
{
    WireDetail::ExpectArray(value, context);
    field.clear();
    field.reserve(value.Size());
    for (std::size_t i = 0; i < value.Size(); ++i)
    {
        CWirePlace place(context, "[" + std::to_string(i) + "]");
        // A bool& cannot bind to the vector's proxy, so each item is read into a local first.
        bool item = false;
        SWireTraits<bool>::Read(item, value[i], context);
        field.push_back(item);
    }
}

namespace WireDetail
{

// Strips one underscore at most, so "__id" becomes "_id"; only the letters a to z are raised.
std::string KeyOf(std::string_view memberName)
{
    std::string key(memberName.starts_with('_') ? memberName.substr(1) : memberName);
    if (!key.empty() && key[0] >= 'a' && key[0] <= 'z')
    {
        key[0] = static_cast<char>(key[0] - 'a' + 'A');
    }
    return key;
}

// Both bounds are inclusive and are the limits of the member's type, so the caller's narrowing
// cast keeps the value: for an 8-bit unsigned member 255 passes and 256 throws.
std::int64_t ReadInteger(const CJson& value, std::int64_t min, std::int64_t max, CWireReadContext& context)
{
    if (!value.IsInteger())
    {
        ThrowWireError(context, "expected an integer, found " + EnumName(value.Kind()));
    }
    std::int64_t number = value.AsInt();
    if (number < min || number > max)
    {
        ThrowWireError(context, Platform::Format("{0} is outside the range {1} to {2}", number, min, max));
    }
    return number;
}

double ReadNumber(const CJson& value, CWireReadContext& context)
{
    if (!value.IsNumber())
    {
        ThrowWireError(context, "expected a number, found " + EnumName(value.Kind()));
    }
    return value.AsNumber();
}

float ReadFloat(const CJson& value, CWireReadContext& context)
{
    double number = ReadNumber(value, context);
    // Checked before the cast, because converting a double beyond the float range is undefined:
    // 1e39 throws, while 0.1 is merely rounded.
    if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max()))
    {
        ThrowWireError(context, Platform::Format("{0} is outside the range of a float", number));
    }
    return static_cast<float>(number);
}

CJson WriteFloat(float value)
{
    return CJson(Platform::WidenAsWritten(value));
}

void ExpectObject(const CJson& value, CWireReadContext& context)
{
    if (!value.IsObject())
    {
        ThrowWireError(context, "expected an object, found " + EnumName(value.Kind()));
    }
}

void ExpectArray(const CJson& value, CWireReadContext& context)
{
    if (!value.IsArray())
    {
        ThrowWireError(context, "expected an array, found " + EnumName(value.Kind()));
    }
}

// The result refers into the value, which must outlive it.
const std::string& ReadTypeName(const CJson& value, CWireReadContext& context)
{
    if (!value.IsObject())
    {
        ThrowWireError(context, "expected an object with \"$type\", found " + EnumName(value.Kind()));
    }
    const auto& members = value.AsObject();
    // Looking the key up first tells a missing "$type" from a misplaced one, and the empty check
    // guards the dereference of begin() below.
    if (members.Empty() || !members.Find("$type"))
    {
        ThrowWireError(context, "the object does not name its class in \"$type\"");
    }
    const auto& [firstKey, firstValue] = *members.begin();
    if (firstKey != "$type")
    {
        ThrowWireError(context, "\"$type\" must be the first key of its object");
    }
    if (!firstValue.IsString())
    {
        ThrowWireError(context, "\"$type\" must be a text, found " + EnumName(firstValue.Kind()));
    }
    return firstValue.AsString();
}

void ThrowUnknownType(const std::string& typeName, const std::type_info& family, CWireReadContext& context)
{
    ThrowWireError(context, "\"" + typeName + "\" is not a class of " + Platform::TypeName(family));
}

// Raised while writing, where no place is tracked, so the message names only the two types.
void ThrowUnregisteredClass(const std::type_info& type, const std::type_info& family)
{
    throw CWireError(Platform::TypeName(type) + " is not registered as a wire class of " + Platform::TypeName(family));
}

} // namespace WireDetail

} // namespace ServerData
