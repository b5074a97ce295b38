/*
 * Reads, writes, copies and validates an object by passing each step to the entries of its class's
 * field list, and translates references between text and objects. While reading, the context's
 * Where grows by the name of the field at hand, so ThrowFieldError can tell where a bad value
 * sits. References resolve through the context's FindObject, and then by component name or by
 * type.
 */
#include "platform/content/Fields.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"

namespace Platform
{

void CFieldList::Adopt(const CFieldInfo* field)
{
    // Owned before the list grows, so the field is freed if push_back throws.
    std::shared_ptr<const CFieldInfo> owned(field);
    _fields.push_back(std::move(owned));
}

const CFieldInfo* CFieldList::Find(std::string_view authoredName) const
{
    for (const auto& field : _fields)
    {
        // Both spellings match: a field _amount is found as "amount" and as "_amount". The first
        // match wins, and fields of a base class come first.
        if (field->AuthoredName() == authoredName || field->Name() == authoredName)
        {
            return field.get();
        }
    }
    return nullptr;
}

// Fields the map does not mention keep their value. An error partway leaves the fields read before
// it changed.
void CFieldList::Read(void* owner, const CJson& values, CFieldContext& context) const
{
    if (!values.IsObject())
    {
        Detail::ThrowFieldError(context, "expected a map of fields");
    }
    // Kept aside because each field builds on it: with "Body" here, the field speed reads under
    // "Body.speed". Nested records extend that in turn, and the caller gets its own text back at
    // the end.
    std::string where = context.Where;
    for (const auto& [name, value] : values.AsObject())
    {
        if (name.starts_with("__"))
        {
            continue;
        }
        const CFieldInfo* field = Find(name);
        if (!field)
        {
            Detail::ThrowFieldError(context, "unknown field \"" + name + "\"");
        }
        context.Where = where + "." + name;
        field->Read(owner, value, context);
    }
    context.Where = where;
}

CJson CFieldList::Write(const void* owner) const
{
    CJson out = CJson::MakeObject();
    for (const auto& field : _fields)
    {
        out.Set(field->AuthoredName(), field->Write(owner));
    }
    return out;
}

// Both pointers must be objects of the class the list was made for, as the fields cast them
// unchecked.
void CFieldList::Copy(void* to, const void* from, CFieldContext& context) const
{
    for (const auto& field : _fields)
    {
        field->Copy(to, from, context);
    }
}

std::vector<std::string> CFieldList::Validate(const void* owner) const
{
    std::vector<std::string> problems;
    for (const auto& field : _fields)
    {
        field->Validate(owner, problems);
    }
    return problems;
}

namespace Detail
{

void ThrowFieldError(const CFieldContext& context, const std::string& what)
{
    throw CContentError(context.Where.empty() ? what : context.Where + ": " + what);
}

// The result is a CObject pointer if wantsObject is set, and otherwise exactly what cast returned;
// the caller must cast it back to that same type.
void* ReadReference(const CJson& value, CFieldContext& context, const std::type_info& type, bool wantsObject, void* (*cast)(CComponent*))
{
    if (!value.IsString())
    {
        ThrowFieldError(context, "expected a reference path");
    }
    std::string_view text = value.AsString();
    auto hash = text.find('#');
    // Without a '#' this takes the whole text; "Body/Head#CName" gives "Body/Head".
    std::string_view path = text.substr(0, hash);
    CObject* object = context.FindObject(path);
    if (!object)
    {
        ThrowFieldError(context, "no object at \"" + std::string(path) + "\"");
    }
    // Anything after a '#' is ignored when an object is wanted.
    if (wantsObject)
    {
        return object;
    }
    if (hash != std::string_view::npos)
    {
        CComponent* component = FindComponentByName(*object, text.substr(hash + 1));
        void* typed = component ? cast(component) : nullptr;
        if (!typed)
        {
            ThrowFieldError(context, "\"" + std::string(text) + "\" is no " + TypeName(type));
        }
        return typed;
    }
    // With no component named, the first one on the object that passes the cast is taken, so their
    // order decides between several.
    for (std::size_t i = 0; i < object->ComponentCount(); ++i)
    {
        if (void* typed = cast(&object->ComponentAt(i)))
        {
            return typed;
        }
    }
    ThrowFieldError(context, "\"" + std::string(path) + "\" has no " + TypeName(type));
}

std::string WriteReference(const CObject* object)
{
    std::vector<std::string> names;
    // Stops before the root, which has no parent, so its name stays out of the path. A Head under
    // Body under the root collects Head, Body, and is written in reverse as "Body/Head".
    for (const CObject* at = object; at && at->Parent(); at = at->Parent())
    {
        names.push_back(at->Name());
    }
    if (names.empty())
    {
        return ".";
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it)
    {
        path += (path.empty() ? "" : "/") + *it;
    }
    return path;
}

} // namespace Detail

CComponent* FindComponentByName(CObject& object, std::string_view typeName)
{
    const auto* entry = CComponentRegistry::Find(typeName);
    if (!entry)
    {
        return nullptr;
    }
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
    {
        CComponent& component = object.ComponentAt(i);
        // Compares the exact class, so a component of a derived class is not found under its
        // base's name.
        if (std::type_index(typeid(component)) == entry->Type)
        {
            return &component;
        }
    }
    return nullptr;
}

} // namespace Platform
